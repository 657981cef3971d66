/*
 * Pointer events only flip open_, and a handler run each frame turns that flag into the pop-up's
 * alpha and visibility, so opening and closing take a few frames. A click on a button hands the
 * language to Localization. The flag and name on the list itself are redrawn when languageChanged
 * fires, not by the click, so a change made elsewhere shows here too.
 */
#include "text/pick_list.h"

#include <algorithm>

#include "engine/log.h"

namespace text {
namespace {

using engine::Pointer;

constexpr int columns = 2;
constexpr engine::Point firstButton{0, -26};
constexpr engine::Size buttonSize{150, 23};
constexpr int buttonTextSize = 12;
constexpr int chosenTextSize = 20;
constexpr double fadePerFrame = 0.5;

constexpr int restFrame = 1;
constexpr int activeFrame = 2;

}  // namespace

PickList::PickList(engine::Node& holder, Localization& localization)
    : localization_(localization),
      list_(holder.addClip("text/pick_list#list")),
      popUp_(list_.addClip("text/pick_list#pop_up")),
      scope_(holder.stage()) {
    list_.setHandCursor(true);
    popUp_.setAlpha(0);
    popUp_.hide();
    int index = 0;
    for (const LocLanguage& language : languages()) addLang(language, index++);
    redrawChosenLang();

    // A finger is over what it touched last, so it opens and closes the list as a mouse does.
    scope_.on(list_, Pointer::Over, [this](auto&) { open_ = true; });
    scope_.on(list_, Pointer::Out, [this](auto&) { open_ = false; });
    scope_.eachFrame([this] { fade(); });
    scope_.listen(localization_.languageChanged, [this] { redrawChosenLang(); });
}

void PickList::addLang(const LocLanguage& language, int index) {
    engine::Clip& button = popUp_.addClip("text/pick_list#button");
    // Above the board, and beneath all earlier buttons.
    popUp_.insert(button, 1);
    const int row = index / columns;
    button.setName(std::string(language.iconLabel));
    // Rows grow upwards and columns to the right: index 3 is row 1, column 1, and lands at (150,
    // -49).
    button.moveTo(firstButton + engine::Point{index % columns * buttonSize.width, -row * buttonSize.height});
    localization_.writeInArea(button.field("txt"), language.name, 1, buttonTextSize);
    if (engine::Clip& flag = button.clip("flag"); !flag.gotoAndStop(language.iconLabel)) {
        flag.gotoAndStop("gg");
        engine::debugLine("flag picture is absent: " + button.name());
    }

    engine::Node& area = button.child("msk");
    // The handler keeps a reference, so what languages() yields must outlive scope_.
    scope_.onClick(area, [this, &language] { choose(language); });
    scope_.on(area, Pointer::Over, [&button](auto&) { button.gotoAndStop(activeFrame); });
    scope_.on(area, Pointer::Out, [&button](auto&) { button.gotoAndStop(restFrame); });
}

void PickList::choose(const LocLanguage& language) {
    localization_.changeLanguage(language);
    // Alpha must drop to 0 along with open_, since fade() would show the pop-up again while any
    // alpha is left.
    popUp_.setAlpha(0);
    popUp_.hide();
    open_ = false;
}

void PickList::redrawChosenLang() {
    const LocLanguage& language = localization_.language();
    list_.clip("flag").gotoAndStop(language.iconLabel);
    const std::string name = applyCase(language.name, CaseMode::Up, language.tag);
    localization_.writeInArea(list_.field("txt"), name, 1, chosenTextSize);
}

void PickList::fade() {
    // Visibility goes by the alpha from before this frame's step: when the list closes at alpha 1,
    // two more frames show it (0.5, then 0) and the third hides it.
    popUp_.setVisible(open_ || popUp_.alpha() > 0);
    popUp_.setAlpha(std::clamp(popUp_.alpha() + (open_ ? fadePerFrame : -fadePerFrame), 0.0, 1.0));
    list_.gotoAndStop(popUp_.visible() ? activeFrame : restFrame);
}

}  // namespace text
