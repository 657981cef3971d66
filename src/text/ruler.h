#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/text_field.h"

namespace text {

/// Measures bold texts. Type scales evenly, so each text is laid out once, whatever sizes are tried for it.
class Ruler {
public:
    explicit Ruler(engine::Stage& stage);

    /// The language chooses among fonts, so earlier measures are forgotten.
    void setLanguage(std::string_view tag);
    /// At a size of one point.
    engine::Size measure(const std::string& text);
    /// Measures a text ahead of its screen, with fonts that are let go of when the fonts are next released.
    void prepare(const std::string& text);

private:
    engine::Size measure(const std::string& text, const std::function<engine::Size()>& measureProbe);

    engine::TextField probe_;
    std::map<std::string, engine::Size> known_;
};

}  // namespace text
