#pragma once

#include "device/device.h"
#include "engine/scope.h"

namespace promo {

/// A stand-in for a dialog of the device stands over the whole app: while `whileUp` is open it hears every key before
/// anything of the game does, and keeps them all. The back key runs `back`.
void takeTheKeys(engine::Scope& whileUp, device::Device& device, engine::Action back);

}  // namespace promo
