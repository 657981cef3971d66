#pragma once

#include "shell/page.h"

namespace shell {

/// A bar that fills in five seconds of frames. The title follows a second later.
class PreloaderPage final : public Page {
public:
    explicit PreloaderPage(Recipe& root);

private:
    void advanceBar();

    int framesLoaded_ = 0;
    engine::Task filling_;
};

}  // namespace shell
