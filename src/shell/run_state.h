#pragma once

#include "factory/visit.h"
#include "recipes/choices.h"

namespace shell {

/// What outlives a page without being stored.
struct RunState {
    /// Title entries so far.
    int countPlay = 0;

    /// Which of the four recipes the cone recipe page plays.
    int coneRecipe = 1;
    recipes::Choices choices;

    factory::Visit factoryVisit;
};

}  // namespace shell
