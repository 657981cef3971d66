#pragma once

#include "recipes/step.h"

namespace recipes {

/// For each of six cones, two scoops of batter fill a piping bag, which three taps squeeze into the cone.
class ScoopAndPipe final : public Step {
public:
    struct Data {
        std::string_view clip;
    };

    ScoopAndPipe(StepHost& host, const Data& data);

private:
    void offerScoop();
    void carryScoop(int frame, double angle);
    void dropScoop();
    void onScoopLanded();
    void offerBag();
    void dropBag();
    void tapThrough(engine::Clip& cone);
    void onConeFilled(engine::Clip& cone);
    void hangBag();
    bool isEmpty(int number) const;
    engine::Clip& cone(int number) const;

    engine::Clip& scoop_;
    engine::Clip& bowl_;
    engine::Node& beaker_;
    /// The bag as it hangs in the beaker.
    engine::Clip& lining_;
    engine::Clip& bag_;
    engine::Node& box_;
    int filled_ = 0;
};

}  // namespace recipes
