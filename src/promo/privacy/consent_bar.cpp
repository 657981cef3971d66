/*
 * Puts the notice on the stage, fits its texts into their fields and reports clicks through two
 * signals. `show` first hides the old bar, so there is one view with one set of listeners at a
 * time. The message and the link's words are fitted as a single text, and the link is then found
 * again by its byte position, which works because fitting keeps the length.
 */
#include "promo/privacy/consent_bar.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

#include "engine/stage.h"
#include "promo/or_else.h"
#include "promo/privacy/policy_page.h"
#include "text/fitting.h"
#include "text/ruler.h"

namespace promo {
namespace {

constexpr const char* ownMessage =
    "By continuing to browse our website, you consent to use cookies. We use both internal and third party cookies to "
    "improve, analyze and share your informations in order to show ads and social medias tools. Click on Learn More "
    "to know your options.";
constexpr double barHeight = 50;
constexpr int messageLines = 3;
constexpr int messageSize = 48;
constexpr int okaySize = 28;
/// The dialogs and panels stay above the bar, which may come while one of them is up.
constexpr std::array<std::string_view, 3> dialogs{"leaveui", "privacyPolicy", "moreGames"};

/// Adds up words, which the ruler remembers: laying out every line that the fitting tries would cost frames.
engine::Size measureByWords(text::Ruler& ruler, std::string_view words) {
    const engine::Size blank = ruler.measure(" ");
    engine::Size extent;
    for (const auto line : std::views::split(words, '\n')) {
        // Each word adds a blank before itself, so the line starts one blank short. With a blank
        // of 0.3 and words of 2 and 3, that is -0.3 + 2.3 + 3.3 = 5.3.
        double width = -blank.width;
        for (const auto word : std::views::split(line, ' '))
            width += blank.width + ruler.measure({word.begin(), word.end()}).width;
        extent = {std::max(extent.width, width), extent.height + blank.height};
    }
    return extent;
}

/// Blanks become line breaks, so the text keeps its length.
void fit(engine::TextField& field, text::Ruler& ruler, const std::string& words, int lines, int size) {
    const text::Room room{.box = {field.box().width, field.box().height}, .lines = lines, .size = size};
    text::Fitted fitted =
        text::fitText(words, room, [&](const std::string& part) { return measureByWords(ruler, part); });
    engine::TextStyle style = field.style();
    style.size = fitted.size;
    field.setStyle(style);
    field.setText(std::move(fitted.text));
}

}  // namespace

void PrivacyBottomBar::show(const ConsentTexts& texts) {
    hide();
    engine::Node& stage = whileShown_.stage().root();
    view_ = stage.addClip("promo/privacy#consent_bar");
    view_->setName("privacyBar");
    const auto below = std::ranges::find_if(
        stage.children(), [](const auto& node) { return std::ranges::find(dialogs, node->name()) != dialogs.end(); });
    // The bar takes the depth of the first dialog found among the children; with none there it
    // stays where it was added.
    if (below != stage.children().end()) stage.insert(*view_, (*below)->depth());
    view_->moveTo({engine::stageArea.centre().x, engine::stageArea.height - barHeight});
    writeMessage(orElse(texts.message, ownMessage), orElse(texts.learnMore, "Learn More"));
    text::Ruler ruler(whileShown_.stage());
    fit(view_->field("btnOk.txt.txt"), ruler, orElse(texts.okay, "Okay"), 1, okaySize);

    whileShown_.onClick(view_->child("btnOk"), [this] { agreed.emit(); });
    whileShown_.onClick(view_->child("link"), [this] { learnMoreAsked.emit(); });
    engine::TextField& field = view_->field("txt");
    // The link may run over several lines, while the `link` child covers its first line only.
    // Clicks on the rest are caught here, and those on plain words find no link and are ignored.
    whileShown_.on(field, engine::Pointer::Click, [this, &field](engine::PointerEvent& event) {
        if (!field.linkAt(event.position).empty()) learnMoreAsked.emit();
    });
}

void PrivacyBottomBar::hide() {
    // The listeners go first, since one of them holds a reference to a field of the view.
    whileShown_.clear();
    view_.discard();
}

void PrivacyBottomBar::writeMessage(const std::string& message, const std::string& learnMore) {
    engine::TextField& field = view_->field("txt");
    text::Ruler ruler(whileShown_.stage());
    fit(field, ruler, message + ' ' + learnMore, messageLines, messageSize);
    const std::string shown = field.text();
    // One more than the message, for the blank that joins the two: after a message of 10 bytes the
    // link begins at 11. The fitting may have made that blank a line break, but it is still one
    // byte.
    const std::size_t begin = message.size() + 1;
    // The link is set as a span over the text, so angle brackets in a server's message are not
    // read as markup.
    field.setRichText({shown, {linkSpan(begin, shown.size(), "event:hndShowPrivacy")}});

    // The hit area is as tall as the bar, and lies over the link's first line.
    const std::size_t lineStart = shown.rfind('\n', begin - 1) + 1;
    // Measures from the start of the link's line; the ruler's widths are multiplied by the font
    // size. If the joining blank became a line break, the line starts at the link itself and the
    // width before it is 0. With no break before it, `npos` + 1 wraps to 0, the start of the text.
    const auto widthUpTo = [&](std::size_t end) {
        return ruler.measure(shown.substr(lineStart, end - lineStart)).width * field.style().size;
    };
    engine::Node& link = view_->child("link");
    link.setX(field.box().x + widthUpTo(begin));
    // When no line break follows, `find` gives `npos` and the minimum picks the end of the text.
    // The width of the link's first line, divided by the child's own width, is the scale.
    link.setScale(
        (widthUpTo(std::min(shown.size(), shown.find('\n', begin))) - widthUpTo(begin)) / link.localBounds().width, 1);
}

}  // namespace promo
