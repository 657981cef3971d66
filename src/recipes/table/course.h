#pragma once

#include <memory>

#include "recipes/step.h"
#include "recipes/table/table_host.h"

namespace recipes::table {

/// What comes between a step's end and the next step.
enum class Interlude {
    None,
    AdScreen,
    /// The occasion is counted once more before the screen counts it.
    AdScreenCountedTwice,
};

struct Course {
    std::string_view piece;
    std::unique_ptr<Step> (*make)(TableHost&);
    Interlude interlude = Interlude::AdScreen;
    bool needsMicrophone = false;
};

inline constexpr int lastStep = 13;

/// Step `number` of the cook recipe, counted from 1.
const Course& course(int number);

}  // namespace recipes::table
