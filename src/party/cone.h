#pragma once

#include "engine/clip.h"
#include "engine/scope.h"
#include "party/rules/levels.h"

namespace party {

/// The party cone on the table: it shows each choice, with a spark or fading away.
class Cone {
public:
    /// Starts bare. A cone that is not on the table yet waits above the stage for `dropIn`.
    Cone(engine::Scope& owner, engine::Node& view);

    void dropIn();
    void showAccepted(Kind kind, int design);
    /// The layer fades and is bare again; the next choice takes it off at once.
    void showRefused(Kind kind, int design);

private:
    engine::Clip& layer(Kind kind) const;
    void wear(Kind kind, int design);
    void spark();

    engine::Node& view_;
    engine::Node& cone_;
    double homeY_;
    engine::Scope scope_;
    engine::Scope refusal_;
};

}  // namespace party
