/*
 * Turns a line of text into an action on the headless game, and the outcome into a line of JSON.
 * The line is split into words, which run() takes one by one; it handles the clock, the queries
 * and the pictures itself and offers what is left to feedInput(). A standard exception thrown on
 * the way ends in answer() as a reply with "ok" false, so a bad command does not end the session.
 */
#include "puppet.h"

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "contact_sheet.h"
#include "engine/locate.h"

namespace puppet {
namespace {

using engine::Node;
using Json = nlohmann::ordered_json;

// Keeps three decimals, so 12.34567 becomes 12.346 and the noise of floating-point sums stays out
// of the answers.
double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Describes the node and, by recursion, the whole tree below it. The kind decides which cast is
// allowed, and so whether there is a "frame" or a "text".
Json describe(const Node& node) {
    const engine::Point origin = node.toStage();
    const engine::Rect bounds = node.bounds();
    Json json{{"name", node.name()},
              {"visible", node.visible()},
              {"alpha", rounded(node.alpha())},
              {"origin", {rounded(origin.x), rounded(origin.y)}},
              {"bounds", {rounded(bounds.x), rounded(bounds.y), rounded(bounds.width), rounded(bounds.height)}},
              {"rotation", rounded(node.rotation())},
              {"listens", Json::array()}};
    if (node.kind() == Node::Kind::Clip) json["frame"] = static_cast<const engine::Clip&>(node).frame();
    if (node.kind() == Node::Kind::Text) json["text"] = static_cast<const engine::TextField&>(node).text();
    // The names stand in the order of engine::Pointer, because the counter is cast to it. A change
    // in either order would report the wrong events.
    for (int event = 0; const char* name : {"press", "release", "click", "move", "over", "out"}) {
        if (node.listens(static_cast<engine::Pointer>(event++))) json["listens"].push_back(name);
    }
    // This key comes last for a reason: an ordered object keeps its members in a vector, so adding
    // another could leave the reference dangling.
    Json& children = json["children"] = Json::array();
    for (const auto& child : node.children()) children.push_back(describe(*child));
    return json;
}

}  // namespace

/// The words of a command. A missing or malformed one throws, before anything has been done.
class Puppet::Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // Skips blanks first, so spaces at the end of a line do not count as another word.
    bool more() { return !(stream_ >> std::ws).eof(); }

    std::string word() {
        std::string word;
        if (!(stream_ >> word)) throw std::invalid_argument("a word is missing");
        return word;
    }

    double number(double lowest = -1e6, double highest = 1e6) {
        const std::string text = word();
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // Something left over, as in "12px", is refused. The negated form also refuses NaN, for
        // which both comparisons are false.
        if (*end != '\0' || !(number >= lowest && number <= highest))
            throw std::invalid_argument("\"" + text + "\" is not a number in range");
        return number;
    }

    // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
    // would have no such order.
    engine::Point point() { return {number(), number()}; }

private:
    std::istringstream stream_;
};

// The members are built in the order of their declaration in the class, and each may use only
// those before it: the library needs the studio, and the app needs the library.
Puppet::Puppet(const shell::CommandLine& options)
    : studio_(options.install + "/assets"),
      library_(options.install + "/assets", studio_),
      app_(library_, options.install, options.settings, options.headless, options.seed),
      renderer_(studio_, options.width, options.height) {}

std::string Puppet::answer(const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Words words(line);
        // Commands with nothing to tell return null, which leaves the plain "ok" as it is.
        if (const Json more = run(words); more.is_object()) answer.update(more);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Bytes that are not valid UTF-8, perhaps quoted from the command in an error, are replaced.
    // Otherwise dump() would throw here, outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Queries return their object at once; commands that only do something fall through to the empty
// result at the end.
Json Puppet::run(Words& words) {
    const std::string command = words.word();
    Node& stage = app_.stage.root();
    if (command == "wait") {
        app_.stage.clock().advance(words.number(0, 1e9));
        return {{"frames", app_.stage.clock().frames()}};
    }
    if (command == "state") return state();
    if (command == "events") return {{"events", events()}};
    if (command == "hit") return {{"path", hit(words.point())}};
    if (command == "tree") return {{"tree", describe(words.more() ? engine::locate(stage, words.word()) : stage)}};

    if (command == "sync") {
        app_.device.http().waitUntilIdle(5000);
    } else if (command == "shot") {
        // The path is read before the drawing starts, so a missing one costs nothing.
        const std::string path = words.word();
        renderer_.draw(stage, render::Renderer::Quality::Sharp);
        if (!renderer_.writePng(path)) throw std::runtime_error("cannot write " + path);
    } else if (command == "sheet") {
        const std::string subject = words.word();
        const std::string path = words.word();
        // Without a third word each frame is pictured. The lower limit of 1 matters, as the step
        // becomes a divisor; a fraction is cut off, so 2.7 counts as 2.
        writeContactSheet(app_.stage, studio_, subject, path, words.more() ? static_cast<int>(words.number(1)) : 1);
    } else if (!feedInput(command, words)) {
        throw std::invalid_argument("unknown command \"" + command + "\"");
    }
    return {};
}

// Returns false, with no further word read, when the command is none of these; run() then reports
// it as unknown.
bool Puppet::feedInput(const std::string& command, Words& words) {
    engine::Input& input = app_.stage.input();
    device::HeadlessDevice& device = app_.device;
    if (command == "move") {
        // As the window: a button held as the game leaves keeps the mouse's moves coming, and they must not drag.
        const engine::Point point = words.point();
        if (device.active()) input.move(point);
    } else if (command == "press") {
        input.press(words.point());
    } else if (command == "release") {
        input.release(words.point());
    } else if (command == "tap") {
        // The point is found once, so the release lands where the press did even if the press
        // moved the node.
        const engine::Point point = engine::pointOn(engine::locate(app_.stage.root(), words.word()));
        input.press(point);
        input.release(point);
    } else if (command == "tilt") {
        device.setAcceleration({words.number(), words.number(), words.number()});
    } else if (command == "pinch") {
        device.zoom();
    } else if (command == "blow") {
        device.blow(static_cast<int>(words.number(0, 100)));
    } else if (command == "key") {
        pressKey(words.word());
    } else if (command == "background" || command == "foreground") {
        device.setActive(command == "foreground");
    } else {
        return false;
    }
    return true;
}

void Puppet::pressKey(const std::string& name) {
    using device::Key;
    // The first pair is spelled out to give the list its element type; the others convert to it.
    for (const auto& [known, key] : {std::pair{"back", Key::Back}, {"menu", Key::Menu}, {"search", Key::Search}}) {
        if (name == known) return app_.device.pressKey(key);
    }
    // The character functions are defined for the values of an unsigned char, and a plain char may
    // be negative. A letter goes to the device in upper case, so "a" and "A" are the same key.
    const auto letter = static_cast<unsigned char>(name[0]);
    if (name.size() != 1 || !std::isalpha(letter)) throw std::invalid_argument("unknown key \"" + name + "\"");
    app_.device.pressKey(Key::Other, static_cast<char>(std::toupper(letter)));
}

Json Puppet::state() {
    const std::string piece = app_.root.piece();
    // An empty piece is given as null rather than as an empty string.
    return {{"page", app_.root.label()},
            {"piece", piece.empty() ? Json() : Json(piece)},
            {"language", app_.root.language()}};
}

Json Puppet::events() {
    using Kind = device::Output::Kind;
    Json events = Json::array();
    for (const auto& [kind, name] : app_.device.takeOutputs()) {
        // The kind becomes the key, as in {"effect": name}. Quit carries no name and is dealt with
        // on the next line.
        const char* key = kind == Kind::Effect ? "effect" : kind == Kind::Music ? "music" : "open";
        events.push_back(kind == Kind::Quit ? Json{{"quit", true}} : Json{{key, name}});
    }
    return events;
}

Json Puppet::hit(engine::Point point) {
    Json path = Json::array();
    // Climbs from the picked node to the root and inserts at the front, so the path reads from the
    // outside in. Nodes without a name are left out: "lid" in an unnamed node in "pot" gives
    // ["pot", "lid"].
    for (const Node* node = &app_.stage.input().pick(point); node; node = node->parent()) {
        if (!node->name().empty()) path.insert(path.begin(), node->name());
    }
    return path;
}

}  // namespace puppet
