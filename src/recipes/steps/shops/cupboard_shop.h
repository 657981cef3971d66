#pragma once

#include "recipes/steps/shops/shop.h"

namespace recipes {

/// Shelves below a row of cupboards. One pick is handled at a time, and flies onto its entry of the list.
class CupboardShop : public Shop {
public:
    struct Cupboard {
        std::string_view name;
        std::string_view opener;
        std::string_view closer;
        std::vector<std::string_view> products;
    };

    struct Data {
        std::string_view clip;
        ListPages list;
        std::vector<Cupboard> cupboards;
        Products wanted;
        Products neverWanted;
        /// The entries whose products do not take on the size of the list's pictures as they fly.
        std::set<int> keepTheirSize;
        /// How long it takes until the list starts to open.
        double introMs = 0;
        bool introHidesButtons = true;
    };

    CupboardShop(StepHost& host, const Data& data);

private:
    void pickRight(engine::Node& product, const ShoppingList::Entry& entry) override;
    void pickWrong(engine::Node& product) override;
    void armDoor(const Cupboard& cupboard);
    /// What flies to the entry. Where the store has a picture `thingN` for entry N, that takes the product's place,
    /// so that it passes in front of all cupboards.
    engine::Node& flyerOf(engine::Node& product, int entry);
    void land(engine::Node& product, engine::Node& entry);
    void openPage();
    void turnPage();
    std::vector<engine::Node*> page() const;

    const Data& data_;
    engine::Node& store_;
    double openWidth_;
};

}  // namespace recipes
