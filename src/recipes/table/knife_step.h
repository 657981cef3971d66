#pragma once

#include "recipes/table/hold_to_cut.h"
#include "recipes/table/sliding_bar.h"
#include "recipes/table/table_step.h"

namespace recipes::table {

/// The knife follows the pointer and cuts the butter four times.
class KnifeStep : public TableStep {
public:
    explicit KnifeStep(TableHost& host);

private:
    void takeKnife();
    void cut();
    void putKnifeAway();

    engine::Clip& knife_;
    engine::Clip& butter_;
    engine::Node& marker_;
    SlidingBar progress_;
    HoldToCut cutting_;
};

}  // namespace recipes::table
