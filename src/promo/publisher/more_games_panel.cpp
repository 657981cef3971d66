#include "promo/publisher/more_games_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/leaves.h"
#include "engine/stage.h"
#include "text/keys.h"

namespace promo {
namespace {

using engine::Pointer;
using engine::PointerEvent;

constexpr engine::Size designSize{1280, 960};
constexpr int spinnerFrames = 19;
constexpr double knobTop = 300;
constexpr double knobBottom = 780;
constexpr double titleSize = 34;
constexpr double smallestTitleSize = 20;

/// A long title shrinks to its row, and one that is longer still is cut off.
void writeTitle(engine::TextField& field, const std::string& title) {
    if (title == field.text()) return;
    engine::TextStyle style = field.style();
    style.size = titleSize;
    field.setStyle(style);
    field.setText(title);
    const double fitting = titleSize * field.box().width / std::max(1.0, field.textSize().width);
    style.size = std::clamp(std::floor(fitting), smallestTitleSize, titleSize);
    field.setStyle(style);
}

}  // namespace

MoreGamesPanel::MoreGamesPanel(engine::Stage& stage, MoreGamesApp& games, text::Localization& texts)
    : games_(games), texts_(texts), whileOpen_(stage) {}

void MoreGamesPanel::show() {
    if (view_) return view_->raise();
    texts_.loadCookiesOrUseOSlangOrSetDefault();
    engine::Node& stage = whileOpen_.stage().root();
    view_ = stage.addClip("promo/more_games#panel");
    view_->setName("moreGames");
    view_->setScale(engine::stageArea.width / designSize.width, engine::stageArea.height / designSize.height);
    label(view_->field("mcHead.txt"), text::keys::IDS_TR_MORE_GAMES);
    scroll_.halt();
    for (int row = 0; row < ListScroll::poolSize; ++row) addRow(scroll_.top() + row);
    followScroll();

    wireArrow("btnUp", -1);
    wireArrow("btnDown", 1);
    whileOpen_.onRelease(view_->child("mcHead.btnClose"), [this] {
        whileOpen_.stage().input().uncover(*view_);
        hide();
    });
    whileOpen_.onPress(*view_, [this] { scroll_.press(fingerY()); });
    whileOpen_.onRelease(stage, [this] {
        scroll_.release();
        pressedRow_ = nullptr;
    });
    whileOpen_.eachFrame([this] { advanceFrame(); });
    whileOpen_.listen(games_.changed, [this] {
        for (Row& row : rows_) draw(row);
    });
}

bool MoreGamesPanel::hide() {
    if (!view_) return false;
    whileOpen_.clear();
    view_.discard();
    rows_.clear();
    pressedRow_ = nullptr;
    dismissed.emit();
    return true;
}

void MoreGamesPanel::addRow(int index) {
    engine::Clip& view = view_->child("cont").addClip("promo/more_games#row");
    view.setName(engine::numbered("row", static_cast<int>(rows_.size()) + 1));
    Row& row = rows_.emplace_back(Row{.view = &view, .index = index});
    label(view.field("btnInstall.txt"), text::keys::IDS_TR_INSTALL);
    label(view.field("featured.txt"), text::keys::IDS_TR_NEW);
    draw(row);
    whileOpen_.onPress(view, [this, &row] { pressedRow_ = &row; });
    whileOpen_.onRelease(view, [this, &row] {
        const auto* game = games_.getGameInfo(row.index);
        if (pressedRow_ == &row && !scroll_.scrolling() && game) gameTapped.emit(game->info);
    });
}

void MoreGamesPanel::wireArrow(std::string_view name, int direction) {
    whileOpen_.on(view_->child(name), Pointer::Press, [this, direction](PointerEvent& event) {
        scroll_.holdArrow(direction);
        event.stopPropagation();
    });
}

void MoreGamesPanel::advanceFrame() {
    scroll_.advanceFrame(fingerY(), games_.count());
    followScroll();
    spinnerFrame_ = spinnerFrame_ % spinnerFrames + 1;
    for (const Row& row : rows_) {
        if (engine::Clip& spinner = row.view->clip("loadingCircle"); spinner.shown())
            spinner.gotoAndStop(spinnerFrame_);
    }
}

void MoreGamesPanel::followScroll() {
    view_->child("cont").setY(scroll_.y());
    view_->child("knob").setY(std::lerp(knobTop, knobBottom, scroll_.share(games_.count())));
    view_->child("btnUp").setVisible(scroll_.showsUpArrow(games_.count()));
    view_->child("btnDown").setVisible(scroll_.showsDownArrow(games_.count()));
    for (Row& row : rows_) {
        const int before = row.index;
        while (row.index < scroll_.top()) row.index += ListScroll::poolSize;
        while (row.index >= scroll_.top() + ListScroll::poolSize) row.index -= ListScroll::poolSize;
        if (row.index != before) draw(row);
    }
}

void MoreGamesPanel::draw(Row& row) {
    const auto* game = games_.getGameInfo(row.index);
    engine::Clip& view = *row.view;
    view.setY(row.index * ListScroll::rowPitch);
    view.setVisible(game != nullptr);
    writeTitle(view.field("txtTitle"), game ? game->info.title : "");
    if (!game) return;
    view.child("featured").setVisible(game->info.featured != 0);
    view.child("loadingCircle").setVisible(!game->icon);
    engine::Node& skeleton = view.child("ico.skeleton");
    skeleton.setVisible(!game->icon);
    if (std::exchange(row.icon, game->icon) == game->icon) return;
    if (engine::Node* old = view.find("ico.picture")) old->remove();
    if (game->icon) view.child("ico").make<engine::Picture>(game->icon, skeleton.localBounds()).setName("picture");
}

void MoreGamesPanel::label(engine::TextField& field, std::string_view key) {
    texts_.locText(field, key, 1, text::CaseMode::Up);
}

int MoreGamesPanel::fingerY() const {
    return static_cast<int>(whileOpen_.stage().input().position().y);
}

}  // namespace promo
