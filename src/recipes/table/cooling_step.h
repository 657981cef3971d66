#pragma once

#include "recipes/table/table_step.h"

namespace recipes::table {

/// The hot cakes are blown cool through the microphone, and then each is put into a cone on the stand.
class CoolingStep : public TableStep {
public:
    explicit CoolingStep(TableHost& host);

private:
    void startPuffing();
    void raiseSmoke();
    void listen();
    void cooled();
    void bringStand();
    void offerCakes();
    void drop(engine::Node& cake);

    engine::Clip& blowBar_;
    engine::Node& smoke_;
    engine::Node& tray_;
    engine::Node& stand_;
    /// Owns the open microphone and the smoke.
    engine::Scope blowing_;
    engine::Task puffing_;
    int filled_ = 0;
};

}  // namespace recipes::table
