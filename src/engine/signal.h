#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/job.h"

namespace engine {

/// The base of events that a listener can keep from all later listeners.
class Stoppable {
public:
    void stopPropagation() { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

struct Listener : Job {
    int priority = 0;
    std::string topic;
};

/// The listeners of one event, by falling priority and then in the order in which they came.
class Listeners {
public:
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners();

    bool any() const;
    void add(const std::shared_ptr<Listener>& listener);
    /// A copy, so that listeners may come and go while it is walked.
    std::vector<std::shared_ptr<Listener>> current() const;

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

/// An event that scopes listen to (`Scope::listen`).
template <class... Args>
class Signal : public Listeners {
public:
    using Handler = std::function<void(Args...)>;

    struct Slot : Listener {
        Handler handler;
    };

    /// A listener added meanwhile hears only the next one; one that has ended meanwhile hears nothing.
    void emit(Args... args) const {
        for (const auto& listener : current()) {
            if ((isStopped(args) || ...)) return;
            if (listener->live()) static_cast<Slot&>(*listener).handler(args...);
        }
    }

private:
    template <class T>
    static bool isStopped([[maybe_unused]] const T& argument) {
        if constexpr (std::is_base_of_v<Stoppable, T>) return argument.stopped();
        return false;
    }
};

}  // namespace engine
