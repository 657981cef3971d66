#pragma once

#include "recipes/step.h"

namespace recipes {

/// One item is dropped on the target again and again. The target's timeline decides how often: each of its
/// segments ends by calling "again" or "done".
class RepeatDrop final : public Step {
public:
    struct Data {
        std::string_view clip;
    };

    RepeatDrop(StepHost& host, const Data& data);

private:
    void takeItem();
    void drop();
    void putBack();

    engine::Clip& target_;
    engine::Clip& item_;
};

}  // namespace recipes
