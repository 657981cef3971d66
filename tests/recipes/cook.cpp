/*
 * Drives a recipe through the same buttons and gestures as a player. A Cook opens its course from
 * the title and walks to the wanted step with skip or back. From then on tests read the current
 * step from the name of the piece shown, and handle props through pickUp and dropAt, which share
 * the state of the pointer.
 */
#include "recipes/cook.h"

#include "recipes/plays.h"

namespace recipes {
namespace {

support::Setup unlocked(support::Setup setup) {
    // try_emplace adds the progress only where `setup` has no "levels" of its own, so a test can
    // bring a locked game.
    setup.stores.try_emplace("levels", R"({"recipe2loc2": 2, "recipe3loc3": 2, "recipe4loc4": 2})");
    return setup;
}

}  // namespace

Cook::Cook(const Course& course, int number, support::Setup setup) : Player(unlocked(std::move(setup))) {
    open(course);
    goToStep(number);
}

void Cook::open(const Course& course) {
    course_ = &course;
    toMode("cooking_btn");
    waitFor(course.button);
    tap(course.button);
    waitForStep(1);
}

int Cook::step() const {
    // What follows the prefix is the number: "conenew1.level12" gives 12 for the first cone
    // recipe, and a piece of another recipe gives 0.
    const std::string name = piece();
    return name.starts_with(course_->piecePrefix) ? std::stoi(name.substr(course_->piecePrefix.size())) : 0;
}

void Cook::waitForStep(int number) {
    waitUntil([&] { return step() == number; }, engine::numbered("step ", number));
}

std::string Cook::button(std::string_view which) const {
    return std::string(which).append(course_->buttonSuffix);
}

void Cook::pressButton(std::string_view which) {
    tapWhenArmed(button(which));
}

void Cook::goToStep(int number) {
    while (step() != number) {
        const bool forward = step() < number;
        const int next = step() + (forward ? 1 : -1);
        pressButton(forward ? "skip" : "back");
        // Without this wait the next turn would still read the old step and press too often.
        waitForStep(next);
    }
}

void Cook::playStep() {
    // Read before the play, since the step may change while it runs.
    const int number = step();
    playOf(piece())(*this);
    if (number < course_->steps) waitForStep(number + 1);
}

bool Cook::holds(std::string_view path) const {
    return sees(path) && stage().input().dragged() == find(path);
}

void Cook::waitToHold(std::string_view path) {
    waitUntil([&] { return holds(path); }, path);
}

void Cook::waitForGoal() {
    waitUntil([&] { return blocked(); }, "the goal");
}

double Cook::msUntilAdvance() {
    const double start = now();
    const auto closing = [&] { return node("cont_mc").effect() != engine::Effect::None; };
    while (!closing() && now() < start + 10000) wait(10);
    return now() - start;
}

void Cook::pickUp(std::string_view item) {
    waitUntilArmed(item);
    press(pointOn(item));
}

void Cook::dropAt(engine::Point place) {
    // An item can stay in hand after a release, as after a missed drop. With the pointer up there
    // would be nothing to release, so it is pressed again where it is.
    if (!stage().input().down()) press(stage().input().position());
    move(place);
    release(place);
}

engine::Point Cook::fingertip() const {
    const engine::Node* hand = &node("hand_mc");
    // Goes down through nested single children until it reaches the node that holds the drawing,
    // so that the offset below is turned and moved along with it.
    while (hand->children().size() == 1 && hand->children().front()->kind() != engine::Node::Kind::Drawing) {
        hand = hand->children().front().get();
    }
    return hand->toStage({-6, 40});
}

void Cook::tapWhenArmed(std::string_view path) {
    pickUp(path);
    release(stage().input().position());
}

}  // namespace recipes
