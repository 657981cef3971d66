#pragma once

#include "recipes/table/table_step.h"

namespace recipes::table {

/// Paper cups go from a stack into the six holes of the tray.
class CupsStep : public TableStep {
public:
    explicit CupsStep(TableHost& host);

private:
    void offerStack();
    void takeCup();
    void drop(engine::Node& cup);

    engine::Clip& stack_;
    int muffinCupCnt_ = 0;
};

}  // namespace recipes::table
