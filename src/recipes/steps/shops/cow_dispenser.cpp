/*
 * Arms a coin and a cow's head so that presses on them lead, in turn, to a product in the cup. A
 * coin press makes the head listen, a pat on the head counts a use and starts its animation, and
 * the head's "milked" call shows the serving for that use.
 */
#include "recipes/steps/shops/cow_dispenser.h"

namespace recipes {
namespace {

struct Serving {
    int cupFrame;
    std::string_view product;
    /// The picture on the machine that promised it.
    std::string_view marker;
};

constexpr std::array servings{
    Serving{.cupFrame = 2, .product = "it13", .marker = "c1"},
    Serving{.cupFrame = 4, .product = "it41", .marker = "c3"},
};

}  // namespace

CowDispenser::CowDispenser(engine::Scope& scope, engine::Node& cow, engine::Node& coin, const ShoppingList& list,
                           std::function<void(engine::Node&)> served)
    : scope_(scope), cow_(cow), head_(cow.clip("head")), coin_(coin), list_(list), served_(std::move(served)) {
    scope_.onPress(coin_, [this] { takeCoin(); });
    scope_.onCall(head_, "milked", [this] { serve(); });
}

bool CowDispenser::canServe() const {
    // One serving per page: on page 1 a count of 0 passes, and a count of 1 fails until page 2
    // opens.
    return cow_.clip("cup1").frame() == 1 && uses_ < list_.page();
}

void CowDispenser::takeCoin() {
    if (!head_.listens(engine::Pointer::Press)) cow_.clip("slot").play();
    head_.setHandCursor(true);
    scope_.onPress(head_, [this] { pat(); });
    if (canServe()) head_.child("hand_mc1").show();
}

void CowDispenser::pat() {
    // A coin that came too early stays in the machine.
    if (!canServe()) return;
    head_.child("hand_mc1").hide();
    head_.setHandCursor(false);
    scope_.off(head_, engine::Pointer::Press);
    coin_.clip("coin").nextFrame();
    // Counted before the head plays, because serve() reads servings[uses_ - 1]: the first pat
    // gives index 0 and cup frame 2. The coin goes with the second pat, as there is no third
    // serving.
    if (++uses_ == std::ssize(servings)) coin_.hide();
    head_.gotoAndPlay(2);
}

void CowDispenser::serve() {
    const Serving& serving = servings[uses_ - 1];
    engine::Clip& cup = cow_.clip("cup1");
    cup.gotoAndStop(serving.cupFrame);
    cow_.child(serving.marker).hide();
    served_(cup.child(serving.product));
}

}  // namespace recipes
