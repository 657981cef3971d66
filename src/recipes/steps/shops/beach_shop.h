#pragma once

#include "recipes/steps/shops/cone_shop.h"
#include "recipes/steps/shops/cow_dispenser.h"

namespace recipes {

/// A store of two views, with a turning stand, a cow that gives milk and a cupboard. The player pays before the
/// checkout.
class BeachShop : public ConeShop {
public:
    /// Products that sit inside a machine: a picture on the step flies to the list in their place.
    struct Stowed {
        Products products;
        std::string_view proxy;
        engine::Point from;
    };

    /// Products that fly themselves, to a point of the store.
    struct Shelved {
        Products products;
        engine::Point to;
        bool stopsGlowing = false;
    };

    struct Data {
        std::string_view clip;
        ListPages list;
        /// The products on the two faces of the turning stand.
        std::array<Products, 2> faces;
        std::vector<Stowed> stowed;
        std::vector<Shelved> shelved;
        Products neverWanted;
        /// The product that the hint hand shows in the second view, while it is wanted.
        int hinted;
        int scans;
    };

    BeachShop(StepHost& host, const Data& data);

private:
    void stock() override;
    void deliver(engine::Node& product, const ShoppingList::Entry& entry) override;
    void leaveShelves() override;
    void flyProxy(engine::Node& product, const Stowed& stowed, int row);
    void flyItself(engine::Node& product, const Shelved& shelved, int row);
    void offerFace();
    void turnStand();
    void openCupboard();
    void scrollAway();
    void scrollHome();
    void hintInSecondView();
    void pay();

    const Data& data_;
    /// Leaves with the step's first frame, and so does all that hangs on it.
    engine::Node& store_;
    CowDispenser cow_;
    engine::Scope turning_;
    /// The listeners of the stand's products, which are made anew at every turn.
    engine::Scope face_;
    /// The two views of the shelves, their arrows and the coin that goes with them: all of the first frame.
    engine::Scope shelves_;
};

}  // namespace recipes
