#pragma once

#include <cstddef>
#include <functional>

namespace render {

/// Runs `task` for every index below `count`, on several threads when there are enough, and returns when all are
/// done. The calling thread runs `meanwhile` before it joins in.
void sideBySide(std::size_t count, const std::function<void(std::size_t)>& task,
                const std::function<void()>& meanwhile = {});

}  // namespace render
