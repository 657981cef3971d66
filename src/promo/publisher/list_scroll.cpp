/*
 * Turns finger positions and held arrows into a speed, and the speed into the holder's y and the
 * pool's top row. The touch methods only set state; advanceFrame does the moving. y_ starts at
 * topY and falls as the list moves towards its end.
 */
#include "promo/publisher/list_scroll.h"

#include <algorithm>
#include <cmath>

namespace promo {
namespace {

constexpr int pitch = ListScroll::rowPitch;
constexpr int rowsOnScreen = 8;
constexpr int borderOffset = 75;
constexpr int arrowSpeed = 36;
constexpr double friction = 0.9;
constexpr double tapSlack = 3;

/// Where the holder would stand with the last row just below the panel's edge.
int endOf(int games) {
    return (rowsOnScreen + 1 - games) * pitch;
}

}  // namespace

void ListScroll::press(int fingerY) {
    if (pressed_) return;
    pressed_ = true;
    lastFingerY_ = fingerY;
    largestSpeed_ = 0;
}

void ListScroll::holdArrow(int direction) {
    arrowSpeed_ = direction * arrowSpeed;
}

void ListScroll::release() {
    arrowSpeed_ = 0;
    pressed_ = false;
    scrolling_ = false;
}

void ListScroll::halt() {
    release();
    speed_ = 0;
    // Otherwise the next frame would take the halt for a release and set off at largestSpeed_.
    wasPressed_ = false;
}

void ListScroll::advanceFrame(int fingerY, int games) {
    if (arrowSpeed_ != 0) speed_ = arrowSpeed_;
    if (pressed_) {
        speed_ = lastFingerY_ - fingerY;
        lastFingerY_ = fingerY;
        if (std::abs(speed_) > std::abs(largestSpeed_)) largestSpeed_ = speed_;
        if (std::abs(speed_) > tapSlack) scrolling_ = true;
    } else {
        // The first frame after a release starts from largestSpeed_, which halves every frame so
        // that old movement fades: a peak of 40 in the last dragged frame gives 20, then friction
        // makes it 18 and 16.2.
        speed_ = wasPressed_ ? largestSpeed_ : speed_ * friction;
    }
    wasPressed_ = pressed_;
    largestSpeed_ /= 2;
    move(static_cast<int>(speed_), games);
}

int ListScroll::lowestY(int games) {
    // std::clamp in move needs a lower bound no higher than topY. Six games give min(384, 459) =
    // 384, so the list stays put; twenty give -1408 + 75 = -1333.
    return std::min(topY, endOf(games) + borderOffset);
}

void ListScroll::move(int distance, int games) {
    y_ = std::clamp(y_ - distance, lowestY(games), topY);
    // The pool moves on two rows at a time, once it lags or leads by more than that.
    const auto shift = [this] { return y_ + (top_ - 1) * pitch; };
    while (shift() < -2 * pitch && top_ + poolSize < games) top_ += 2;
    while (shift() > 2 * pitch && top_ > 0) top_ -= 2;
}

double ListScroll::share(int games) const {
    // The max avoids a division by zero when the list is too short to move.
    return static_cast<double>(topY - y_) / std::max(1, topY - lowestY(games));
}

bool ListScroll::showsUpArrow(int games) const {
    return games > rowsOnScreen && y_ < topY;
}

bool ListScroll::showsDownArrow(int games) const {
    return games > rowsOnScreen && y_ > endOf(games) + 1.2 * pitch;
}

}  // namespace promo
