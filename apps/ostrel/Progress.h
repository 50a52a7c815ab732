#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace Ostrel::App {

/// While alive, shows "WHO: working, N s" on standard error once the work has taken more than
/// a second, refreshed each second, and clears it at the end. Only when standard error is a
/// terminal: pipes and files never see it.
class Progress {
public:
    /// Starts watching; `enabled` false (--quiet) shows nothing.
    Progress(std::string who, bool enabled);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

private:
    void Watch();

    std::string who_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watcher_;
};

} // namespace Ostrel::App
