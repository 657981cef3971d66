#include "render/side_by_side.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace render {
namespace {

/// One call's share of work for the helpers: each that takes it in runs `work` once.
struct Call {
    const std::function<void()>& work;
    std::size_t started = 0;
    std::size_t finished = 0;
    std::exception_ptr failure;
    std::condition_variable done;
};

/// Threads that wait for the next call, since starting and ending threads for each one costs more than many of the
/// tasks that they share. They end with the program, when no call is left to wait for them.
class Helpers {
public:
    explicit Helpers(std::size_t count) : owner_(getpid()) {
        for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([this] { serve(); });
    }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;
    ~Helpers() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        wanted_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    /// Runs `work` here and on up to `extra` helpers, and returns when all that began it are done.
    void run(std::size_t extra, const std::function<void()>& work, const std::function<void()>& meanwhile) {
        // A copy of the process has none of the threads.
        if (getpid() != owner_) extra = 0;
        Call call{work};
        {
            const std::lock_guard lock(mutex_);
            for (std::size_t i = 0; i < extra; ++i) waiting_.push_back(&call);
        }
        if (extra == 1) wanted_.notify_one();
        if (extra > 1) wanted_.notify_all();
        std::exception_ptr failure;
        try {
            if (meanwhile) meanwhile();
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        std::unique_lock lock(mutex_);
        // What no helper has taken up yet is done already, and a helper busy with another call would hold this one up.
        std::erase(waiting_, &call);
        call.done.wait(lock, [&] { return call.finished == call.started; });
        if (!failure) failure = call.failure;
        lock.unlock();
        if (failure) std::rethrow_exception(failure);
    }

private:
    void serve() {
        std::unique_lock lock(mutex_);
        while (true) {
            wanted_.wait(lock, [&] { return ending_ || !waiting_.empty(); });
            if (waiting_.empty()) return;
            Call& call = *waiting_.front();
            waiting_.pop_front();
            ++call.started;
            lock.unlock();
            std::exception_ptr failure;
            try {
                call.work();
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            if (failure && !call.failure) call.failure = failure;
            if (++call.finished == call.started) call.done.notify_one();
        }
    }

    const pid_t owner_;
    std::mutex mutex_;
    std::condition_variable wanted_;
    std::deque<Call*> waiting_;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

void sideBySide(std::size_t count, const std::function<void(std::size_t)>& task,
                const std::function<void()>& meanwhile) {
    constexpr std::size_t tasksPerThread = 3;
    static const std::size_t mostExtraThreads = std::clamp(std::thread::hardware_concurrency(), 1U, 8U) - 1;
    std::atomic<std::size_t> next = 0;
    const std::function<void()> work = [&] {
        for (std::size_t index = next++; index < count; index = next++) task(index);
    };
    const std::size_t extra = std::min(mostExtraThreads, count / tasksPerThread);
    if (extra == 0) {
        if (meanwhile) meanwhile();
        work();
        return;
    }
    static Helpers helpers(mostExtraThreads);
    helpers.run(extra, work, meanwhile);
}

}  // namespace render
