#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "engine/scope.h"
#include "play/carrier.h"
#include "play/hint_hand.h"
#include "recipes/step_host.h"

namespace recipes {

/// One link of an intro chain.
struct Slide {
    std::string_view child;
    engine::Point to;
    double ms = 500;
};

/// The first frame of a vessel's clip shows it empty.
inline constexpr int emptyFrame = 1;

/// One task of a recipe. A mechanism derives from it and starts itself in its constructor. From its goal, or from
/// the press of back, skip or menu, it is inert, because all that it does runs on `scope_`.
class Step {
public:
    /// Shows the clip `document`, whose children `hand_mc` and `stop_mc` are the hint hand and the step blocker.
    Step(StepHost& host, std::string_view document, const engine::Params& params = {});
    virtual ~Step();

    engine::Clip& view() const { return view_; }
    /// The player walks away: nothing of the step acts or sounds any more.
    void leave();

protected:
    /// Hides the page's buttons and moves the props to their places, one after another.
    void slideIn(std::vector<Slide> slides, engine::Action done);
    /// Likewise, but leaves the buttons as they are.
    void slideInTurn(std::vector<Slide> slides, engine::Action done);
    void slide(const Slide& slide, engine::Action done = {});
    /// Shows the page's buttons, points at `item` from `height` above it, and offers it for one press.
    void arm(engine::Node& item, double height, play::Glow glow, engine::Action pressed);
    /// A drop has hit: the hint and the carried item vanish, and the target shows what becomes of it.
    void handOver();
    /// The step blocker keeps touches from the props, but not from the page's buttons.
    void blockProps(bool blocked);
    void playSound(std::string_view name) { services_.sound.playSound(name); }
    /// The goal: closes `scope_`, blocks input, and has the next step follow after the delay. Only the first call
    /// counts.
    void finish(double delayMs);
    /// Likewise, but for the first `openMs` only the props are deaf, and the page's buttons still work.
    void finish(double delayMs, double openMs);

    StepHost& host_;
    play::Services& services_;

private:
    /// Keeps `view_` alive for as long as the step.
    std::shared_ptr<engine::Node> held_;

protected:
    engine::Clip& view_;
    engine::Scope scope_;
    /// For mere movement that goes on after the goal, until the step is removed.
    engine::Scope scenery_;
    play::HintHand hint_;
    play::Carrier carrier_;
};

using StepMaker = std::function<std::unique_ptr<Step>(StepHost&)>;

/// A row of a recipe: a mechanism, made as `Mechanism(host, data)`. The data outlives the step.
template <class Mechanism>
StepMaker step(typename Mechanism::Data data) {
    return [data = std::move(data)](StepHost& host) { return std::make_unique<Mechanism>(host, data); };
}

}  // namespace recipes
