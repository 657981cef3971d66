/*
 * Finds the play for a game piece by its name. One table pairs each play function with the pieces
 * it can finish, as many steps of different recipes work alike, and `playOf` searches it row by
 * row. A piece has to stand in the table before its step can be played, and a new one that works
 * like an old one needs just its name in that row.
 */
#include "recipes/plays.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace recipes {
namespace {

// The names are views of string literals, which live as long as the program.
struct Row {
    Play play;
    std::vector<std::string_view> pieces;
};

// Built anew for each call.
std::vector<Row> rows() {
    return {
        {playShop,
         {"conenew1.level1", "conenew2.level1", "conenew3.level1", "conenew4.level1", "Brownie.level1",
          "Cupcake.level1"}},

        {playBowl, {"conenew1.level2",  "conenew1.level3",  "conenew1.level4",  "conenew1.level5",  "conenew1.level6",
                    "conenew1.level11", "conenew1.level12", "conenew1.level13", "conenew1.level14", "conenew1.level15",
                    "conenew2.level2",  "conenew2.level3",  "conenew2.level4",  "conenew3.level2",  "conenew3.level3",
                    "conenew3.level9",  "conenew4.level2",  "conenew4.level3",  "conenew4.level5",  "Brownie.level2",
                    "Cupcake.level2"}},

        {playBouncingTray, {"conenew1.level7", "conenew2.level5", "Brownie.level4"}},
        {playScoopFill, {"conenew1.level8", "conenew4.level6", "Brownie.level5", "Cupcake.level3"}},
        {playHoldFill, {"conenew1.level9", "conenew4.level8"}},
        {playTrayOven,
         {"conenew1.level10", "conenew2.level7", "conenew3.level5", "conenew4.level7", "Brownie.level6",
          "Cupcake.level4"}},
        {playPanOven, {"conenew3.level7"}},

        {playScoopAndPipe, {"conenew2.level6"}},
        {playRub, {"conenew2.level8", "conenew2.level10", "conenew3.level4"}},
        {playRepeatDrop, {"conenew2.level9", "conenew2.level11"}},
        {playTransfer, {"conenew2.level12"}},
        {playDropAndTap, {"conenew3.level6", "conenew3.level8"}},
        {playChop, {"conenew4.level4"}},
        {playGarnish, {"conenew4.level9"}},
        {playPressAndCut, {"Brownie.level3"}},

        {playCreamMachine, {"conenew1.level16", "conenew2.level13", "Brownie.level7", "Cupcake.level5"}},
        {playTopping, {"Brownie.level8"}},
        {playDispenser, {"conenew4.level10"}},
        {playDecorate,
         {"conenew1.level17", "conenew2.level14", "conenew3.level10", "Brownie.level9", "Cupcake.level6"}},
        {playTrain, {"conenew4.level11"}},
    };
}

}  // namespace

// The first row that holds the piece decides, so a name entered twice would get the earlier play.
// The match is exact, including upper and lower case. The result is a plain function pointer and
// stays good after the table is gone.
Play playOf(std::string_view piece) {
    for (const Row& row : rows()) {
        if (std::ranges::find(row.pieces, piece) != row.pieces.end()) return row.play;
    }
    throw std::logic_error("no play for " + std::string(piece));
}

}  // namespace recipes
