#pragma once

#include "device/desktop/desktop_device.h"
#include "device/desktop/window.h"
#include "engine/stage.h"
#include "render/renderer.h"

namespace device {

/// Feeds the stage real time and the window's events, and shows what changes, until the device quits.
void runMainLoop(Window& window, DesktopDevice& device, engine::Stage& stage, render::Renderer& renderer);

}  // namespace device
