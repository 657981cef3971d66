#pragma once

#include <string>

#include "device/device.h"

namespace promo {

/// The keys of the publisher's games on this device, joined by commas. The games share the list through three
/// files and a store; all four are written when `ownKey` was in none of them.
std::string registerInstalledGame(device::Device& device, const std::string& ownKey);

}  // namespace promo
