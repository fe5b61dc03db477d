// Starts a program and times, from outside, its window's first frame.
//
// Usage: first_frame [--title NAME] [--settle-ms N] [--timeout-ms N] -- program [args...]
//
// Before the program is started, this client asks the X server for the
// DAMAGE of the root window, raw rectangles, and for the root's
// SubstructureNotify events. Without a compositor every top-level window
// draws straight into the screen, so each drawing request of the program
// into its window arrives here as a damage rectangle. Nothing can slip past:
// the watch is in place before fork(). It then
//   - takes the clock (CLOCK_MONOTONIC) right before fork() and exec;
//   - waits for the MapNotify of a top-level window titled NAME (WM_NAME or
//     _NET_WM_NAME) whose _NET_WM_PID is the child;
//   - counts the damage that falls inside that window after the map: the
//     first rectangle is "first damage", and the moment the union of the
//     rectangles covers the whole window is "frame": the first full frame
//     is on the screen;
//   - lets the program idle for --settle-ms, reads VmHWM (peak resident set)
//     from /proc/<pid>/status, and closes the window the way a window
//     manager's close button does (WM_DELETE_WINDOW);
//   - waits for the exit and prints one line:
//       map_ms=... first_damage_ms=... frame_ms=... hwm_kb=... maxrss_kb=... status=...
//     maxrss_kb is wait4()'s ru_maxrss, which covers the shutdown as well.
// The program itself is started exactly as given: no option, no variable.
// It exits non-zero when no full frame came within --timeout-ms.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The bytes of a text property, or "" when the window has none.
std::string textProperty(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display,
                           window,
                           property,
                           0,
                           1024,
                           False,
                           AnyPropertyType,
                           &type,
                           &format,
                           &count,
                           &after,
                           &data) == Success &&
        data && format == 8)
        text.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return text;
}

long cardinalProperty(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long value = -1;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 32 && count == 1)
        value = *reinterpret_cast<const long*>(data);
    if (data) XFree(data);
    return value;
}

long vmHwmKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Which pixels of the window some damage has covered since the map.
class Coverage {
public:
    void reset(int x, int y, int width, int height)
    {
        x_ = x;
        y_ = y;
        width_ = width;
        height_ = height;
        covered_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        remaining_ = static_cast<long>(covered_.size());
    }
    // Adds a rectangle in root coordinates; false when it misses the window.
    bool add(int left, int top, int width, int height)
    {
        const int x0 = std::max(left - x_, 0);
        const int y0 = std::max(top - y_, 0);
        const int x1 = std::min(left + width - x_, width_);
        const int y1 = std::min(top + height - y_, height_);
        if (x0 >= x1 || y0 >= y1) return false;
        for (int y = y0; y < y1; ++y) {
            unsigned char* row = &covered_[static_cast<size_t>(y) * static_cast<size_t>(width_)];
            for (int x = x0; x < x1; ++x) {
                remaining_ -= row[x] == 0;
                row[x] = 1;
            }
        }
        return true;
    }
    bool full() const { return remaining_ == 0; }

private:
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    std::vector<unsigned char> covered_;
    long remaining_ = 1;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: first_frame [--title NAME] [--settle-ms N] [--timeout-ms N] -- program [args...]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char* argv[])
{
    std::string title = "Form1";
    double settleMs = 500;
    double timeoutMs = 20000;
    int programArg = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            programArg = i + 1;
            break;
        }
        if (i + 1 >= argc) usage();
        if (arg == "--title") title = argv[++i];
        else if (arg == "--settle-ms") settleMs = std::atof(argv[++i]);
        else if (arg == "--timeout-ms") timeoutMs = std::atof(argv[++i]);
        else usage();
    }
    if (programArg < 0 || programArg >= argc) usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom wmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    const Damage damage = XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first_frame: fork");
        return 2;
    }
    if (child == 0) {
        execvp(argv[programArg], &argv[programArg]);
        std::perror("first_frame: exec");
        _exit(127);
    }

    Window window = None;
    Coverage coverage;
    double mapMs = -1;
    double firstDamageMs = -1;
    double frameMs = -1;
    bool exited = false;
    int status = 0;
    rusage usage{};

    // Events until the frame is full and the settle time has passed.
    for (;;) {
        const double elapsed = nowMs() - start;
        const double deadline = frameMs >= 0 ? frameMs + settleMs : timeoutMs;
        if (elapsed >= deadline) break;
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, std::max(1, static_cast<int>(deadline - elapsed)));
            if (waitpid(child, &status, WNOHANG) == child) {
                exited = true;
                break;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const double at = nowMs() - start;
        if (event.type == MapNotify && window == None) {
            const Window mapped = event.xmap.window;
            if (textProperty(display, mapped, netWmName) != title && textProperty(display, mapped, XA_WM_NAME) != title)
                continue;
            const long pid = cardinalProperty(display, mapped, netWmPid);
            if (pid != -1 && pid != child) continue;
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, mapped, &attributes)) continue;
            window = mapped;
            mapMs = at;
            // Only the part on the screen can be painted.
            const int x = std::max(attributes.x + attributes.border_width, 0);
            const int y = std::max(attributes.y + attributes.border_width, 0);
            const int right = std::min(attributes.x + attributes.border_width + attributes.width,
                                       DisplayWidth(display, DefaultScreen(display)));
            const int bottom = std::min(attributes.y + attributes.border_width + attributes.height,
                                        DisplayHeight(display, DefaultScreen(display)));
            coverage.reset(x, y, std::max(right - x, 0), std::max(bottom - y, 0));
        } else if (event.type == damageEvent + XDamageNotify && window != None && frameMs < 0) {
            const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (!coverage.add(notify.area.x, notify.area.y, notify.area.width, notify.area.height)) continue;
            if (firstDamageMs < 0) firstDamageMs = at;
            if (coverage.full()) frameMs = at;
        }
    }

    const long hwm = exited ? -1 : vmHwmKb(child);
    if (!exited) {
        if (window != None) {
            XEvent close{};
            close.xclient.type = ClientMessage;
            close.xclient.window = window;
            close.xclient.message_type = wmProtocols;
            close.xclient.format = 32;
            close.xclient.data.l[0] = static_cast<long>(wmDeleteWindow);
            close.xclient.data.l[1] = CurrentTime;
            XSendEvent(display, window, False, NoEventMask, &close);
            XFlush(display);
        }
        const double closing = nowMs();
        while (wait4(child, &status, WNOHANG, &usage) != child) {
            if (nowMs() - closing > 5000) {
                std::fprintf(stderr, "first_frame: the program did not close; killed\n");
                kill(child, SIGKILL);
                wait4(child, &status, 0, &usage);
                break;
            }
            usleep(2000);
        }
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);

    std::printf("map_ms=%.2f first_damage_ms=%.2f frame_ms=%.2f hwm_kb=%ld maxrss_kb=%ld status=%d\n",
                mapMs,
                firstDamageMs,
                frameMs,
                hwm,
                usage.ru_maxrss,
                WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    if (frameMs < 0) {
        std::fprintf(stderr, "first_frame: no full frame of a window titled \"%s\"\n", title.c_str());
        return 1;
    }
    return 0;
}
