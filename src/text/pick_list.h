#pragma once

#include "engine/clip.h"
#include "engine/scope.h"
#include "text/localization.h"

namespace text {

/// Shows the current language's flag and name. Under the pointer or a finger it opens a grid of all languages
/// above itself, and a click on one of them makes it current.
class PickList {
public:
    /// Puts the list into `holder`, which must stay on the stage for as long as this object lives.
    PickList(engine::Node& holder, Localization& localization);

private:
    void addLang(const LocLanguage& language, int index);
    void choose(const LocLanguage& language);
    void redrawChosenLang();
    void fade();

    Localization& localization_;
    engine::Clip& list_;
    engine::Clip& popUp_;
    bool open_ = false;
    engine::Scope scope_;
};

}  // namespace text
