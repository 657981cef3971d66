#pragma once

#include "recipes/table/pouring.h"
#include "recipes/table/table_step.h"

namespace recipes::table {

/// The pan is heated and oiled; then three waffles are spooned in, turned, and laid on the plate.
class StoveStep : public TableStep {
public:
    explicit StoveStep(TableHost& host);

private:
    void switchOn();
    void dropOil();
    void dropSpoon();
    void dropSpatula();
    void followStove();
    void followBowlAndPlate();

    engine::Clip& stove_;
    engine::Clip& bowl_;
    engine::Clip& plate_;
    engine::Clip& oil_;
    engine::Clip& spoon_;
    engine::Clip& spatula_;
    Pouring pouring_;
};

}  // namespace recipes::table
