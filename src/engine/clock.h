#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/job.h"
#include "engine/signal.h"

namespace engine {

/// Time in thirds of a microsecond, in which both a millisecond and a frame are whole.
using Instants = std::int64_t;

Instants toInstants(double ms);

/// A job that the clock drives. Its time stands still while its scope is paused.
class TimedJob : public Job {
public:
    /// The time left until `fire`.
    virtual Instants remaining() const = 0;
    /// Lets time pass, never beyond `remaining`. Runs no callback.
    virtual void pass(Instants time) = 0;
    virtual void fire() = 0;
    /// Whether it changes the picture between frames.
    virtual bool animates() const { return false; }
};

/// The virtual clock. What happens, and in which order, does not depend on the slices in which time is fed.
class Clock {
public:
    /// `tick` runs 24 times a second; `settle` after every event, when nothing is on the call stack.
    Clock(Action tick, Action settle);

    void advance(double ms);
    double now() const;
    std::int64_t frames() const { return frames_; }
    /// The milliseconds until the next frame or timer.
    double idleTime() const;
    bool animating() const;

    void add(const std::shared_ptr<TimedJob>& job);

private:
    std::vector<std::shared_ptr<TimedJob>> running() const;
    Instants untilNextEvent() const;
    void fireDueJobs();

    Action tick_;
    Action settle_;
    Instants now_ = 0;
    std::int64_t frames_ = 0;
    std::vector<std::weak_ptr<TimedJob>> jobs_;
};

}  // namespace engine
