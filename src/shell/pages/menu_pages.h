/*
 * Declares four menu pages that keep no state of their own: each constructor does the wiring, and
 * the inherited scope holds it.
 */
#pragma once

#include "shell/page.h"

namespace shell {

class PreloaderPage final : public Page {
public:
    explicit PreloaderPage(Recipe& root);
};

class TitlePage final : public Page {
public:
    explicit TitlePage(Recipe& root);
};

class ModeSelectPage final : public Page {
public:
    explicit ModeSelectPage(Recipe& root);
};

class RecipeSelectPage final : public Page {
public:
    explicit RecipeSelectPage(Recipe& root);
};

}  // namespace shell
