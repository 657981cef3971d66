/*
 * Slides in the vessels, moves the pieces in a loop of offerPieces, takePiece and dropPiece, then
 * carries the whole content over and leaves the last part to tapToAdvance. The bowl's clip `s` is
 * the only count of the pieces, so its frames must match their number.
 */
#include "recipes/steps/handwork/transfer.h"

namespace recipes {
namespace {

constexpr int pieces = 6;
constexpr Slide bowlEntrance{"bowl", {350, 490}};
constexpr Slide plateEntrance{"bowl1", {900, 600}};
constexpr Slide plateExit{"bowl1", {1800, 520}};
constexpr Slide blenderEntrance{"bolw3", {880, 440}};
constexpr double plateHintHeight = 150;
constexpr double transferHintHeight = 100;
constexpr double lidMs = 1000;

}  // namespace

Transfer::Transfer(StepHost& host, const Data& data)
    : TappingStep(host, data.clip),
      plate_(view_.child("bowl1")),
      bowl_(view_.child("bowl")),
      blender_(view_.child("bolw3")),
      carriedPiece_(view_.child("item")),
      carriedContent_(view_.child("itemk")) {
    slideIn({bowlEntrance, plateEntrance}, [this] { offerPieces(); });
}

void Transfer::offerPieces() {
    host_.showButtons();
    hint_.showAbove(plate_, plateHintHeight);
    for (int number = 1; number <= pieces; ++number) {
        engine::Node& piece = plate_.child(engine::numbered("item", number));
        carrier_.offer(piece, play::Glow::OnHover, [this, &piece] { takePiece(piece); });
    }
}

void Transfer::takePiece(engine::Node& piece) {
    piece.hide();
    hint_.showAbove(bowl_, transferHintHeight);
    carrier_.carry(carriedPiece_, [this] { dropPiece(); });
}

void Transfer::dropPiece() {
    if (!carriedPiece_.overlaps(bowl_)) return;
    handOver();
    engine::Clip& content = bowl_.clip("s");
    content.nextFrame();
    // The fifth drop gives emptyFrame + 5 and offers the plate again; the sixth gives emptyFrame +
    // 6 and goes on. This holds only if the clip starts on emptyFrame.
    if (content.frame() < emptyFrame + pieces) return offerPieces();
    slideInTurn({plateExit, blenderEntrance},
                [this] { arm(bowl_, transferHintHeight, play::Glow::OnHover, [this] { liftContent(); }); });
}

void Transfer::liftContent() {
    // The bowl has to look empty while `itemk` is carried in place of its content.
    bowl_.clip("s").gotoAndStop(emptyFrame);
    hint_.showAbove(blender_, transferHintHeight);
    carrier_.carry(carriedContent_, [this] { dropContent(); });
}

void Transfer::dropContent() {
    if (!carriedContent_.overlaps(blender_)) return;
    handOver();
    // Moves the clip on before tapping starts, so the presses only go through the frames that
    // remain.
    blender_.clip("s").nextFrame();
    scope_.after(lidMs, [this] { tapToAdvance(blender_, blender_.clip("s"), Overlay::TapBlender); });
}

}  // namespace recipes
