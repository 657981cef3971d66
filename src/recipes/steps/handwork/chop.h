#pragma once

#include "recipes/step.h"

namespace recipes {

/// A tap on the pack puts a biscuit on the board, and the knife dropped on it chops it up, until the pack is empty.
class Chop final : public Step {
public:
    struct Data {
        std::string_view clip;
    };

    Chop(StepHost& host, const Data& data);

private:
    void offerPack();
    void takeKnife();
    void dropKnife();
    void putKnifeBack();

    engine::Clip& board_;
    engine::Clip& pack_;
    engine::Node& knife_;
    engine::Clip& hand_;
};

}  // namespace recipes
