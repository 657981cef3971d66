#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"
#include "party/rules/levels.h"

namespace party {

/// The instance names that belong to a kind.
struct KindNames {
    /// What its choice buttons' names begin with.
    std::string_view itemName;
    /// Its layer, on the cone and in the target picture.
    std::string_view changeName;
};

constexpr KindNames namesOf(Kind kind) {
    constexpr KindNames names[] = {
        {.itemName = "icing", .changeName = "icing_mc"},
        {.itemName = "top", .changeName = "topping_mc"},
        {.itemName = "nuts", .changeName = "nuts_mc"},
        {.itemName = "wrap", .changeName = "wrap_mc"},
    };
    return names[numberOf(kind) - 1];
}

inline std::string kindButtonName(Kind kind) {
    return engine::numbered("item", numberOf(kind));
}

}  // namespace party
