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
/// shadow, which is hidden from the pick-up until it is home again. A press that the game's leaving cuts off drops
/// what was picked up as a miss: the owner hears the release with the thing far from every target.
class Carrier {
public:
    static constexpr double flightMs = 1000;

    explicit Carrier(engine::Scope& owner) : offers_(owner), grip_(owner), flights_(owner) {}

    /// Arms `item` for one press. Several may be on offer; the press on one withdraws them all.
    void offer(engine::Node& item, Glow glow, engine::Action pressed);
    void withdrawOffers() { offers_.clear(); }

    /// Takes the item's place as its home, and carries it.
    void pickUp(engine::Node& item, engine::Action released);
    /// Shows the item on the pointer, above its siblings, and reports every release over it. Its home stays.
    void carry(engine::Node& item, engine::Action released);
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
    /// Reports a cut-off release of what was picked up, and then puts it back where it was.
    void dropAsMiss(const engine::Action& released);

    engine::Scope offers_;
    engine::Scope grip_;
    engine::Scope flights_;
    engine::Task drag_;
    engine::Handle<> item_;
    engine::Handle<> pickedUp_;
    engine::Point home_;
    /// Where the thing was when the game's leaving cut its drag off, while the owner hears of it.
    std::optional<engine::Point> cutOffAt_;
};

void glowOnHover(engine::Scope& scope, engine::Node& item);
void showShadow(engine::Node& item, bool shown);

/// The first free target that overlaps takes the drop: the lowest number from 1 to `count` for which the child of
/// `holder` named `prefix` and that number is `free` and overlaps `item`. A target with a child `dropArea` is tested
/// by that. Gives 0 when there is none.
int firstFreeTarget(const engine::Node& item, const engine::Node& holder, std::string_view prefix, int count,
                    const std::function<bool(int number)>& free, std::string_view dropArea = "hit");

}  // namespace play
