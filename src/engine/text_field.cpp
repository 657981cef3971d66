/*
 * Keeps a text, its style and its box, and passes changes of them through `changed`, which raises
 * the field's revision and tells the stage, while measuring and hit tests are left to the stage's
 * graphics.
 */
#include "engine/text_field.h"

#include "engine/stage.h"

namespace engine {

TextField::TextField(Stage& stage, Rect box, TextStyle style)
    : Node(stage, Kind::Text), box_(box), style_(std::move(style)) {}

void TextField::setText(std::string text) {
    // The same text still counts as a change while spans are left, since plain text has to drop
    // them.
    if (text != content_.text || !content_.spans.empty()) setRichText({std::move(text), {}});
}

void TextField::setRichText(RichText content) {
    content_ = std::move(content);
    changed();
}

void TextField::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    changed();
}

void TextField::setBox(const Rect& box) {
    // Told before, so that the box it leaves counts as changed too.
    changed();
    box_ = box;
}

// Changes no text itself: that is up to the listeners of `labelMade`.
void TextField::setLabel(Label label) {
    label_ = std::move(label);
    stage().labelMade.emit(*this);
}

Size TextField::textSize() const {
    return stage().graphics().measure(*this);
}

std::string TextField::linkAt(Point onStage) const {
    const int found = stage().graphics().textIndexAt(*this, fromStage(onStage));
    if (found < 0) return {};
    const auto index = static_cast<std::size_t>(found);
    for (const TextSpan& span : content_.spans) {
        // Spans are half-open: one from 3 to 7 covers index 6 but not 7. Where links overlap, the
        // first span wins.
        if (!span.link.empty() && index >= span.begin && index < span.end) return span.link;
    }
    return {};
}

void TextField::changed() {
    ++revision_;
    stage().changing(*this);
}

}  // namespace engine
