/*
 * Holds an event's listeners by weak reference, so that one whose owner lets go of it drops out of
 * the next walk without being removed here.
 */
#include "engine/signal.h"

#include <algorithm>

namespace engine {

Listeners::~Listeners() {
    for (const auto& listener : current()) listener->end();
}

bool Listeners::any() const {
    return !current().empty();
}

void Listeners::add(const std::shared_ptr<Listener>& listener) {
    auto all = current();
    // Stops at the first lower priority, so equals keep their order: a new 5 among 9, 5, 0 goes in
    // just before the 0.
    const auto lower =
        std::ranges::find_if(all, [&](const auto& other) { return other->priority < listener->priority; });
    all.insert(lower, listener);
    listeners_.assign(all.begin(), all.end());
}

std::vector<std::shared_ptr<Listener>> Listeners::current() const {
    std::vector<std::shared_ptr<Listener>> live;
    for (const auto& weak : listeners_) {
        if (auto listener = weak.lock(); listener && listener->live()) live.push_back(std::move(listener));
    }
    return live;
}

}  // namespace engine
