#include "recipes/steps/creams/decorate.h"

#include <algorithm>
#include <utility>

#include "recipes/ending/option_panel.h"
#include "recipes/node_lists.h"

namespace recipes {
namespace {

using engine::Node;
using engine::numbered;

constexpr double moveMs = 1000;
constexpr double panelsDelayMs = 2000;
constexpr double unfoldMs = 500;
constexpr double eatingDelayMs = 100;
constexpr double shrunkPlateScale = 0.5;

}  // namespace

Decorate::Decorate(StepHost& host, const Data& data)
    : Step(host, data.clip),
      data_(data),
      round_(scope_),
      bites_(scope_, services_.sound, data.bites),
      endScreen_(scope_, services_, view_),
      next_(view_.child("next_bt")),
      done_(view_.child("done_bt")),
      food_(view_.child("mc")),
      plate_(view_.find("plate")),
      panels_(numberedChildren(view_, "panel", 1, static_cast<int>(data.panels.size()))),
      cups_(numberedChildren(view_, "cup", 1, cupCount)) {
    const Choices& choices = host_.choices();
    for (int cup = 0; cup < cupCount; ++cup) {
        if (Node* copy = view_.find(numbered("cupp", cup + 1))) copies_.push_back(copy);
        cups_[cup]->moveTo(data_.homes[cup]);
        if (!data_.creamLayer.empty()) setLayer(cup, data_.creamLayer, choices.creams[cup]);
        if (!data_.toppingLayer.empty()) setLayer(cup, data_.toppingLayer, choices.decorations[cup]);
    }
    homeScale_ = cups_.front()->scaleX();
    if (data_.panelRoutes.empty()) {
        for (Node* panel : panels_) panel->setScale(1, 0);
    }
    host_.showButtons();
    host_.showOverlay(Overlay::ChooseCup);
    offerCups();
}

void Decorate::setLayer(std::size_t cup, std::string_view layer, int frame) {
    cups_[cup]->clip(layer).gotoAndStop(frame);
    if (!copies_.empty()) copies_[cup]->clip(layer).gotoAndStop(frame);
}

void Decorate::offerCups() {
    for (std::size_t cup = 0; cup < cups_.size(); ++cup) round_.onTap(*cups_[cup], [this, cup] { pick(cup); });
}

void Decorate::pick(std::size_t cup) {
    round_.clear();
    picked_ = cup;
    playSound(data_.pickSound);
    host_.hideOverlay();
    for (Node* other : cups_) {
        if (other != cups_[cup]) scope_.tween(*other, {.alpha = 0, .ms = moveMs});
    }
    scope_.tween(*cups_[cup], {.to = data_.decoratingPlace, .scale = homeScale_ + data_.growth, .ms = moveMs});
    if (plate_) scope_.tween(*plate_, {.scale = shrunkPlateScale, .ms = moveMs});
    if (std::exchange(panelsOpened_, true)) return armPanels();
    round_.after(panelsDelayMs, [this] { data_.panelRoutes.empty() ? unfoldPanels() : slidePanelsIn(); });
}

void Decorate::unfoldPanels() {
    tweenInTurn(round_, panels_, {.scale = 1, .ms = unfoldMs}, [this] { armPanels(); });
}

void Decorate::slidePanelsIn() {
    for (std::size_t index = 0; const Route& route : data_.panelRoutes) {
        scope_.tween(*panels_[index], {.to = route.shown, .ms = moveMs, .delay = index % 2 == 0 ? 0 : moveMs});
        ++index;
    }
    round_.after(2 * moveMs, [this] { armPanels(); });
}

void Decorate::armPanels() {
    for (std::size_t index = 0; index < data_.panels.size(); ++index) {
        round_.onPress(*panels_[index], [this, index] { changeOption(index); });
    }
    round_.onTap(next_, [this] { chooseAnother(); });
    scope_.onTap(done_, [this] { finishDecorating(); });
}

void Decorate::changeOption(std::size_t index) {
    const Panel& options = data_.panels[index];
    const Node& cup = *cups_[*picked_];
    const engine::Clip& first = cup.clip(options.layers.front());
    int frame = nextOption(*panels_[index], first);
    if (!options.body.empty()) {
        setLayer(*picked_, options.body, (frame - 1) / first.frameCount() + 1);
        frame = (frame - 1) % first.frameCount() + 1;
    }
    for (std::string_view layer : options.layers) setLayer(*picked_, layer, frame);
    sparkleOver(view_, cup);
    scope_.tween(next_, {.to = data_.next.shown, .ms = moveMs});
    scope_.tween(done_, {.to = data_.done, .ms = moveMs});
}

void Decorate::chooseAnother() {
    round_.clear();
    scope_.tween(next_, {.to = data_.next.away, .ms = moveMs});
    restoreScales();
    round_.after(moveMs, [this] { bringCupsHome(); });
}

void Decorate::restoreScales() {
    if (plate_) scope_.tween(*plate_, {.scale = 1, .ms = moveMs});
    if (picked_) scope_.tween(*cups_[*picked_], {.scale = homeScale_, .ms = moveMs});
    picked_.reset();
}

void Decorate::bringCupsHome() {
    host_.showOverlay(Overlay::ChooseCup);
    for (std::size_t cup = 0; cup < cups_.size(); ++cup) {
        scope_.tween(*cups_[cup], {.to = data_.homes[cup], .alpha = 1, .ms = moveMs});
    }
    round_.after(moveMs, [this] { offerCups(); });
}

void Decorate::finishDecorating() {
    round_.clear();
    host_.hideOverlay();
    putPanelsAway();
    scope_.tween(done_, {.alpha = 0, .ms = moveMs}, [this] { done_.hide(); });
    scope_.tween(next_, {.to = data_.next.away, .ms = moveMs});
    const bool somethingRescales = plate_ || picked_;
    restoreScales();
    round_.after(somethingRescales ? moveMs : 0, [this] { placeCups(1, moveMs); });
    scope_.after(eatingDelayMs, [this] { startEating(); });
}

void Decorate::putPanelsAway() {
    for (std::size_t index = 0; index < data_.panels.size(); ++index) {
        scope_.tween(*panels_[index], data_.panelRoutes.empty()
                                          ? engine::Tween{.scale = 0, .ms = moveMs}
                                          : engine::Tween{.to = data_.panelRoutes[index].away, .ms = moveMs});
    }
}

void Decorate::placeCups(double alpha, double fadeMs) {
    for (std::size_t cup = 0; cup < cups_.size(); ++cup) {
        cups_[cup]->moveTo(data_.homes[cup]);
        // Naming the place ends any move that is still under way.
        scope_.tween(*cups_[cup], {.to = data_.homes[cup], .alpha = alpha, .ms = fadeMs});
    }
}

void Decorate::startEating() {
    // The cups keep their order of depth, which need not be that of their numbers.
    for (const auto& child : std::vector(view_.children())) {
        if (std::ranges::count(cups_, child.get()) > 0) food_.add(*child);
    }
    bites_.start(food_, view_.child("hint_ani"), [this] {
        round_.clear();
        placeCups(0, 0);
        scope_.after(Bites::pauseMs, [this] { showEndScreen(); });
    });
}

void Decorate::showEndScreen() {
    food_.clearErased();
    if (!copies_.empty()) cups_ = copies_;
    for (Node* cup : cups_) cup->setAlpha(0);
    placeCups(1, moveMs);
    host_.hideButtons();
    host_.hideMoreGames();
    endScreen_.show(data_.endScreen);
}

}  // namespace recipes
