#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/node.h"
#include "engine/scope.h"

namespace play {

enum class Glow {
    None,
    OnHover,
    /// From the first hover until the press.
    Lingers,
};

/// The player's hand: it offers things, carries one at a time, and sends it home. A release that the owner does not
/// answer with `letGo` or `sendHome` leaves the thing on the pointer. A child named "sh" or "shadow…" is the thing's
/// shadow, which is hidden from the pick-up until it is home again. Releases that the stage hears count as `liftOf`
/// tells: a miss is heard by the owner with the thing far from every target.
class Carrier {
public:
    static constexpr double flightMs = 1000;

    /// Where the finger must be lifted to end a carry.
    enum class Over {
        It,
        /// Anywhere on the stage, as `liftOf` tells.
        Anywhere,
    };

    explicit Carrier(engine::Scope& owner) : offers_(owner), grip_(owner), flights_(owner) {}

    /// Arms `item` for one press. Several may be on offer; the press on one withdraws them all.
    void offer(engine::Node& item, Glow glow, engine::Action pressed);
    void withdrawOffers() { offers_.clear(); }

    /// Takes the item's place as its home, and carries it.
    void pickUp(engine::Node& item, engine::Action released, Over over = Over::It);
    /// Shows the item on the pointer, above its siblings, and reports every release over it, or anywhere. Its home
    /// stays.
    void carry(engine::Node& item, engine::Action released, Over over = Over::It);
    /// The item stays where it is.
    void letGo();
    /// Lets go of the item, and hides it.
    void putAway();
    /// Lets go of the item, and removes it.
    void discard();
    /// Shows the item that was carried last upright at `place`, above its siblings.
    void showAgainAt(engine::Point place);
    /// Lets go of the item that was carried last, and flies it to where it was picked up.
    void sendHome(engine::Action arrived = {}, double ms = flightMs);

    bool carrying() const { return drag_.active(); }
    engine::Point home() const { return home_; }

private:
    /// Reports a release as a miss, and then puts the thing back where it was.
    void dropAsMiss(const engine::Action& released);

    engine::Scope offers_;
    engine::Scope grip_;
    engine::Scope flights_;
    engine::Task drag_;
    engine::Handle<> item_;
    engine::Point home_;
    /// Where the thing was when its carry ended as a miss, while the owner hears of it.
    std::optional<engine::Point> cutOffAt_;
};

/// What a release that the whole stage hears does to the carry of `item`.
enum class Lift {
    /// It ends a press that a layer over the game took, as a dialog does: what is carried stays as it is.
    Unheard,
    /// The game's leaving cut it off, or the finger was lifted over a layer above the game.
    Miss,
    /// Any other, which the owner judges by where the thing is.
    Drop,
};
Lift liftOf(const engine::PointerEvent& release, const engine::Node& item);
/// Hears on the whole stage the release that ends the carry of `item`, a miss with the item far from every target.
engine::Task onLift(engine::Scope& scope, engine::Node& item, engine::Action lifted, int priority = 0);

void glowOnHover(engine::Scope& scope, engine::Node& item);
void showShadow(engine::Node& item, bool shown);

/// The first free target that overlaps takes the drop: the lowest number from 1 to `count` for which the child of
/// `holder` named `prefix` and that number is `free` and overlaps `item`. A target with a child `dropArea` is tested
/// by that. Gives 0 when there is none.
int firstFreeTarget(const engine::Node& item, const engine::Node& holder, std::string_view prefix, int count,
                    const std::function<bool(int number)>& free, std::string_view dropArea = "hit");

}  // namespace play
