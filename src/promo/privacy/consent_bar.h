#pragma once

#include <string>

#include "engine/clip.h"
#include "engine/scope.h"

namespace promo {

/// Each is one line. An empty text stands for the bar's own.
struct ConsentTexts {
    std::string message;
    std::string learnMore;
    std::string okay;
};

/// The cookie notice along the bottom of the screen. Its texts are shown as they are, never as markup.
class PrivacyBottomBar {
public:
    explicit PrivacyBottomBar(engine::Stage& stage) : whileShown_(stage) {}

    void show(const ConsentTexts& texts);
    void hide();

    engine::Signal<> agreed;
    engine::Signal<> learnMoreAsked;

private:
    void writeMessage(const std::string& message, const std::string& learnMore);

    engine::Handle<engine::Clip> view_;
    engine::Scope whileShown_;
};

}  // namespace promo
