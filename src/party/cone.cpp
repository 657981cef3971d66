/*
 * Shows on the cone what has been chosen, one layer for each kind. An accepted design stays and
 * gives off a spark, while a refused one fades inside its own scope, `refusal_`, so that the next
 * choice can end it early.
 */
#include "party/cone.h"

#include "party/kind_names.h"

namespace party {
namespace {

constexpr double aboveStageY = -300;
constexpr double dropMs = 800;
constexpr engine::Tween fadeAway{.alpha = 0, .ms = 1500};
constexpr double sparkDrop = 20;
constexpr double sparkScale = 1.3;

}  // namespace

Cone::Cone(engine::Scope& owner, engine::Node& view)
    : view_(view), cone_(view.child("cone_mc")), homeY_(cone_.y()), scope_(owner), refusal_(owner) {
    if (!cone_.visible()) cone_.setY(aboveStageY);
    cone_.show();
    for (const Kind kind : allKinds) wear(kind, Outfit::bare);
}

void Cone::dropIn() {
    scope_.tween(cone_, {.y = homeY_, .ms = dropMs, .ease = engine::Ease::BackOut});
}

void Cone::showAccepted(Kind kind, int design) {
    // Ending a refusal bares its layer, so this must precede `wear`; otherwise a new design on the
    // same layer would be wiped.
    refusal_.clear();
    wear(kind, design);
    spark();
}

void Cone::showRefused(Kind kind, int design) {
    refusal_.clear();
    wear(kind, design);
    // A finished fade and an interrupted one both end by clearing the scope, so this one handler
    // serves both.
    refusal_.onEnd([this, kind] { wear(kind, Outfit::bare); });
    refusal_.tween(layer(kind), fadeAway, [this] { refusal_.clear(); });
}

engine::Clip& Cone::layer(Kind kind) const {
    return cone_.clip(namesOf(kind).changeName);
}

void Cone::wear(Kind kind, int design) {
    // Design 3 is on frame 4 here, as the bare cone needs a frame too. The target picture has it
    // on frame 3.
    layer(kind).gotoAndStop(design + 1);
    // A fade may have left the layer transparent.
    layer(kind).setAlpha(1);
}

void Cone::spark() {
    engine::Clip& spark = view_.addClip("party/celebration#spark");
    spark.moveTo({cone_.x(), cone_.y() + sparkDrop});
    spark.setScale(sparkScale);
    scope_.onCall(spark, "faded", [&spark] { spark.remove(); });
}

}  // namespace party
