/*
 * Hears key presses at priority 1000 and stops each of them there; the caller's scope owns the
 * listener, so clearing it releases the keys.
 */
#include "promo/device_dialog.h"

#include <utility>

namespace promo {
namespace {

constexpr int dialogKeyPriority = 1000;

}  // namespace

void takeTheKeys(engine::Scope& whileUp, device::Device& device, engine::Action back) {
    whileUp.listen(
        device.keyPressed,
        [back = std::move(back)](device::KeyEvent& event) {
            event.stopPropagation();
            if (event.key == device::Key::Back) back();
        },
        dialogKeyPriority);
}

}  // namespace promo
