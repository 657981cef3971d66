/*
 * Ends jobs once, and lets a task ask about or cancel its job without keeping it alive.
 */
#include "engine/job.h"

#include <utility>

#include "engine/scope.h"

namespace engine {

void Job::end() {
    if (!owner_) return;
    // Keeps the job alive until `ended` returns, even if the scope drops its reference in
    // `forget`. The owner is cleared first, so a nested call does nothing.
    const auto self = shared_from_this();
    std::exchange(owner_, nullptr)->forget(*this);
    ended();
}

bool Task::active() const {
    const auto job = job_.lock();
    return job && job->live();
}

void Task::cancel() {
    if (const auto job = job_.lock()) job->end();
}

}  // namespace engine
