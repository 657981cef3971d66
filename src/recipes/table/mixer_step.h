#pragma once

#include "recipes/table/pouring.h"
#include "recipes/table/table_step.h"

namespace recipes::table {

/// Five ingredients are poured into the mixer in turn; then it runs for as long as a finger is down.
class MixerStep : public TableStep {
public:
    explicit MixerStep(TableHost& host);

private:
    void offerIngredient(std::size_t index);
    void drop(engine::Clip& ingredient, std::size_t index);
    void offerSwitch();
    void startMixing();
    void mix();

    TableHost& table_;
    engine::Clip& mixer_;
    Pouring pouring_;
    bool fingerDown_ = false;
};

}  // namespace recipes::table
