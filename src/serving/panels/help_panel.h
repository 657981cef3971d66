#pragma once

#include <vector>

#include "serving/shop.h"

namespace serving {

/// Offers a demo of each thing that the level asks of the player.
class HelpPanel {
public:
    HelpPanel(const Shop& shop, engine::Scope& parent);

    /// `closed` runs when the panel has left the screen again.
    void open(engine::Action closed);

private:
    void playDemo(int number);
    void showNewestDemo() const;
    void showButtons();
    void hideButtons() const;

    const Shop& shop_;
    engine::Scope scope_;
    engine::Clip& panel_;
    std::vector<engine::Node*> buttons_;
    /// How many of the buttons this level offers.
    int demos_;
    bool demoPlaying_ = false;
};

}  // namespace serving
