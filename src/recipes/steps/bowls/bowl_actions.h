#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "recipes/gestures/hold_to_mix.h"
#include "recipes/step.h"

/// What a bowl step is a list of. Props are named as in the step's clip, and offsets are from the bowl's origin.
/// How long a pour lasts and how many shakes or eggs it takes is drawn into the bowl's own timeline.
namespace recipes::bowl {

/// Props slide in one after another, with the page's buttons hidden.
struct Intro {
    std::vector<Slide> slides;
    /// The bowl of the actions that follow, where that changes.
    std::string_view nextBowl;
};

enum class Blocker { None, WhileFading, Throughout };

/// Used props fade away together, and then others slide.
struct Swap {
    std::vector<std::string_view> fade;
    std::vector<Slide> slides;
    Blocker blocker = Blocker::Throughout;
    double fadeMs = 500;
    /// All slide at once, in place of one after another.
    bool together = false;
};

struct Pause {
    double ms;
    /// The swap that follows lifts the step blocker again.
    bool blocksProps = false;
};

/// When an item shows its open look (frame 2) before it has been used.
enum class Opens { Never, InHand, OnFirstPress };

/// The item is parked over the bowl and tipped by tilting. The bowl may stop on the way and ask for a pinch.
struct Pour {
    std::string_view item;
    std::optional<engine::Point> parked;
    Opens opens = Opens::Never;
    /// The child that opens, if not the item itself.
    std::string_view lid;
    int usedLook = 2;
    /// The next action begins at the bowl's call "wantsSwitch", while the item is still flying home.
    bool beforeSwitch = false;
};

/// The item is upturned over the bowl, and each shake plays the bowl to its next stop.
struct Shake {
    std::string_view item;
    std::optional<engine::Point> parked;
    double angle = -150;
};

/// Eggs from a carton are dropped on the bowl, knocked by shaking and cracked by a tap, until the bowl has enough.
struct KnockEggs {
    std::string_view carton;
};

/// Every egg of the tray `egg` is dragged to the small bowl `mixegg`, which cracks it.
struct DropEggs {
    int count;
};

/// Holding a finger down steps the bowl to frame `target`.
struct Mix {
    int target;
    Overlay overlay = Overlay::HoldMixer;
};

/// The item is dropped into the bowl and mixes it.
struct Stir {
    std::string_view item;
    int target;
    Overlay overlay = Overlay::HoldSpoon;
    int usedLook = 2;
    /// The next action begins at the target frame, while the item is still flying home.
    bool hurries = false;
};

/// The bowl's mixer is switched on and mixes. Unless the bowl is then at its end, it has to be switched off again.
struct SwitchMix {
    int target;
    engine::Point hint;
    std::optional<engine::Point> hintAfter;
};

/// The masher stays on the pointer until the bowl's `mm` has been rubbed flat.
struct Mash {
    std::string_view masher;
};

/// The bottle is opened and fills the spoon, which is carried to the bowl and tipped by a tap.
struct Spoonful {
    std::string_view bottle;
    /// It comes in once the bottle is open.
    Slide spoon;
};

/// The item is dropped on an emptied one, which is then full again.
struct Refill {
    std::string_view item;
    std::string_view into;
};

using Action =
    std::variant<Intro, Swap, Pause, Pour, Shake, KnockEggs, DropEggs, Mix, Stir, SwitchMix, Mash, Spoonful, Refill>;

}  // namespace recipes::bowl
