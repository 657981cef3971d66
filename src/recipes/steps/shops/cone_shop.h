#pragma once

#include "recipes/steps/shops/checkout.h"
#include "recipes/steps/shops/shop.h"

namespace recipes {

/// The course of the cone recipes' shops: the list `panel` pops in page by page, several picks may be in flight at
/// once, and the step ends at the checkout.
class ConeShop : public Shop {
protected:
    ConeShop(StepHost& host, std::string_view clip, const ListPages& list, Jitter::Centre jitter);

    /// Offers the shelves' products, at the start of every page.
    virtual void stock() = 0;
    /// Sends a rightly picked product on its way; whoever lands it calls `tick`.
    virtual void deliver(engine::Node& product, const ShoppingList::Entry& entry) = 0;
    /// The last product has landed, and the step blocker is up.
    virtual void leaveShelves() = 0;

    /// Brings in `node` together with the list.
    void fadeInWithList(engine::Node& node);
    engine::Node& listEntry(int row) const;
    void tick(int row);
    /// The checkout with a belt, whose parts lie on the step itself.
    void openCheckout(int scans);
    void openCheckout(const Checkout::Parts& parts, int scans);

private:
    void pickRight(engine::Node& product, const ShoppingList::Entry& entry) final;
    void pickWrong(engine::Node& product) final { refuse(product); }
    void collapsePage();
    void openPage();
    void turnPage();
    std::vector<engine::Node*> rows() const;

    double entryScale_;
    std::optional<Checkout> checkout_;
};

}  // namespace recipes
