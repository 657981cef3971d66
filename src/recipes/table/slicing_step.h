#pragma once

#include "recipes/table/hold_to_cut.h"
#include "recipes/table/sliding_bar.h"
#include "recipes/table/table_step.h"

namespace recipes::table {

/// Five bars of chocolate slide by; each is chopped once and ends in the batter.
class SlicingStep : public TableStep {
public:
    explicit SlicingStep(TableHost& host);

private:
    void bringNext();
    void chop();
    void sendAway();

    engine::Clip& chocolate_;
    engine::Node& marker_;
    double placeX_;
    int chopped_ = 0;
    SlidingBar progress_;
    HoldToCut cutting_;
};

}  // namespace recipes::table
