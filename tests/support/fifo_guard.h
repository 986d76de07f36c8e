#pragma once
// Reads that a FIFO in place of a file could hold forever: a read still
// waiting after GenerousWaitMs (far longer than any read of a file takes on
// a loaded machine) is a test failure, and the FIFO is then opened
// for writing and closed so the read ends and the test goes on.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "test_support.h"

namespace vxtest {

// Unblocks a FIFO for the read this thread does while it lives (a read of
// widgets, which must stay on their thread). The read runs in its scope;
// `Blocked` then tells whether the read had to be unblocked.
class FifoWatch {
public:
    explicit FifoWatch(std::string fifo) : fifo_(std::move(fifo)), watcher_([this] { Watch(); }) {}
    ~FifoWatch() { Stop(); }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    // Ends the watch; true when the read was still waiting after the grace
    // time.
    bool Blocked()
    {
        Stop();
        return blocked_;
    }

private:
    void Watch()
    {
        std::unique_lock lock(mutex_);
        if (stopped_.wait_for(lock, std::chrono::milliseconds(GenerousWaitMs),
                              [this] { return done_; }))
            return;
        blocked_ = true;
        while (!stopped_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; })) {
            const int fd = ::open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }
    void Stop()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        stopped_.notify_all();
        if (watcher_.joinable())
            watcher_.join();
    }

    std::string fifo_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool done_ = false;
    std::atomic<bool> blocked_ = false;
    std::thread watcher_;
};

template <typename Result>
Result WithoutBlocking(const std::string& fifo, std::function<Result()> read)
{
    auto pending = std::async(std::launch::async, std::move(read));
    if (pending.wait_for(std::chrono::milliseconds(GenerousWaitMs)) != std::future_status::ready) {
        ADD_FAILURE() << "the read of " << fifo << " blocks";
        for (int tries = 0; tries < 100 && pending.wait_for(std::chrono::milliseconds(50)) !=
                                               std::future_status::ready;
             ++tries) {
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    }
    return pending.get();
}

} // namespace vxtest
