/*
 * Moves the filling right by a fixed amount a frame, up to the goal at first and, once complete
 * has been called, on to fullX.
 */
#include "recipes/table/sliding_bar.h"

namespace recipes::table {
namespace {

constexpr double fullX = 1;
constexpr double catchUpSpeed = 3.7;
constexpr double finishSpeed = 4;

}  // namespace

SlidingBar::SlidingBar(engine::Scope& owner, engine::Node& bar)
    : scope_(owner), filling_(bar.child("bar_mc")), goal_(filling_.x()) {
    scope_.eachFrame([this] { slide(); });
}

void SlidingBar::slide() {
    if (filling_.x() < goal_ && filling_.x() < fullX) filling_.setX(filling_.x() + catchUpSpeed);
    if (!full_) return;
    if (filling_.x() < fullX) filling_.setX(filling_.x() + finishSpeed);
    if (filling_.x() < fullX) return;
    // Closed first, so that no later frame calls full_ again.
    scope_.close();
    full_();
}

}  // namespace recipes::table
