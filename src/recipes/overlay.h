#pragma once

namespace recipes {

/// The gestures that the instruction overlay can show, by their frames in "ui/overlay#dis_screen".
enum class Overlay {
    Tilt = 1,
    Shake = 2,
    HoldMixer = 3,
    Flick = 4,
    Blow = 5,
    HoldStandMixer = 9,
    ChooseCup = 10,
    Pinch = 11,
    TapBag = 12,
    TapBlender = 13,
    HoldSpoon = 15,
    TapWaffle = 16,
    HoldBatterBag = 18,
    Rub = 19,
    HoldHandMixer = 20,
    HoldCreamBag = 21,
    Mash = 22,
    Chop = 23,
    ChooseSundae = 24,
};

}  // namespace recipes
