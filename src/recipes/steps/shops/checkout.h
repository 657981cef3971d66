#pragma once

#include "engine/clip.h"
#include "engine/scope.h"

namespace recipes {

/// The scanner at the end of a cone recipe's shop: one press and one scan for each product.
class Checkout {
public:
    struct Parts {
        /// Holds the scan clip `sc`, the product `item` and the `bag`.
        engine::Node& scanner;
        engine::Node& hand;
        engine::Node& blocker;
        /// With a basket, a press on it lifts the next product onto the scanner. Without, the products come
        /// along the belt and the scanner itself is pressed.
        engine::Node* basket = nullptr;
    };

    /// Offers the first scan at once.
    Checkout(engine::Scope& scope, const Parts& parts, int scans, engine::Action done);

private:
    void pack();
    void offerScan();
    void scan();
    void bringProduct(int frame, engine::Point from);

    engine::Scope& scope_;
    Parts parts_;
    engine::Clip& scan_;
    engine::Clip& product_;
    engine::Point glass_;
    int scans_;
    int started_ = 0;
    engine::Action done_;
};

}  // namespace recipes
