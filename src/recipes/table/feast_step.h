#pragma once

#include "recipes/ending/bites.h"
#include "recipes/ending/end_screen.h"
#include "recipes/step.h"

namespace recipes::table {

/// Three cones are decorated from three categories of choices and eaten; the end screen follows.
class FeastStep : public Step {
public:
    explicit FeastStep(StepHost& host);

private:
    engine::Node& categoryButton(int category) const;
    void bringCategories();
    void choose(int category);
    void showCategory(int category);
    void takeChoice(int category, int choice);
    void dropChoice(engine::Node& carried, int category, int choice);
    /// The choice on the finger goes, if there is one.
    void discardChoice();
    void clearTable();
    void startEating();
    void showEndScreen();

    engine::Clip& panel_;
    engine::Node& done_;
    engine::Node& tray_;
    /// The copy of the cones that takes the bites.
    engine::Node& eaten_;
    double categoryX_;
    double panelX_;
    engine::Scope decorating_;
    Bites bites_;
    EndScreen endScreen_;
    engine::Task panelChange_;
    bool panelIn_ = false;
};

}  // namespace recipes::table
