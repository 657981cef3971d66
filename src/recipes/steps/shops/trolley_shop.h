#pragma once

#include "recipes/steps/shops/shop.h"

namespace recipes {

/// A drive to the shop, and then a list of one page. One pick is handled at a time, and flies into the trolley.
class TrolleyShop : public Shop {
public:
    struct Data {
        std::string_view clip;
        ListPages list;
        /// For each entry, where in the store its product lands.
        std::vector<engine::Point> spots;
        Products wanted;
        Products neverWanted;
    };

    TrolleyShop(StepHost& host, const Data& data);

private:
    void pickRight(engine::Node& product, const ShoppingList::Entry& entry) override;
    void pickWrong(engine::Node& product) override;
    void drive();
    void enter();
    void land(engine::Node& product, int entry);
    std::vector<engine::Node*> entries() const;

    const Data& data_;
};

}  // namespace recipes
