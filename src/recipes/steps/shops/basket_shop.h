#pragma once

#include "recipes/steps/shops/cone_shop.h"

namespace recipes {

/// A shop of open shelves, whose products are gathered in a basket or in crates and then scanned.
class BasketShop : public ConeShop {
public:
    /// `Basket`: the products and the `bucket` lie in `store`. `Crates`: the products lie on the step, beside one
    /// crate `itemN` for each entry.
    enum class Gather { Basket, Crates };
    /// The checkout is the step's second frame, or a corner of the store into which the view zooms.
    enum class Way { NextFrame, Zoom };

    struct Data {
        std::string_view clip;
        int products;
        ListPages list;
        Gather gather = Gather::Basket;
        Way toCheckout = Way::NextFrame;
        Jitter::Centre jitter = Jitter::Centre::WhereItStands;
    };

    BasketShop(StepHost& host, const Data& data);

private:
    void stock() override;
    void deliver(engine::Node& product, const ShoppingList::Entry& entry) override;
    void leaveShelves() override;
    void turnToCheckout();
    void zoomToCheckout();
    engine::Node& shelves() const;

    const Data& data_;
};

}  // namespace recipes
