#pragma once

#include <functional>
#include <optional>

#include "engine/clip.h"
#include "engine/scope.h"
#include "party/kind_names.h"
#include "party/rules/levels.h"
#include "play/hint_hand.h"

namespace party {

/// The kind buttons on the left, and the panel of designs that they open on the right.
class ChoicePanel {
public:
    using Chosen = std::function<void(Kind kind, int design)>;

    /// Starts with the buttons and the panel off the stage.
    ChoicePanel(engine::Scope& owner, engine::Node& view, const Level& level, Chosen chosen);

    void bringIn();
    /// Points at the icing, which has to come first, until a page is opened.
    void showHint();
    /// Takes everything off the stage. Nothing answers from now on.
    void withdraw();

private:
    engine::Node& button(Kind kind) const { return view_.child(kindButtonName(kind)); }
    void open(Kind kind);
    void close();
    void slideIn(Kind kind);
    void armDesigns(Kind kind);
    void markOpen(std::optional<Kind> kind);

    engine::Node& view_;
    engine::Clip& panel_;
    play::HintHand hint_;
    Level level_;
    Chosen chosen_;
    engine::Scope scope_;
    std::optional<Kind> open_;
    engine::Task slide_;
};

}  // namespace party
