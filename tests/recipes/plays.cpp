#include "recipes/plays.h"

#include <algorithm>
#include <vector>

namespace recipes {
namespace {

struct Row {
    Play play;
    std::vector<std::string_view> pieces;
};

std::vector<Row> rows() {
    return {
        // Shopping.

        // Bowls.

        // Trays, fills and ovens.

        // Work by hand.

        // Creams and decorating.
    };
}

}  // namespace

Play playOf(std::string_view piece) {
    for (const Row& row : rows()) {
        if (std::ranges::find(row.pieces, piece) != row.pieces.end()) return row.play;
    }
    return nullptr;
}

}  // namespace recipes
