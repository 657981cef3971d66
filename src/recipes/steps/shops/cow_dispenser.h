#pragma once

#include <functional>

#include "engine/clip.h"
#include "engine/scope.h"
#include "recipes/steps/shops/shopping_list.h"

namespace recipes {

/// A machine that takes a coin and then a pat on the head, and gives one product for each page of the list.
class CowDispenser {
public:
    /// `served` is handed the product when it appears in the cup.
    CowDispenser(engine::Scope& scope, engine::Node& cow, engine::Node& coin, const ShoppingList& list,
                 std::function<void(engine::Node&)> served);

    void emptyCup() { cow_.clip("cup1").gotoAndStop(1); }

private:
    bool canServe() const;
    void takeCoin();
    void pat();
    void serve();

    engine::Scope& scope_;
    engine::Node& cow_;
    engine::Clip& head_;
    engine::Node& coin_;
    const ShoppingList& list_;
    std::function<void(engine::Node&)> served_;
    int uses_ = 0;
};

}  // namespace recipes
