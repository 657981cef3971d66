/*
 * Moves each shaken product to a random offset around its centre on every frame, with a reach that
 * shrinks as its frames run out. One frame handler serves all products: shake() starts it for the
 * first, and advance() ends it after the last.
 */
#include "recipes/steps/shops/jitter.h"

#include <algorithm>

#include "engine/stage.h"

namespace recipes {
namespace {

constexpr int framesPerPick = 10;
constexpr int widestSpan = 30;

}  // namespace

void Jitter::shake(engine::Node& product) {
    const auto known = std::ranges::find(shaking_, &product, [](const Shaking& one) { return one.product.get(); });
    if (known != shaking_.end()) {
        known->framesLeft += framesPerPick;
        if (centre_ == Centre::WhereItStands) known->centre = product.position();
        return;
    }
    if (shaking_.empty()) scope_.eachFrame([this] { advance(); });
    shaking_.push_back({.product = product, .centre = product.position(), .framesLeft = framesPerPick});
}

void Jitter::advance() {
    engine::Random& random = scope_.stage().random();
    for (Shaking& one : shaking_) {
        // Ten frames left give a span of 10 and the last frame a span of 1, while 45 frames left
        // are held to 30.
        const int span = std::min(widestSpan, one.framesLeft--);
        const engine::Point offset{random.fraction() - 0.5, random.fraction() - 0.5};
        // A product that is gone still counts down, so its entry is erased too.
        if (one.product) one.product->moveTo(one.centre + offset * span);
    }
    std::erase_if(shaking_, [](const Shaking& one) { return one.framesLeft == 0; });
    if (shaking_.empty()) scope_.clear();
}

}  // namespace recipes
