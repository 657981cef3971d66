#pragma once

#include "shell/page.h"
#include "shell/sequencer.h"

namespace shell {

enum class RecipeFamily { Cone, Brownie, Cupcake };

/// The page of a recipe that goes step by step.
class RecipePage final : public Page {
public:
    RecipePage(Recipe& root, RecipeFamily family);

    std::string piece() const override { return sequencer_.piece(); }

private:
    Sequencer sequencer_;
};

}  // namespace shell
