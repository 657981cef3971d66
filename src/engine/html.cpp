/*
 * Turns HTML into plain text with style spans over byte ranges of that text. libxml builds a tree
 * that tolerates broken markup, and the reader walks it depth first, adding words, line breaks and
 * bullets to one growing string. A span's begin and end are the string's size before and after the
 * element's children are read, so text must only be appended while the walk runs.
 */
#include <libxml/HTMLparser.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "engine/document.h"
#include "engine/text_field.h"
#include "engine/xml.h"

namespace engine {
namespace {

bool oneOf(std::string_view tag, std::initializer_list<std::string_view> tags) {
    return std::ranges::find(tags, tag) != tags.end();
}

class HtmlReader {
public:
    void readAll(const xmlNode* node) {
        for (; node; node = node->next) {
            if (node->type == XML_TEXT_NODE) appendWords(xmlText(node->content));
            if (node->type == XML_ELEMENT_NODE) readElement(*node);
        }
    }

    RichText finish() {
        // For a text of nothing but blanks, the search gives `npos`, and adding 1 wraps to 0, so
        // everything is erased.
        result_.text.erase(result_.text.find_last_not_of(" \n") + 1);
        return std::move(result_);
    }

private:
    void readElement(const xmlNode& element) {
        const std::string_view tag = xmlText(element.name);
        if (oneOf(tag, {"head", "script", "style"})) return;
        const bool heading = oneOf(tag, {"h1", "h2", "h3", "h4"});
        // The number of line breaks that must stand before and after the element: two leave a
        // blank line, one only starts a new line.
        const int breaks = heading || oneOf(tag, {"p", "ul", "ol"}) ? 2 : oneOf(tag, {"div", "li", "tr"}) ? 1 : 0;
        endLines(breaks);
        if (tag == "br") result_.text += '\n';
        if (tag == "li") result_.text += "• ";

        TextSpan span{.begin = result_.text.size(),
                      .bold = heading || oneOf(tag, {"b", "strong"}),
                      .italic = oneOf(tag, {"i", "em"}),
                      .underline = oneOf(tag, {"u", "a"}),
                      .scale = heading ? 1.25 : 1,
                      .color = parseColor(xmlAttribute(element, "color")),
                      .link = std::string(tag == "a" ? xmlAttribute(element, "href") : "")};
        readAll(element.children);
        span.end = result_.text.size();
        // An inner element is finished first, so its span comes before that of the element around
        // it. Links need no test of their own, since `a` is underlined.
        if (span.bold || span.italic || span.underline || span.color) result_.spans.push_back(std::move(span));
        endLines(breaks);
    }

    void appendWords(std::string_view words) {
        std::string& text = result_.text;
        for (const char byte : words) {
            if (!std::isspace(static_cast<unsigned char>(byte))) {
                // Runs of whitespace shrink to one space, also across element borders, because the
                // test looks at the text gathered so far.
                text += byte;
            } else if (!text.empty() && text.back() != ' ' && text.back() != '\n') {
                text += ' ';
            }
        }
    }

    void endLines(int count) {
        std::string& text = result_.text;
        // No breaks at the very start. Elsewhere only the missing ones are added, so the end of
        // one paragraph and the start of the next share the same two.
        if (text.empty()) return;
        const std::string breaks(static_cast<std::size_t>(count), '\n');
        while (!text.ends_with(breaks)) text += '\n';
    }

    RichText result_;
};

}  // namespace

RichText parseHtml(std::string_view html) {
    constexpr int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    const XmlDocument document(htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", options));
    HtmlReader reader;
    if (document) reader.readAll(document->children);
    return reader.finish();
}

}  // namespace engine
