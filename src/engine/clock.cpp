/*
 * Moves virtual time from event to event. `advance` steps to the nearest timer or frame, passes
 * that time to the running jobs, fires those that are due, and then ticks if a frame is reached,
 * so a timer due at the same instant as a frame goes first.
 */
#include "engine/clock.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"
#include "engine/scope.h"

namespace engine {
namespace {
constexpr Instants perMs = 3000;
// At 24 frames a second this is 1000 * 3000 / 24 = 125000, without a remainder.
constexpr Instants perFrame = 1000 * perMs / frameRate;
}  // namespace

Instants toInstants(double ms) {
    return std::max<Instants>(0, std::llround(ms * perMs));
}

Clock::Clock(Action tick, Action settle) : tick_(std::move(tick)), settle_(std::move(settle)) {}

void Clock::advance(double ms) {
    const Instants end = now_ + toInstants(ms);
    fireDueJobs();
    while (now_ < end) {
        const Instants step = std::min(end - now_, untilNextEvent());
        now_ += step;
        for (const auto& job : running()) job->pass(step);
        fireDueJobs();
        // Equality is enough, because no step goes beyond the next frame. After 100 ms, or 300000
        // instants, two frames have run and 50000 instants count towards the third.
        if (now_ == (frames_ + 1) * perFrame) {
            ++frames_;
            tick_();
            settle_();
            fireDueJobs();
        }
    }
}

double Clock::now() const {
    return static_cast<double>(now_) / perMs;
}

double Clock::idleTime() const {
    return static_cast<double>(untilNextEvent()) / perMs;
}

bool Clock::animating() const {
    return std::ranges::any_of(running(), [](const auto& job) { return job->animates(); });
}

void Clock::add(const std::shared_ptr<TimedJob>& job) {
    std::erase_if(jobs_, [](const auto& weak) { return weak.expired(); });
    jobs_.push_back(job);
}

std::vector<std::shared_ptr<TimedJob>> Clock::running() const {
    std::vector<std::shared_ptr<TimedJob>> jobs;
    for (const auto& weak : jobs_) {
        if (auto job = weak.lock(); job && job->live() && !job->owner()->paused()) jobs.push_back(std::move(job));
    }
    return jobs;
}

Instants Clock::untilNextEvent() const {
    Instants time = (frames_ + 1) * perFrame - now_;
    for (const auto& job : running()) time = std::min(time, job->remaining());
    return time;
}

void Clock::fireDueJobs() {
    while (true) {
        // Listed anew after every `fire`, since a callback may add, end or pause jobs. A fired job
        // must end or have time remaining again, or this loop would not finish.
        const auto jobs = running();
        const auto due = std::ranges::find_if(jobs, [](const auto& job) { return job->remaining() == 0; });
        if (due == jobs.end()) return;
        (*due)->fire();
        settle_();
    }
}

}  // namespace engine
