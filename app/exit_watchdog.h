#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>

namespace tesmar {

// Bounds the time the program takes to end once its event loop has returned.
// Qt 6.4's Wayland platform (6.4.2, Debian 12's) can deadlock in
// QWaylandDisplay's destructor as the application object is destroyed
// (joining its event thread, which stays blocked in wl_display_read_events):
// the window is gone but the process never ends. Declared before the
// application object, the watchdog outlives its destruction; once armed, if
// the rest of main and that take longer than the grace period, the process
// ends there with the event loop's status. arm() arms it on the Wayland
// platforms only; it can go once the Qt in Debian no longer deadlocks there.
class ExitWatchdog {
public:
    explicit ExitWatchdog(std::chrono::milliseconds grace = std::chrono::seconds(3));
    ~ExitWatchdog();
    ExitWatchdog(const ExitWatchdog&) = delete;
    ExitWatchdog& operator=(const ExitWatchdog&) = delete;

    // Starts the countdown where tearing the toolkit down can hang, on Qt's
    // Wayland platforms ("wayland", "wayland-egl", …): past the grace period
    // the process ends with `status`, the event loop's. On any other
    // platform it does nothing. A second call does nothing: the first
    // countdown and its status stand.
    void arm(std::string_view platform, int status);

private:
    std::chrono::milliseconds grace_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace tesmar
