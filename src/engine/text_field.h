#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics.h"
#include "engine/node.h"

namespace engine {

enum class Align { Left, Centre, Right };

struct TextStyle {
    double size = 24;
    bool bold = true;
    Color color{0x5b3140};
    std::optional<Color> outline;
    /// The width of the outline's stroke, half of which shows; 0 stands for a fifth of the size.
    double outlineWidth = 0;
    Align align = Align::Centre;
    /// Centres the text in the box from top to bottom; otherwise it starts at the top.
    bool middle = true;
    /// Breaks lines at the box's width.
    bool wrap = false;
    /// A language tag such as "ja", which chooses among fonts that share characters.
    std::string language;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Bytes of a text that differ from the field's style.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double scale = 1;
    std::optional<Color> color;
    std::string link;
};

struct RichText {
    std::string text;
    std::vector<TextSpan> spans;
};

/// Reads paragraphs, headings, lists, line breaks, emphasis, font colours and links. Of any other element only
/// the text is kept, scripts and styles are dropped, and nothing is ever loaded.
RichText parseHtml(std::string_view html);

/// Asks for a field to be filled from the language documents.
struct Label {
    std::string key;
    int lines = 20;
    std::string caseMode = "caseUp";
};

/// Text in a box. Text that is too large for the box is drawn beyond it.
class TextField final : public Node {
public:
    TextField(Stage& stage, Rect box, TextStyle style = {});

    const std::string& text() const { return content_.text; }
    const std::vector<TextSpan>& spans() const { return content_.spans; }
    void setText(std::string text);
    void setRichText(RichText content);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    const Rect& box() const { return box_; }
    void setBox(const Rect& box);

    const Label& label() const { return label_; }
    /// Has the text engine fill the field, now and at every change of language.
    void setLabel(Label label);

    /// The laid-out text, in the field's own coordinates.
    Size textSize() const;
    /// The address of the link at a point of the stage, or an empty text.
    std::string linkAt(Point onStage) const;
    Rect ownBounds() const override { return box_; }
    /// Grows with every change of what is drawn.
    unsigned revision() const { return revision_; }

private:
    void changed();

    Rect box_;
    TextStyle style_;
    RichText content_;
    Label label_;
    unsigned revision_ = 0;
};

}  // namespace engine
