#pragma once

#include "recipes/table/table_step.h"

namespace recipes::table {

/// The tray goes into the oven, bakes for a count of twenty, and is carried to its place on the table.
class BakingStep : public TableStep {
public:
    explicit BakingStep(TableHost& host);

private:
    /// Points at a part of the oven, whose press moves the door.
    void offerDoor(std::string_view part, engine::Point hint);
    void dropRawTray();
    void offerSwitch();
    void bake();
    void showHeat(bool on);
    void count();
    void offerBakedTray();
    void dropBakedTray(engine::Node& tray);

    engine::Clip& oven_;
    engine::Clip& rawTray_;
    engine::Node& coolingPlace_;
    engine::Task countdown_;
    int ovenTimeCnt_ = 0;
};

}  // namespace recipes::table
