#pragma once

#include "recipes/step.h"

namespace recipes {

/// Four kinds of fruit go onto four cups, any of them onto any cup that is free.
class Garnish final : public Step {
public:
    struct Data {
        std::string_view clip;
    };

    Garnish(StepHost& host, const Data& data);

private:
    void offerFruit();
    void take(engine::Clip& fruit);
    void drop(const engine::Clip& fruit);
    bool isFree(int number) const;
    engine::Node& cup(int number) const;

    int garnished_ = 0;
};

}  // namespace recipes
