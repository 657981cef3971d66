/*
 * Lays a text out once on a 100-point probe and remembers its size per point, so a caller only
 * multiplies by the size it tries. Both public ways in share one lookup and differ just in how the
 * probe is measured when the text is new.
 */
#include "text/ruler.h"

#include "engine/graphics.h"
#include "engine/stage.h"

namespace text {
namespace {

constexpr double probeSize = 100;
/// Texts from a server must not make the memory grow without end.
constexpr std::size_t mostKnown = 2000;

}  // namespace

Ruler::Ruler(engine::Stage& stage) : probe_(stage, {}, {.size = probeSize}) {}

void Ruler::setLanguage(std::string_view tag) {
    probe_.setStyle({.size = probeSize, .bold = true, .language = std::string(tag)});
    known_.clear();
}

engine::Size Ruler::measure(const std::string& text) {
    return measure(text, [this] { return probe_.textSize(); });
}

void Ruler::prepare(const std::string& text) {
    measure(text, [this] { return probe_.stage().graphics().measureInPassing(probe_); });
}

engine::Size Ruler::measure(const std::string& text, const std::function<engine::Size()>& measureProbe) {
    if (const auto found = known_.find(text); found != known_.end()) return found->second;
    if (known_.size() >= mostKnown) known_.clear();
    probe_.setText(text);
    const engine::Size size = measureProbe();
    // A text 250 wide on the probe is kept as 2.5, which makes 30 at 12 points.
    return known_[text] = {size.width / probeSize, size.height / probeSize};
}

}  // namespace text
