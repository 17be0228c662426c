// OK on the About window as the user gives it, timed from outside the program: starts the
// program, waits until its first window is on the screen, painted and holding the keyboard, lets
// it stand as a reader would (the window idle), then presses Return as a real key (XTest) and
// times from that key to the first pixels the program puts into the window that comes next. The
// pixels are seen through the X server's damage reports on the root window, so the measure is the
// same for any program, whatever toolkit it uses. Needs an X server without a window manager,
// whose top-level windows are the root's own children.
// Usage: bench_ok_key [--wait MS] PROGRAM [ARGUMENTS...]   prints "ok_ms=T hwm_kb=K": T in
// milliseconds, K the program's peak resident memory (VmHWM) once the next window has painted.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ProcStatus.h"
#include "XTestKeys.h"

extern char** environ;

namespace {

constexpr double kGiveUpMs = 20000;

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "bench_ok_key: %s\n", what);
    std::exit(1);
}

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Meets(int ox, int oy, int ow, int oh) const {
        return ox < x + width && x < ox + ow && oy < y + height && y < oy + oh;
    }
};

class Display {
public:
    Display() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) != 0) {
            Fail("no X display");
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0) {
            Fail("the X server has no DAMAGE extension");
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(connection_, xcb_generate_id(connection_), root_,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        returnKey_ = tabrino::bench::KeycodeOf(connection_, tabrino::bench::kReturnKeysym);
        if (returnKey_ == 0) {
            Fail("no key gives Return");
        }
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The next top-level window mapped, and then the first pixels drawn into it; nullopt when
    // none comes before `deadline`.
    struct Painted {
        xcb_window_t window;
        Rect area;
        double atMs;
    };
    std::optional<Painted> NextWindowPainted(double deadline, xcb_window_t other) {
        std::optional<Painted> mapped;
        while (NowMs() < deadline) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
                xcb_poll_for_event(connection_), &std::free);
            if (!event) {
                if (xcb_connection_has_error(connection_) != 0) {
                    Fail("the X connection broke");
                }
                usleep(100);
                continue;
            }
            const int type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
                if (map->window != other && map->event == root_) {
                    mapped = Painted{map->window, AreaOf(map->window), 0};
                }
            } else if (type == damageEvent_ && mapped) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
                const xcb_rectangle_t& a = damage->area;
                if (mapped->area.Meets(a.x, a.y, a.width, a.height)) {
                    mapped->atMs = NowMs();
                    return mapped;
                }
            }
        }
        return std::nullopt;
    }

    // Waits until `window` holds the keyboard focus (the program gives it itself where there is
    // no window manager).
    bool AwaitFocus(xcb_window_t window, double deadline) {
        while (NowMs() < deadline) {
            std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
                xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr),
                &std::free);
            if (focus && focus->focus == window) {
                return true;
            }
            usleep(2000);
        }
        return false;
    }

    // Reads and drops whatever came meanwhile (the idle window's own paints).
    void Drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            std::free(event);
        }
    }

    // Return pressed and let go, as a keyboard would; the time it was sent.
    double PressReturn() {
        const double at = NowMs();
        tabrino::bench::PressAndRelease(connection_, returnKey_);
        return at;
    }

private:
    Rect AreaOf(xcb_window_t window) {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr),
            &std::free);
        if (!geometry) {
            return {};
        }
        return {geometry->x, geometry->y, geometry->width, geometry->height};
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    int damageEvent_ = 0;
    xcb_keycode_t returnKey_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    double waitMs = 600;
    if (argc > 2 && std::strcmp(argv[1], "--wait") == 0) {
        waitMs = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: bench_ok_key [--wait MS] PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display display;
    pid_t child = 0;
    if (posix_spawn(&child, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
        Fail("the program did not start");
    }
    const auto stop = [child] {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    };
    const double start = NowMs();
    const std::optional<Display::Painted> about = display.NextWindowPainted(start + kGiveUpMs, 0);
    if (!about || !display.AwaitFocus(about->window, start + kGiveUpMs)) {
        stop();
        Fail("the first window never came, or never took the keyboard");
    }
    // The user reads the window before pressing its OK; it stands idle meanwhile.
    usleep(static_cast<useconds_t>(waitMs * 1000));
    display.Drain();
    const double pressed = display.PressReturn();
    const std::optional<Display::Painted> next =
        display.NextWindowPainted(pressed + kGiveUpMs, about->window);
    const long peakKb =
        tabrino::bench::StatusKb("/proc/" + std::to_string(child) + "/status", "VmHWM");
    stop();
    if (!next) {
        Fail("no window came after Return");
    }
    std::printf("ok_ms=%.3f hwm_kb=%ld\n", next->atMs - pressed, peakKb);
    return 0;
}
