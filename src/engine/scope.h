#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/job.h"
#include "engine/pointer.h"
#include "engine/signal.h"
#include "engine/tween.h"

namespace engine {

class Clip;
class Node;
class Stage;

/// The owner of everything that a step, page or mode starts. Closing or destroying it ends all of that, and
/// none of the callbacks runs afterwards. Times are milliseconds on the virtual clock.
class Scope {
public:
    explicit Scope(Stage& stage);
    /// A part of `parent`: it is cleared, paused and closed with it, and can also be on its own.
    explicit Scope(Scope& parent);
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    Stage& stage() const { return stage_; }

    /// A delay of 0 runs after the current handler, never inside it.
    Task after(double ms, Action action);
    Task every(double ms, Action action);
    /// Runs on every frame, after the timelines have moved.
    Task eachFrame(Action action);

    /// A new tween of a property replaces the running one, whose `done` never runs.
    Task tween(Node& node, const Tween& tween, Action done = {});
    Task transition(Node& node, const Transition& transition, Action done = {});
    /// Ends all tweens and transitions of this scope and its parts where they stand.
    void killTweens();

    /// A scope has one listener for a node, an event and a priority: a second one takes the place of the first.
    Task on(Node& node, Pointer event, std::function<void(PointerEvent&)> handler, int priority = 0);
    Task onPress(Node& node, Action action);
    Task onRelease(Node& node, Action action);
    Task onClick(Node& node, Action action);
    /// Takes one press only, and shows the hand cursor until then.
    Task onTap(Node& node, Action action);
    void off(Node& node, Pointer event);

    /// Hears the cue `{call: name}` of `node` and of every clip inside it. A second listener for the same node
    /// and name takes the place of the first.
    Task onCall(Node& node, std::string_view name, Action action);
    Task onCall(Node& node, std::string_view name, std::function<void(Clip& caller)> handler);

    /// Higher priorities hear first.
    template <class... Args>
    Task listen(Signal<Args...>& signal, typename Signal<Args...>::Handler handler, int priority = 0) {
        auto slot = std::make_shared<typename Signal<Args...>::Slot>();
        slot->handler = std::move(handler);
        slot->priority = priority;
        return attach(signal, slot);
    }

    /// The node follows the pointer, pressed or not, until the task is cancelled or another drag starts. With
    /// the centre locked its origin jumps to the pointer.
    Task drag(Node& node, bool lockCentre = true);

    /// Runs `cleanup` when the task is cancelled or the scope ends; at once if it is closed.
    Task onEnd(Action cleanup);
    /// Takes over a job of any other kind.
    Task own(std::shared_ptr<Job> job);

    /// Ends everything that was started so far. The scope can be used again.
    void clear();
    /// Ends everything, and ignores whatever is started from now on.
    void close();
    bool closed() const;

    /// Holds delays, intervals, tweens and per-frame callbacks where they are. Listeners go on hearing.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const;

private:
    friend class Job;
    void forget(const Job& job);
    Task attach(Listeners& listeners, const std::shared_ptr<Listener>& listener);
    template <class Timed>
    Task schedule(const std::shared_ptr<Timed>& job);

    Stage& stage_;
    Scope* parent_ = nullptr;
    std::vector<Scope*> parts_;
    std::vector<std::shared_ptr<Job>> jobs_;
    bool closed_ = false;
    bool paused_ = false;
};

}  // namespace engine
