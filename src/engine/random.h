#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

/// The one source of chance. A seed gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint32_t seed);
    ~Random();

    /// In [0, 1).
    double fraction();
    /// From `low` to `high`, both included.
    int between(int low, int high);

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[between(0, i)]);
    }

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace engine
