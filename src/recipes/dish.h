#pragma once

#include <string>
#include <vector>

#include "recipes/step.h"

namespace recipes {

/// A recipe that goes step by step.
struct Dish {
    /// With a step's number it makes the name of that game piece: "conenew1.level" and 2.
    std::string_view piecePrefix;
    std::vector<StepMaker> steps;
    /// The first step needs the bottom of the stage, so the page's buttons go to the top.
    bool opensWithButtonsOnTop = false;
};

Dish cone1();
Dish cone2();
Dish cone3();
Dish cone4();
Dish brownie();
Dish cupcake();

}  // namespace recipes
