#pragma once

#include <string_view>

#include "device/device.h"
#include "engine/stage.h"
#include "play/ads.h"
#include "play/progress.h"
#include "play/sound_hub.h"

namespace play {

class Navigator {
public:
    virtual ~Navigator() = default;
    /// Shows the page with that label at once. The page that is left is closed at once too, and destroyed when
    /// the current event is over, so this is safe from within its own callbacks.
    virtual void goTo(std::string_view label) = 0;
};

/// What every game piece is handed. All of it outlives the piece.
struct Services {
    engine::Stage& stage;
    device::Device& device;
    SoundHub& sound;
    Progress& progress;
    Ads& ads;
    Navigator& pages;
};

}  // namespace play
