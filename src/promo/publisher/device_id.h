#pragma once

#include <string>

namespace promo {

/// The publisher's native extension, which knows the device.
class DeviceIdExtension {
public:
    virtual ~DeviceIdExtension() = default;
    /// Empty when it cannot tell.
    virtual std::string uniqueId() = 0;
};

/// Makes up an id that says nothing about the machine. It does not draw on the game's seeded chance.
class RandomDeviceId final : public DeviceIdExtension {
public:
    std::string uniqueId() override;
};

}  // namespace promo
