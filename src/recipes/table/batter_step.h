#pragma once

#include "recipes/table/table_step.h"

namespace recipes::table {

/// The spatula carries batter from the bowl to each of the six cups.
class BatterStep : public TableStep {
public:
    explicit BatterStep(TableHost& host);

private:
    void scoop();
    void fillCup();
    void cupFilled();

    engine::Clip& bowl_;
    engine::Clip& spatula_;
    engine::Node& tray_;
    int scoops_ = 0;
};

}  // namespace recipes::table
