#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/graphics.h"

namespace text {

/// The room that a text is to fit into.
struct Room {
    engine::Size box;
    int lines = 1;
    /// The first size tried, in points.
    int size = 24;
    /// Texts count as this much wider than they are.
    double widthFactor = 1;
};

struct Fitted {
    std::string text;
    int size = 0;
};

/// The extent of a text at a size of one point.
using Measure = std::function<engine::Size(const std::string&)>;

/// Finds the largest whole size at which a text, broken at blanks only, keeps to the line limit and leaves a
/// margin in the box. A text that fits at no size stays unbroken, at the smallest size tried.
Fitted fitText(const std::string& text, const Room& room, const Measure& measure);

}  // namespace text
