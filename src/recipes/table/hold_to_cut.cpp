/*
 * Tells a long press on the table from a short one by counting frames between press and release. A
 * long one calls the `cut` handler, a short one shows a fading hint at the item.
 */
#include "recipes/table/hold_to_cut.h"

#include <utility>

#include "engine/clip.h"
#include "engine/stage.h"

namespace recipes::table {
namespace {

constexpr int framesToCut = 4;
constexpr double tryHintRise = 100;
constexpr double tryHintMs = 1000;

}  // namespace

void HoldToCut::start(Handlers handlers) {
    handlers_ = std::move(handlers);
    table_.setHandCursor(true);
    // Tied to the end of listening, so stop() takes the hand cursor away too.
    listening_.onEnd([&table = table_] { table.setHandCursor(false); });
    listening_.onPress(table_, [this] { timing_ = true; });
    listening_.onRelease(table_, [this] { release(); });
    // A finger that the device takes away cuts nothing, and holds nothing while the game is away.
    listening_.on(table_.stage().root(), engine::Pointer::Release, [this](engine::PointerEvent& event) {
        if (!event.cancelled) return;
        timing_ = false;
        framesHeld_ = 0;
    });
    listening_.eachFrame([this] {
        if (timing_) ++framesHeld_;
    });
}

void HoldToCut::release() {
    if (!timing_ || !handlers_.ready()) return;
    timing_ = false;
    // The count is reset for the next press in both cases: 3 frames give the hint, 4 give a cut.
    std::exchange(framesHeld_, 0) >= framesToCut ? handlers_.cut() : showTryHint();
}

void HoldToCut::showTryHint() {
    engine::Clip& hint = table_.addClip("recipes/table/cutting#try_hint");
    hint.setName("tryMc");
    hint.setTouchable(false);
    hint.moveTo(item_.position());
    // The hint runs in `scope_`, so stop() does not leave it half faded.
    scope_.tween(hint, {.y = hint.y() - tryHintRise, .alpha = 0, .ms = tryHintMs, .ease = engine::Ease::QuadIn},
                 [&hint] { hint.remove(); });
}

}  // namespace recipes::table
