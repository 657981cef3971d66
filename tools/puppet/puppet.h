#pragma once

#include <nlohmann/json_fwd.hpp>
#include <sstream>
#include <string>

#include "engine/clip_library.h"
#include "render/renderer.h"
#include "shell/command_line.h"
#include "shell/headless_app.h"

namespace puppet {

/// The game, driven by lines of text (see docs/puppet.md).
class Puppet {
public:
    explicit Puppet(const shell::CommandLine& options);

    /// Carries out one command, and gives one line of JSON.
    std::string answer(const std::string& line);

private:
    class Words;
    using Json = nlohmann::ordered_json;

    Json run(Words& words);
    bool feedInput(const std::string& command, Words& words);
    void pressKey(const std::string& name);
    Json state();
    Json events();
    Json hit(engine::Point point);

    render::Studio studio_;
    engine::ClipLibrary library_;
    shell::HeadlessApp app_;
    render::Renderer renderer_;
};

}  // namespace puppet
