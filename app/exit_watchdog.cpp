/*
 * Arms, on Wayland only, a thread that waits on ended_ for the grace period; if the destructor has
 * not set done_ by then, the thread flushes every C output stream and ends the process with the
 * stored status.
 */
#include "exit_watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace tesmar {

ExitWatchdog::ExitWatchdog(std::chrono::milliseconds grace) : grace_(grace) {}

void ExitWatchdog::arm(std::string_view platform, int status)
{
    if (!platform.starts_with("wayland")) return;
    if (thread_.joinable()) return;  // already counting down
    thread_ = std::thread([this, status] {
        std::unique_lock lock(mutex_);
        if (!ended_.wait_for(lock, grace_, [this] { return done_; })) {
            std::fflush(nullptr);
            // _Exit runs no destructors, so the hanging teardown is never reached.
            std::_Exit(status);
        }
    });
}

ExitWatchdog::~ExitWatchdog()
{
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    ended_.notify_one();
    thread_.join();
}

}  // namespace tesmar
