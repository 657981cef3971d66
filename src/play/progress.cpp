/*
 * Stores a lock per cone recipe from 2 to 4, while recipe 1 is answered without the store.
 */
#include "play/progress.h"

#include <fmt/core.h>

namespace play {
namespace {

constexpr int shut = 1;
constexpr int open = 2;

// Recipe 3 gives "recipe3loc3".
std::string lockKey(int coneRecipe) {
    return fmt::format("recipe{0}loc{0}", coneRecipe);
}

}  // namespace

bool Progress::unlocked(int coneRecipe) const {
    return coneRecipe == 1 || store_.integer(lockKey(coneRecipe), shut, open) == open;
}

void Progress::unlock(int coneRecipe) {
    // Open locks are written back open, so unlock(3) after unlock(2) leaves both open.
    for (const int recipe : {2, 3, 4})
        store_.setInteger(lockKey(recipe), recipe == coneRecipe || unlocked(recipe) ? open : shut);
    store_.flush();
}

}  // namespace play
