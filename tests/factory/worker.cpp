/*
 * Turns what a person would do at the factory into taps with pauses, and reads the outcome back
 * from the frames and texts on screen. pick() and confirm() wait first and do nothing when the
 * time is up by then, so a shift may end in the middle of a cup. The taps made here go through
 * touch(), which holds them to a human pace.
 */
#include "factory/worker.h"

#include <stdexcept>

#include "factory/order_book.h"

namespace factory {
namespace {

constexpr double reactionMs = 500;
constexpr double slideMs = 1000;
/// No person taps faster than this.
constexpr double quickestTapMs = 250;

support::Setup withStore(support::Setup setup, const std::string& store) {
    if (!store.empty()) setup.stores["tamso"] = store;
    return setup;
}

std::string onFloor(const char* prefix, Machine machine) {
    return "bgClip1." + engine::numbered(prefix, numberOf(machine));
}

}  // namespace

Worker::Worker(const std::string& store, support::Setup setup) : Player(withStore(std::move(setup), store)) {}

void Worker::enter(const char* modeButton) {
    toMode("factory_btn");
    wait(reactionMs);
    touch(modeButton);
    wait(reactionMs);
}

void Worker::closeHelp() {
    touch("inp.clo");
    wait(slideMs);
}

void Worker::start(const char* modeButton) {
    enter(modeButton);
    closeHelp();
}

Sundae Worker::read(const std::string& picture) const {
    return {{frame(picture + ".dumcup"), frame(picture), frame(picture + ".cre"), frame(picture + ".choc")}};
}

void Worker::openTray(Machine machine) {
    touch(onFloor("b", machine));
    wait(slideMs);
}

void Worker::pick(Machine machine, int item) {
    if (!pause(reactionMs)) return;
    openTray(machine);
    if (!pause(reactionMs)) return;
    touch(engine::numbered("panel_mc.a", item));
    wait(slideMs);
}

void Worker::confirm(Machine machine) {
    if (pause(reactionMs)) touch(onFloor("c", machine));
}

void Worker::make(const Sundae& sundae) {
    for (const Machine machine : machines) {
        // The time is checked before the machine is read, since the game page may be gone by then.
        // A machine that already holds the right item is only confirmed.
        if (!timeIsUp() && frame(onFloor("ins", machine)) != sundae[machine]) pick(machine, sundae[machine]);
        confirm(machine);
    }
}

int Worker::workLevel() {
    int spareSeconds = -1;
    while (pause(reactionMs)) {
        // Taken once, at the first look that finds the target reached; later rounds leave it
        // alone.
        if (spareSeconds < 0 && targetReached()) spareSeconds = std::stoi(text("time_txt"));
        if (mayConfirm()) make(read("ticket"));
    }
    return spareSeconds;
}

std::string Worker::awaitVerdict() {
    // Without this, a verdict still on screen would be read a second time.
    waitUntil([this] { return !sees("c_mc"); }, "the last verdict to go");
    waitUntil([this] { return sees("c_mc"); }, "a verdict");
    return text("c_mc.txt");
}

bool Worker::timeIsUp() const {
    return page() != "gamepage" || text("time_txt") == "0";
}

bool Worker::mayConfirm() const {
    for (int place = 1; place < queueLength; ++place) {
        if (sees(engine::numbered("hh", place) + ".glow")) return true;
    }
    return false;
}

bool Worker::targetReached() const {
    const std::string score = text("score_txt");
    // "55/40" splits into 55 and 40, and counts as reached.
    const std::size_t slash = score.find('/');
    return std::stoi(score.substr(0, slash)) >= std::stoi(score.substr(slash + 1));
}

void Worker::touch(const std::string& path) {
    // A restart sets the clock back.
    const double sinceLast = now() - lastTouchMs_;
    // Taps 200 ms apart throw, and 250 ms apart they pass. A test that calls tap() directly is not
    // held to this.
    if (sinceLast >= 0 && sinceLast < quickestTapMs)
        throw std::logic_error("a tap on " + path + " faster than a person's");
    tap(path);
    lastTouchMs_ = now();
}

bool Worker::pause(double ms) {
    wait(ms);
    return !timeIsUp();
}

}  // namespace factory
