#pragma once

#include <optional>

#include "factory/visit.h"
#include "party/visit.h"
#include "recipes/choices.h"
#include "serving/rules/career.h"

namespace shell {

/// What outlives a page without being stored.
struct RunState {
    /// Title entries so far.
    int countPlay = 0;

    /// Which of the four recipes the cone recipe page plays.
    int coneRecipe = 1;
    recipes::Choices choices;
    /// Cleared for good once the cook recipe has found the microphone unusable.
    bool availPhone = true;

    factory::Visit factoryVisit;
    party::Visit partyVisit;

    /// Read from the progress store at the first visit to the serving game.
    std::optional<serving::Career> servingCareer;
};

}  // namespace shell
