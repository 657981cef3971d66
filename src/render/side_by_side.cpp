#include "render/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace render {

void sideBySide(std::size_t count, const std::function<void(std::size_t)>& task,
                const std::function<void()>& meanwhile) {
    constexpr std::size_t tasksPerThread = 3;
    static const std::size_t mostExtraThreads = std::clamp(std::thread::hardware_concurrency(), 1U, 8U) - 1;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) task(index);
    };
    std::vector<std::future<void>> threads(std::min(mostExtraThreads, count / tasksPerThread));
    for (auto& thread : threads) thread = std::async(std::launch::async, work);
    if (meanwhile) meanwhile();
    work();
    for (auto& thread : threads) thread.get();
}

}  // namespace render
