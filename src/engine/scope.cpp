/*
 * Ties timers, tweens, listeners and cleanups to an owner that ends them when it is cleared,
 * closed or destroyed. Each job passes through `own`, which records and counts it; timed ones also
 * go to the stage's clock and listeners to a signal. Scopes form a tree, in which closing or
 * pausing one holds for the scopes below it. A closed scope still accepts a job but ends it at
 * once.
 */
#include "engine/scope.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/node.h"
#include "engine/stage.h"
#include "engine/tween_job.h"

namespace engine {
namespace {

class Timer final : public TimedJob {
public:
    Timer(Instants period, bool repeats, Action action)
        : period_(period), left_(period), repeats_(repeats), action_(std::move(action)) {}

    Instants remaining() const override { return left_; }
    void pass(Instants time) override { left_ -= time; }
    void fire() override {
        // The timer is rearmed or ended before the action runs, so the action finds it in its
        // final state.
        left_ = period_;
        if (!repeats_) end();
        action_();
    }

private:
    Instants period_;
    Instants left_;
    bool repeats_;
    Action action_;
};

class Cleanup final : public Job {
public:
    explicit Cleanup(Action action) : action_(std::move(action)) {}

private:
    void ended() override { action_(); }

    Action action_;
};

/// A press listener that ends with its first press, and lends its node the hand cursor while it lives.
struct Tap final : Signal<PointerEvent&>::Slot {
    std::weak_ptr<Node> node;

    void ended() override {
        if (const auto target = node.lock()) target->setHandCursor(false);
    }
};

template <class Matches>
void endListeners(const Listeners& listeners, const Scope& owner, Matches matches) {
    for (const auto& listener : listeners.current()) {
        // Listeners that other scopes put on the same signal are left alone.
        if (listener->owner() == &owner && matches(*listener)) listener->end();
    }
}

// Serves both the counting up in `own` and the counting down in `forget`, so a job has to fall in
// the same class both times.
std::int64_t& countOf(Census& census, const Job& job) {
    if (dynamic_cast<const Listener*>(&job)) return census.listeners;
    if (dynamic_cast<const TimedJob*>(&job)) return census.timers;
    return census.otherJobs;
}

}  // namespace

Scope::Scope(Stage& stage) : stage_(stage) {}

Scope::Scope(Scope& parent) : stage_(parent.stage_), parent_(&parent) {
    parent.parts_.push_back(this);
}

Scope::~Scope() {
    close();
    for (Scope* part : parts_) {
        // Parts may outlive this scope. They stay closed for good, and lose the parent pointer
        // that they would otherwise follow or erase themselves through.
        part->closed_ = true;
        part->parent_ = nullptr;
    }
    if (parent_) std::erase(parent_->parts_, this);
}

template <class Timed>
Task Scope::schedule(const std::shared_ptr<Timed>& job) {
    stage_.clock().add(job);
    return own(job);
}

Task Scope::after(double ms, Action action) {
    return schedule(std::make_shared<Timer>(toInstants(ms), false, std::move(action)));
}

Task Scope::every(double ms, Action action) {
    // With a period of 0 a repeating timer would have no time left again right after firing, so 1
    // ms is the least.
    return schedule(std::make_shared<Timer>(toInstants(std::max(ms, 1.0)), true, std::move(action)));
}

Task Scope::eachFrame(Action action) {
    return listen(stage_.frameEntered, [this, action = std::move(action)] {
        // A pause skips the action but keeps the listener, so it resumes by itself.
        if (!paused()) action();
    });
}

Task Scope::tween(Node& node, const Tween& tween, Action done) {
    if (closed()) return {};
    const auto job = std::make_shared<TweenJob>(node, tween, std::move(done));
    const Task task = schedule(job);
    job->launch();
    return task;
}

Task Scope::transition(Node& node, const Transition& transition, Action done) {
    if (closed()) return {};
    // Puts Reveal at its starting end, 1 for out and 0 for in, before the job is launched towards
    // the other.
    node.beginTransition(transition);
    const auto job =
        std::make_shared<TweenJob>(node, Tween{.ms = transition.ms, .ease = transition.ease}, std::move(done));
    job->aim(Property::Reveal, transition.out ? 0 : 1);
    const Task task = schedule(job);
    job->launch();
    return task;
}

void Scope::killTweens() {
    // Ending a job takes it out of `jobs_`, so the loop needs a copy.
    for (const auto& job : std::vector(jobs_)) {
        if (dynamic_cast<TweenJob*>(job.get())) job->end();
    }
    for (Scope* part : parts_) part->killTweens();
}

Task Scope::on(Node& node, Pointer event, std::function<void(PointerEvent&)> handler, int priority) {
    auto& signal = node.hooks().of(event);
    // A new handler replaces this scope's earlier one for the same node, event and priority;
    // handlers of different priorities stand side by side.
    endListeners(signal, *this, [&](const Listener& old) { return old.priority == priority; });
    return listen(signal, std::move(handler), priority);
}

Task Scope::onPress(Node& node, Action action) {
    return on(node, Pointer::Press, [action = std::move(action)](PointerEvent&) { action(); });
}

Task Scope::onRelease(Node& node, Action action) {
    return on(node, Pointer::Release, [action = std::move(action)](PointerEvent&) { action(); });
}

Task Scope::onClick(Node& node, Action action) {
    return on(node, Pointer::Click, [action = std::move(action)](PointerEvent&) { action(); });
}

Task Scope::onTap(Node& node, Action action) {
    if (closed()) return {};
    // Ends this scope's press listeners of every priority. It comes before the hand cursor is set,
    // because an earlier tap switches the cursor off as it ends.
    off(node, Pointer::Press);
    const auto tap = std::make_shared<Tap>();
    tap->node = node.weak_from_this();
    // The pointer to itself is raw, as a shared one would make the tap keep itself alive.
    tap->handler = [self = tap.get(), action = std::move(action)](PointerEvent&) {
        // Ends before the action: if the action sets up a new tap on the node, a later end would
        // take away the new tap's hand cursor.
        self->end();
        action();
    };
    node.setHandCursor(true);
    return attach(node.hooks().of(Pointer::Press), tap);
}

void Scope::off(Node& node, Pointer event) {
    endListeners(node.hooks().of(event), *this, [](const Listener&) { return true; });
}

Task Scope::onCall(Node& node, std::string_view name, Action action) {
    return onCall(node, name, [action = std::move(action)](Clip&) { action(); });
}

Task Scope::onCall(Node& node, std::string_view name, std::function<void(Clip&)> handler) {
    auto& calls = node.hooks().calls;
    endListeners(calls, *this, [&](const Listener& old) { return old.topic == name; });
    const auto slot = std::make_shared<Node::Calls::Slot>();
    slot->topic = name;
    // Each slot hears all calls made on the node and picks out its own by topic.
    slot->handler = [self = slot.get(), handler = std::move(handler)](Clip& caller, std::string_view called) {
        if (called == self->topic) handler(caller);
    };
    return attach(calls, slot);
}

Task Scope::drag(Node& node, bool lockCentre) {
    if (closed()) return {};
    return own(stage_.input().startDrag(node, lockCentre));
}

Task Scope::onEnd(Action cleanup) {
    return own(std::make_shared<Cleanup>(std::move(cleanup)));
}

Task Scope::own(std::shared_ptr<Job> job) {
    job->owner_ = this;
    jobs_.push_back(job);
    // Recorded and counted before the closed check, so that an immediate end finds the job in the
    // list and the count comes out even.
    ++countOf(stage_.census_, *job);
    if (closed()) job->end();
    return Task(job);
}

// Parts are cleared before this scope's own jobs, which then end newest first. The list is read
// afresh each time, so jobs added by a cleanup end too. The scope can be used again afterwards
// unless it is closed.
void Scope::clear() {
    // By index: a cleanup may destroy one of the parts.
    for (std::size_t i = parts_.size(); i-- > 0;) {
        if (i < parts_.size()) parts_[i]->clear();
    }
    while (!jobs_.empty()) jobs_.back()->end();
}

void Scope::close() {
    // Set first, so that whatever a cleanup starts here is ended as soon as it is owned.
    closed_ = true;
    clear();
}

bool Scope::closed() const {
    return closed_ || (parent_ && parent_->closed());
}

bool Scope::paused() const {
    return paused_ || (parent_ && parent_->paused());
}

void Scope::forget(const Job& job) {
    // Counts down only if the job was still held, so forgetting it twice does no harm.
    if (std::erase_if(jobs_, [&](const auto& held) { return held.get() == &job; })) --countOf(stage_.census_, job);
}

Task Scope::attach(Listeners& listeners, const std::shared_ptr<Listener>& listener) {
    const Task task = own(listener);
    // In a closed scope `own` has already ended the listener, and it must not join the signal.
    if (task.active()) listeners.add(listener);
    return task;
}

}  // namespace engine
