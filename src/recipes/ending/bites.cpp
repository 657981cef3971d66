#include "recipes/ending/bites.h"

#include "engine/clip.h"
#include "engine/stage.h"

namespace recipes {
namespace {

constexpr int bitesToEatUp = 3;

/// A button that has stopped listening, as Done does while it fades, is only a picture now.
bool takesPresses(const engine::Node& node) {
    using engine::Pointer;
    return node.listens(Pointer::Press) || node.listens(Pointer::Release) || node.listens(Pointer::Click);
}

/// Whether something above the food took the press: a listener between what was hit and the food's page, or whatever
/// lies over the whole game, as a dialog or a panel does. What only decorates the page takes no press, and nor does
/// the food.
bool takenAbove(const engine::Node& hit, const engine::Node& food) {
    for (const engine::Node* node = &hit; node; node = node->parent()) {
        if (food.contains(*node)) return false;
        if (node->contains(food)) return node != &hit && !node->parent();
        if (takesPresses(*node)) return true;
    }
    // What was hit has left the stage meanwhile, as the dialog does that its No closes.
    return true;
}

}  // namespace

Bites::Bites(engine::Scope& owner, play::SoundHub& sound, const BiteRules& rules)
    : scope_(owner), sound_(sound), rules_(rules) {}

void Bites::start(engine::Node& food, engine::Node& hint, engine::Action eaten) {
    hint.show();
    hint.clip("hinty.icecone.hand.cone1").gotoAndPlay(2);
    crumbs_ = food.parent()->addClip("recipes/ending#crumbs");
    crumbs_->setTouchable(false);
    scope_.on(scope_.stage().root(), engine::Pointer::Press,
              [this, &food, &hint, eaten = std::move(eaten)](engine::PointerEvent& press) {
                  if (takenAbove(press.target, food) || !counts(press.position)) return;
                  bite(food, press.position);
                  if (++taken_ < bitesToEatUp) return;
                  hint.hide();
                  scope_.clear();
                  eaten();
              });
}

bool Bites::counts(engine::Point press) const {
    const auto& area = rules_.area;
    return !area || (press.x >= area->x && press.x <= area->right() && press.y >= area->y && press.y <= area->bottom());
}

void Bites::bite(engine::Node& food, engine::Point press) {
    sound_.playSound("eatsoundeff");
    const engine::Point centre = press + rules_.offset;
    food.erase({centre, rules_.radius});
    if (!food.bounds().contains(centre)) return;
    crumbs_->moveTo(crumbs_->parent()->fromStage(centre));
    crumbs_->gotoAndPlay(2);
}

}  // namespace recipes
