#include "play/sound_hub.h"

#include "engine/stage.h"

namespace play {

SoundHub::SoundHub(engine::Stage& stage, device::Device& device) : scope_(stage), device_(device) {
    scope_.listen(stage.soundCued, [this](const std::string& name) { playSound(name); });
}

void SoundHub::playSound(std::string_view name) {
    const std::string file(name == "mixer" ? "Mixer" : name);
    auto& effect = effects_[file];
    if (!effect) effect = device_.audio().loadEffect(device_.folders().assets() + "/sounds/" + file + ".ogg");
    if (effect) effect->play(0, 0, 1);
}

void SoundHub::stopSound() {}
void SoundHub::enterMode(Music) {}
void SoundHub::attachButton(engine::Scope&, engine::Clip&) {}
void SoundHub::toggleMute() {}
void SoundHub::activateSound(bool) {}
void SoundHub::pause() {}
void SoundHub::resume() {}

}  // namespace play
