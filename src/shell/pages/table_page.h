#pragma once

#include "recipes/table/course.h"
#include "shell/page.h"
#include "shell/step_controls.h"

namespace shell {

/// The cooking tables: drives the cook recipe through its thirteen steps, and answers back, skip and menu.
class TablePage final : public Page, private recipes::table::TableHost {
public:
    explicit TablePage(Recipe& root);

    std::string piece() const override;

private:
    play::Services& services() override { return services_; }
    engine::Node& container() override { return view_.child("cont_mc"); }
    recipes::Choices& choices() override;
    recipes::table::ConeKinds& coneKinds() override { return coneKinds_; }
    void showButtons() override { buttons_.show(tableNum_, recipes::table::lastStep); }
    void hideButtons() override { buttons_.hide(); }
    void hideMoreGames() override { step_->view().child("more_btn").hide(); }
    void showOverlay(recipes::Overlay gesture, bool replay) override { overlay_.show(gesture, replay); }
    void tintOverlay(engine::Color color) override { overlay_.tint(color); }
    void hideOverlay() override { overlay_.hide(); }
    void showMixerHint(bool shown) override;
    void blockInput(bool blocked) override { view_.child("stopAction_mc").setVisible(blocked); }
    void advanceAfter(double ms) override;

    bool microphoneUsable();
    /// The next step that this device can play, forwards (1) or backwards (-1).
    int neighbour(int direction);
    void load(int number);
    void playAdScreen();
    void leaveStep();
    void turnTo(int number);

    InstructionOverlay overlay_{view_};
    StepButtons buttons_{view_, "_btn"};
    /// The step that is shown, until the next one is made. So a press between the two moves one step from it.
    int tableNum_ = 1;
    recipes::table::ConeKinds coneKinds_ = recipes::table::firstKinds;
    /// Owns the step's buttons, its key and its pending end: all that leaving the step cancels.
    engine::Scope visit_;
    std::unique_ptr<recipes::Step> step_;
};

}  // namespace shell
