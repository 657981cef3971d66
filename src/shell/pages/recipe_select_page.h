#pragma once

#include "shell/page.h"

namespace shell {

/// The seven recipes. A locked cone recipe opens for good once a rewarded video has been watched.
class RecipeSelectPage final : public Page {
public:
    explicit RecipeSelectPage(Recipe& root);

private:
    void askForConeRecipe(int recipe);
    void startConeRecipe(int recipe);
    void start(std::string_view label);
};

}  // namespace shell
