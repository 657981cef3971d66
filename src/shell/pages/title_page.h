#pragma once

#include "shell/page.h"
#include "text/pick_list.h"

namespace shell {

/// The logo, Play, the language pick list and the privacy link.
class TitlePage final : public Page {
public:
    explicit TitlePage(Recipe& root);

private:
    void play();

    text::PickList pickList_;
};

}  // namespace shell
