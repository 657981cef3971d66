#pragma once

#include <functional>

#include "engine/clip.h"
#include "engine/scope.h"
#include "party/rules/records.h"

namespace party {

/// The board of best times, on which each unlocked level can be picked.
class Leaderboard {
public:
    using Picked = std::function<void(int level)>;
    /// How long it takes to come and to go.
    static constexpr double slideMs = 1000;

    /// `page` holds the board and its veil.
    Leaderboard(engine::Scope& owner, engine::Node& page);

    enum class Exit { CloseButton, PickOnly };
    /// Slides in. A pick sends it away, and is reported at once.
    void open(const Records& records, Exit exit, Picked picked);

private:
    engine::Clip& entry(int level) const;
    void close();

    engine::Node& board_;
    engine::Node& veil_;
    engine::Scope scope_;
};

}  // namespace party
