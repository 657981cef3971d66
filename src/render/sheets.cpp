/*
 * Reads SVG sheets when they are first asked for, cuts each into one piece of markup per id, and
 * joins the pieces that a drawing needs. A full name such as "kit/creams#egg" is split at its "#":
 * the front picks the sheet, the rest the element in it. Cutting rewrites references to the ids
 * that the joined markup uses and notes their targets, so that a later walk over the notes can
 * gather pieces from several sheets. Cut sheets stay in a map, and the element pointers passed
 * around here point into it.
 */
#include "render/sheets.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <algorithm>
#include <filesystem>

#include "engine/document.h"
#include "engine/log.h"
#include "engine/xml.h"

namespace render {
namespace {

using engine::xmlText;

// Thrown while a sheet is being cut, this is caught and logged in `sheet`; thrown from `partsOf`,
// it reaches the caller.
[[noreturn]] void fail(const std::string& sheet, long line, const std::string& message) {
    throw engine::AssetError("art/" + sheet + ".svg:" + std::to_string(line) + ": " + message);
}

/// A value as it may stand between double quotes: the sheet's reader has turned its entities into what they stand for.
std::string escaped(const std::string& value) {
    const engine::Owned<xmlChar, [](xmlChar* text) { xmlFree(text); }> markup(
        xmlEncodeSpecialChars(nullptr, reinterpret_cast<const xmlChar*>(value.c_str())));
    return std::string(xmlText(markup.get()));
}

/// Writes each element that has an id as markup of its own, with its references turned into full names.
class Cutter {
public:
    Cutter(std::string name, Sheets::Sheet& sheet) : name_(std::move(name)), sheet_(sheet) {}

    // `outermost` stays true only below elements without an id. In a plain group that holds "a",
    // which itself holds "b", both get an entry but only "a" counts as outermost.
    void cutAll(const xmlNode* node, bool outermost) {
        for (; node; node = node->next) {
            if (node->type != XML_ELEMENT_NODE) continue;
            const std::string id(engine::xmlAttribute(*node, "id"));
            if (!id.empty()) cut(*node, id, outermost);
            cutAll(node->children, outermost && id.empty());
        }
    }

private:
    void cut(const xmlNode& node, const std::string& id, bool outermost) {
        const auto [entry, fresh] = sheet_.elements.try_emplace(id);
        if (!fresh) fail(name_, xmlGetLineNo(&node), "the id \"" + id + "\" stands twice");
        // The new id carries the sheet's name, so the same id in two sheets does not clash once
        // their pieces are joined.
        write(node, " id='" + Sheets::idOf(name_ + '#' + id) + "'", entry->second);
        entry->second.markup.shrink_to_fit();
        const std::string_view tag = xmlText(node.name);
        // Gradients, patterns and clip paths are there to be referred to, so they can be found by
        // name but are not listed as drawings.
        const bool paint = tag.ends_with("Gradient") || tag == "pattern" || tag == "clipPath";
        if (outermost && !paint) sheet_.outermost.push_back(name_ + '#' + id);
    }

    // Only the top element of a piece gets an id. Those inside lose theirs, since each has a piece
    // of its own and the id would otherwise stand twice in the joined markup. Text between
    // elements is dropped.
    void write(const xmlNode& node, const std::string& idAttribute, Sheets::Element& out) {
        out.markup.append("<").append(xmlText(node.name)).append(idAttribute);
        for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
            const std::string_view key = xmlText(attribute->name);
            if (key == "id" || !attribute->children) continue;
            const std::string value = resolved(key, std::string(xmlText(attribute->children->content)), node, out);
            out.markup.append(" ").append(key).append("=\"").append(escaped(value)).append("\"");
        }
        out.markup += '>';
        for (const xmlNode* child = node.children; child; child = child->next) {
            if (child->type == XML_ELEMENT_NODE) write(*child, "", out);
        }
        out.markup.append("</").append(xmlText(node.name)).append(">");
    }

    std::string resolved(std::string_view key, std::string value, const xmlNode& node, Sheets::Element& out) {
        if (key == "href") return refer(value, node, out);
        for (auto at = value.find("url("); at != std::string::npos; at = value.find("url(", at)) {
            // The search goes on behind the bracket, so a rewritten reference is not found again.
            // In the sheet "kit/creams", "url(#egg)" becomes "url(#kit.creams.egg)".
            at += 4;
            const std::size_t length = value.find(')', at) - at;
            value.replace(at, length, refer(value.substr(at, length), node, out));
        }
        return value;
    }

    /// "#egg" or "../kit/props.svg#egg".
    std::string refer(const std::string& address, const xmlNode& node, Sheets::Element& out) {
        const std::size_t hash = address.find('#');
        if (hash == std::string::npos) fail(name_, xmlGetLineNo(&node), "\"" + address + "\" names no id");
        std::filesystem::path sheet = name_;
        // The path is taken from the folder of the referring sheet: from "kit/creams",
        // "../kit/props.svg#egg" gives "kit/../kit/props.svg", then "kit/props", and the target
        // "kit/props#egg". With nothing before the "#" the sheet stays this one.
        if (hash > 0) sheet = (sheet.parent_path() / address.substr(0, hash)).lexically_normal().replace_extension();
        const std::string target = sheet.string() + address.substr(hash);
        // Each target is noted once per piece, with the line of the first element that refers to
        // it.
        if (std::ranges::count(out.references, target, &Sheets::Reference::target) == 0) {
            out.references.push_back({target, xmlGetLineNo(&node)});
        }
        return '#' + Sheets::idOf(target);
    }

    std::string name_;
    Sheets::Sheet& sheet_;
};

std::string sheetOf(std::string_view drawing) {
    return std::string(drawing.substr(0, drawing.find('#')));
}

}  // namespace

bool Sheets::has(std::string_view drawing) {
    // An unreadable sheet has no elements, so any id in it is accepted here rather than reported
    // as a broken reference. A sheet whose file does not exist still counts as readable, and its
    // names are refused.
    return find(drawing) != nullptr ||
           (drawing.find('#') != std::string_view::npos && !sheet(sheetOf(drawing)).readable);
}

std::vector<std::string> Sheets::partsOf(std::string_view drawing) {
    std::vector<std::string> needed{std::string(drawing)};
    // The list grows while it is walked, hence the index in place of iterators. A name goes in
    // only once, so drawings that refer to each other in a circle still come to an end.
    for (std::size_t i = 0; i < needed.size(); ++i) {
        const Element* part = find(needed[i]);
        if (!part) continue;
        for (const Reference& reference : part->references) {
            if (!has(reference.target))
                fail(sheetOf(needed[i]), reference.line, "no drawing \"" + reference.target + "\"");
            if (std::ranges::count(needed, reference.target) == 0) needed.push_back(reference.target);
        }
    }
    return needed;
}

std::string Sheets::definitions(std::string_view drawing) {
    std::string markup;
    for (const std::string& name : partsOf(drawing)) {
        if (const Element* part = find(name)) markup += part->markup;
    }
    return markup;
}

std::string Sheets::idOf(std::string_view drawing) {
    std::string id(drawing);
    // Must stay the one way to make ids, since both the pieces and the references to them are
    // written with it.
    std::ranges::replace_if(
        id, [](char c) { return c == '/' || c == '#'; }, '.');
    return id;
}

std::vector<std::string> Sheets::drawingsOf(const std::string& name) {
    return sheet(name).outermost;
}

std::vector<std::string> Sheets::names() const {
    std::vector<std::string> all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
        if (entry.path().extension() == ".svg")
            all.push_back(entry.path().lexically_relative(folder_).replace_extension().string());
    }
    // The file system lists files in no fixed order.
    std::ranges::sort(all);
    return all;
}

const Sheets::Sheet& Sheets::sheet(const std::string& name) {
    // Failures and missing files are stored too, so a sheet is read, and its error logged, only
    // once.
    if (const auto known = sheets_.find(name); known != sheets_.end()) return known->second;
    Sheet cut;
    const std::string path = folder_ + '/' + name + ".svg";
    if (std::filesystem::exists(path)) {
        try {
            const engine::XmlDocument document(
                xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOBLANKS));
            if (!document) {
                const xmlError* error = xmlGetLastError();
                // The reader ends its message with a line break.
                const std::string_view message = error ? error->message : "unreadable";
                fail(name, error ? error->line : 0, std::string(message.substr(0, message.find_last_not_of('\n') + 1)));
            }
            // The root element itself is not cut, only what is inside it.
            Cutter(name, cut).cutAll(xmlDocGetRootElement(document.get())->children, true);
        } catch (const engine::AssetError& error) {
            // As a drawing that cannot be read, its drawings show as nothing, and end no game.
            engine::debugLine(fmt::format("{}, and its drawings show as nothing", error.what()));
            // Drops whatever was cut before the error, so a sheet is there whole or not at all.
            cut = Sheet{.readable = false};
        }
    }
    // Entries of a map do not move when others are added, so references to this sheet hold while
    // further ones are read.
    return sheets_[name] = std::move(cut);
}

const Sheets::Element* Sheets::find(std::string_view drawing) {
    const std::size_t hash = drawing.find('#');
    if (hash == std::string_view::npos) return nullptr;
    const auto& elements = sheet(sheetOf(drawing)).elements;
    const auto found = elements.find(drawing.substr(hash + 1));
    return found == elements.end() ? nullptr : &found->second;
}

}  // namespace render
