/*
 * Prints four draws from std::random_device as eight zero-padded hex digits each, so an id has 32
 * characters and every call draws afresh.
 */
#include "promo/publisher/device_id.h"

#include <fmt/core.h>

#include <random>

namespace promo {

std::string RandomDeviceId::uniqueId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace promo
