/*
 * Runs a ticker thread that waits on a condition variable with a one-second timeout, so it prints
 * on each timeout and stops at once when the destructor signals.
 */
#include "Progress.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace Ostrel::App {

Progress::Progress(std::string who, bool enabled) : who_(std::move(who)) {
    if (enabled && isatty(STDERR_FILENO) == 1) {
        watcher_ = std::thread([this] { Watch(); });
    }
}

Progress::~Progress() {
    {
        // The flag is set under the mutex so that the watcher cannot miss the notification between
        // testing it and going to sleep.
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_all();
    // No thread was started when the display is off, and joining would then throw.
    if (watcher_.joinable()) {
        watcher_.join();
    }
}

void Progress::Watch() {
    std::unique_lock lock(mutex_);
    bool shown = false;
    for (int seconds = 1; !done_.wait_for(lock, std::chrono::seconds(1), [this] { return finished_; });
         ++seconds) {
        std::fprintf(stderr, "\r%s: working, %d s", who_.c_str(), seconds);
        std::fflush(stderr);
        shown = true;
    }
    if (shown) {
        std::fprintf(stderr, "\r\033[K");
        std::fflush(stderr);
    }
}

} // namespace Ostrel::App
