#pragma once

#include <cstdint>

#include "device/headless/headless_device.h"
#include "shell/recipe.h"

namespace shell {

/// The whole game on the headless device. Time passes only when its clock is advanced.
struct HeadlessApp {
    HeadlessApp(engine::ClipLibrary& library, const std::string& install, const Settings& settings,
                const device::HeadlessOptions& options, std::uint32_t seed)
        : stage(library, seed),
          device(stage, device::Folders::below(install, settings.dataDir), options),
          root(stage, device, settings) {}
    ~HeadlessApp() { device.exit(); }

    engine::Stage stage;
    device::HeadlessDevice device;
    Recipe root;
};

}  // namespace shell
