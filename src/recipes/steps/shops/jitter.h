#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/scope.h"

namespace recipes {

/// Shakes wrongly picked products, less with every frame.
class Jitter {
public:
    /// What a product that is picked again in the middle of its shaking goes on shaking around.
    enum class Centre { ShelfPlace, WhereItStands };

    Jitter(engine::Scope& scope, Centre centre) : scope_(scope), centre_(centre) {}

    /// Ten frames, or ten more.
    void shake(engine::Node& product);

private:
    struct Shaking {
        engine::Handle<> product;
        engine::Point centre;
        int framesLeft;
    };

    void advance();

    engine::Scope scope_;
    Centre centre_;
    std::vector<Shaking> shaking_;
};

}  // namespace recipes
