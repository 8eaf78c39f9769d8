// Starts a program and prints the milliseconds from its exec to the X server's map of its
// first top-level window, as seen by a client that watches the root window, and then the
// processor time the program used until it was stopped right after (less disturbed by
// other load on the machine than the wall time).
//   map_timer [-C folder] program [arguments...]
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kTimeoutMs = 20000;

double nowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int fail(const char* what) {
    std::fprintf(stderr, "map_timer: %s\n", what);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    const char* folder = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "-C") == 0) {
        folder = argv[2];
        first = 3;
    }
    if (first >= argc) {
        return fail("usage: map_timer [-C folder] program [arguments...]");
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return fail("cannot open the display");
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);  // earlier events, of windows gone, are dropped

    // The child stamps the time itself just before exec and hands it over a pipe.
    int stamp[2];
    if (pipe(stamp) != 0) {
        return fail("cannot make a pipe");
    }
    const pid_t child = fork();
    if (child < 0) {
        return fail("cannot fork");
    }
    if (child == 0) {
        close(stamp[0]);
        close(ConnectionNumber(display));
        if (folder != nullptr && chdir(folder) != 0) {
            _exit(126);
        }
        const double started = nowMs();
        if (write(stamp[1], &started, sizeof started) != sizeof started) {
            _exit(126);
        }
        close(stamp[1]);
        execvp(argv[first], argv + first);
        _exit(127);
    }
    close(stamp[1]);
    double started = 0;
    if (read(stamp[0], &started, sizeof started) != sizeof started) {
        return fail("the program did not start");
    }
    close(stamp[0]);

    double mapped = -1;
    const double deadline = nowMs() + kTimeoutMs;
    while (mapped < 0 && nowMs() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            // Menus and tool tips are override-redirect; a top-level window is not.
            if (event.type == MapNotify && event.xmap.event == root &&
                !event.xmap.override_redirect) {
                mapped = nowMs();
                break;
            }
        }
        if (mapped >= 0) {
            break;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 50);
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            return fail("the program ended before it showed a window");
        }
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);
    if (mapped < 0) {
        return fail("no window was mapped in time");
    }
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    std::printf("%.1f %.1f\n", mapped - started, ms(usage.ru_utime) + ms(usage.ru_stime));
    return 0;
}
