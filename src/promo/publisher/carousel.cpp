/*
 * Counts the seconds a game has been shown and calls show_ with the next index when the time is
 * up. An arrow steps at once and starts a pause that must run down before the count goes on.
 */
#include "promo/publisher/carousel.h"

namespace promo {
namespace {

constexpr double secondsAGame = 5;
constexpr double arrowPauseSeconds = 5;
constexpr double frameSeconds = 1 / (engine::frameRate + 0.001);

}  // namespace

Carousel::Carousel(engine::Scope& owner, device::Device& device, engine::Clip& view, int games,
                   std::function<void(int)> show)
    : device_(device), view_(view), games_(games), show_(std::move(show)), scope_(owner) {
    for (const auto& [arrow, by] : {std::pair{"btnLeft", -1}, {"btnRight", 1}}) {
        scope_.onPress(view_.child(arrow), [this, by = by] {
            step(by);
            pauseSeconds_ = arrowPauseSeconds;
        });
    }
    scope_.eachFrame([this] { advanceFrame(); });
    step(0);
}

void Carousel::advanceFrame() {
    if (!device_.active() || !view_.onStage() || !view_.shown()) return;
    // The pause does not clear shownSeconds_: after an arrow press at 3 seconds, the next turn
    // comes about 5 + 2 seconds later.
    if (pauseSeconds_ > 0) {
        pauseSeconds_ -= frameSeconds;
        return;
    }
    shownSeconds_ += frameSeconds;
    if (shownSeconds_ < secondsAGame) return;
    shownSeconds_ = 0;
    step(1);
}

void Carousel::step(int by) {
    // Adding games_ keeps the index from going negative: with 4 games, (0 - 1 + 4) % 4 = 3. games_
    // must not be 0.
    index_ = (index_ + by + games_) % games_;
    show_(index_);
}

}  // namespace promo
