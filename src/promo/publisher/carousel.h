#pragma once

#include <functional>

#include "device/device.h"
#include "engine/clip.h"

namespace promo {

/// Turns the carousel clip to the next game every five seconds, and by its arrows. It rests while the app is in
/// the background or the clip is not seen.
class Carousel {
public:
    /// `show` fills the clip with a game, the first at once.
    Carousel(engine::Scope& owner, device::Device& device, engine::Clip& view, int games,
             std::function<void(int)> show);

private:
    void advanceFrame();
    void step(int by);

    device::Device& device_;
    engine::Clip& view_;
    int games_;
    std::function<void(int)> show_;
    int index_ = 0;
    double pauseSeconds_ = 0;
    double shownSeconds_ = 0;
    engine::Scope scope_;
};

}  // namespace promo
