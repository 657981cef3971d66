#pragma once

#include <bitset>
#include <optional>

#include "recipes/step.h"

namespace recipes {

/// One scoop goes back and forth between a bowl and six moulds, in one pass for each bowl.
class ScoopFill final : public Step {
public:
    struct Pass {
        std::string_view bowl;
        /// Where this pass's layer begins in a mould's fill clip.
        int firstFrame = 2;
    };

    /// Offsets of the hint hand.
    struct Hints {
        engine::Point bowlAtPickUp{0, -120};
        engine::Point bowl{0, -100};
        /// Meant for the mould nearest to it, while that mould is free.
        engine::Point box{0, -200};
    };

    enum class Ending {
        /// When the last mould is full, the bowl sinks out of sight.
        BowlSinks,
        /// A second after the last drop, the bowl shrinks to nothing.
        BowlShrinks,
    };

    struct Data {
        std::string_view clip;
        std::vector<Pass> passes;
        double readyMs = 1;
        play::Glow glow = play::Glow::None;
        /// Whether any part of the scoop may touch the bowl, and not only its `hit`.
        bool wholeScoopDips = false;
        Hints hints;
        Ending ending = Ending::BowlSinks;
        engine::Point scoopRest{1128, 530};
        /// Where the box moves while the bowl shrinks.
        std::optional<engine::Point> boxEnd;
    };

    ScoopFill(StepHost& host, const Data& data);

private:
    static constexpr int moulds = 6;

    void offerScoop();
    void drop();
    void dip();
    void pourInto(int mould);
    void handBack(int frame, double angle);
    void pointAtFreeMould();
    void onFilled();
    void endPass();
    void shrinkAway();
    engine::Clip& bowl() const { return view_.clip(data_.passes[pass_].bowl); }

    const Data& data_;
    engine::Clip& scoop_;
    engine::Node& box_;
    std::size_t pass_ = 0;
    /// The moulds that have taken their scoop in this pass.
    std::bitset<moulds> served_;
};

}  // namespace recipes
