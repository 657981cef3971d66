#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace engine {
class Random;
}

namespace party {

inline constexpr int lastLevel = 12;

/// The layers of a party cone, numbered like their buttons and their pages of the choice panel.
enum class Kind { Icing = 1, Topping, Nuts, Wrap };
inline constexpr std::array allKinds{Kind::Icing, Kind::Topping, Kind::Nuts, Kind::Wrap};

constexpr int numberOf(Kind kind) {
    return static_cast<int>(kind);
}

/// One design for each layer. Designs count from 1.
class Outfit {
public:
    static constexpr int bare = 0;

    int& operator[](Kind kind) { return designs_[numberOf(kind) - 1]; }
    int operator[](Kind kind) const { return designs_[numberOf(kind) - 1]; }

private:
    std::array<int, allKinds.size()> designs_{};
};

/// What a level offers.
struct Level {
    /// Kinds in use.
    std::size_t itemCnt;
    /// The frame of the choice pages.
    int clipCnt;
    /// Designs of each kind.
    int itemDisplay;

    std::span<const Kind> kinds() const { return std::span(allKinds).first(itemCnt); }
};

Level levelOf(int number);

/// The first and the last design come half as often as the others. A kind that is not in use stays bare.
Outfit drawTarget(const Level& level, engine::Random& random);

}  // namespace party
