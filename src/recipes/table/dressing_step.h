#pragma once

#include <vector>

#include "recipes/table/sliding_bar.h"
#include "recipes/table/table_step.h"

namespace recipes::table {

/// Three items, in any order, each dress two of the six cones and then leave the table.
class DressingStep : public TableStep {
protected:
    struct Setup {
        std::string_view clip;
        /// The items are named by this and their kind, 1 to 3.
        std::string_view itemPrefix;
        std::string_view stand;
        /// The child of a cone that shows the dressing; none where the cone itself does.
        std::string_view layer;
        /// Where the fingertip rests on a cone to show a drop, from the cone's origin.
        engine::Point standSpot;
        /// The frames of an item that is used up: on its way home, and from there off the table.
        int homewardLook = look::held;
        int leavingLook = look::held;
    };

    DressingStep(TableHost& host, const Setup& setup);

    /// Shows the player the next item. `left` is never empty, and in order of kind.
    virtual void present(const std::vector<int>& left) = 0;
    virtual void dressed(int /*cone*/, int /*kind*/) {}

    engine::Clip& item(int kind) const;

    engine::Node& stand_;

private:
    engine::Clip& layerOf(engine::Clip& cone) const;
    /// On a cone that is still bare.
    engine::Point standHint() const;
    void offerItems();
    void drop(int kind);
    void takeBack(int kind);
    void sendOff(int kind);

    Setup setup_;
    SlidingBar progress_;
    std::vector<int> left_{1, 2, 3};
    int conesDressed_ = 0;
};

/// Three creams are piped, which gives each cone its kind.
class CreamStep final : public DressingStep {
public:
    explicit CreamStep(TableHost& host);

private:
    void present(const std::vector<int>& left) override;
    void dressed(int cone, int kind) override;

    ConeKinds& kinds_;
    /// The place of the cream that the hint hand points at.
    engine::Point front_;
};

/// Three syrups are poured over the cones of the step before.
class SyrupStep final : public DressingStep {
public:
    explicit SyrupStep(TableHost& host);

private:
    void present(const std::vector<int>& left) override;
};

}  // namespace recipes::table
