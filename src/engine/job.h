#pragma once

#include <functional>
#include <memory>

namespace engine {

class Scope;

using Action = std::function<void()>;

/// Anything that runs on a scope: a delay, a tween, a listener, a drag. The scope holds the only lasting
/// reference; whoever drives the job holds it weakly.
class Job : public std::enable_shared_from_this<Job> {
public:
    virtual ~Job() = default;

    bool live() const { return owner_ != nullptr; }
    const Scope* owner() const { return owner_; }
    /// Ends the job for good; harmless when it has ended.
    void end();

protected:
    virtual void ended() {}

private:
    friend class Scope;
    Scope* owner_ = nullptr;
};

/// A handle to something started on a scope. It knows when that has ended, and dropping it ends nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool active() const;
    /// The task's callback will not run (again).
    void cancel();

private:
    std::weak_ptr<Job> job_;
};

}  // namespace engine
