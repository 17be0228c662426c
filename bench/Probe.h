#pragma once

#include <xcb/xcb.h>

#include <malloc.h>
#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>

#include "ProcStatus.h"

// Measurements a benchmark program writes out: time since the driver started the process
// (TABRINO_BENCH_T0, seconds since the epoch as bash's EPOCHREALTIME gives them) and the
// process's resident memory.
namespace tabrino::bench {

inline double MillisecondsSinceLaunch() {
    const double t0 = qEnvironmentVariable("TABRINO_BENCH_T0").replace(',', '.').toDouble();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double seconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    return t0 > 0 ? (seconds - t0) * 1000.0 : -1.0;
}

// One kB field of /proc/self/status ("VmHWM", "VmRSS"...), -1 when it cannot be read.
inline long StatusKb(const char* field) {
    return StatusKb("/proc/self/status", field);
}

// Peak resident set size so far, in kB.
inline long PeakRssKb() {
    return StatusKb("VmHWM");
}

// Resident set size now, in kB.
inline long RssKb() {
    return StatusKb("VmRSS");
}

// On an X display, one request that waits for its reply: everything sent before it, the
// window's pixels among it, has reached the X server. Elsewhere (offscreen) nothing to wait for.
inline void XRoundTrip() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection != nullptr) {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}

inline void Report(const char* what, double milliseconds, long rssKb) {
    std::printf("%s_ms=%.2f %s_rss_kb=%ld\n", what, milliseconds, what, rssKb);
    std::fflush(stdout);
}

// Reports a measurement once the paint that is under way has ended and its pixels have been
// flushed to the screen (the flush follows the paint in the same pass of the event loop), and an
// X round trip has returned; then runs what comes next.
class PaintedProbe : public QObject {
public:
    PaintedProbe() {
        after_.setSingleShot(true);
        after_.setInterval(0);
        QObject::connect(&after_, &QTimer::timeout, this, &PaintedProbe::ReportNow);
    }

    void ReportOncePainted(const char* what, std::function<void()> next) {
        what_ = what;
        next_ = std::move(next);
        after_.start();
    }

private:
    void ReportNow() {
        XRoundTrip();
        Report(what_, MillisecondsSinceLaunch(), PeakRssKb());
        if (next_) {
            next_();
        }
    }

    QTimer after_;
    const char* what_ = "";
    std::function<void()> next_;
};

// The cycles a memory bench runs and the cycles it runs first, unmeasured, from its arguments
// (CYCLES [WARM_UP], 1000 and 50 unless given); false, with the usage told, when they cannot be.
struct CycleCounts {
    int cycles = 1000;
    int warmUp = 50;
};
inline bool ReadCycleCounts(int argc, char** argv, const char* program, CycleCounts& counts) {
    if (argc > 1) {
        counts.cycles = QString::fromLocal8Bit(argv[1]).toInt();
    }
    if (argc > 2) {
        counts.warmUp = QString::fromLocal8Bit(argv[2]).toInt();
    }
    if (counts.cycles <= 0 || counts.warmUp < 0) {
        std::fprintf(stderr, "usage: %s [CYCLES [WARM_UP]]\n", program);
        return false;
    }
    return true;
}

// Resident set size now, in kB, once the allocator has handed its free pages back to the system:
// glibc grows and trims the top of its heap in steps of 128 kB or more, and where that top
// happens to stand would otherwise count as memory kept or given back.
inline long KeptRssKb() {
    malloc_trim(0);
    return RssKb();
}

// Runs `cycle` counts.warmUp + counts.cycles times and prints the Markdown row of the resident
// memory the measured cycles kept, `what` naming them ("Set Fonts opened and cancelled"); false
// as soon as a cycle fails.
inline bool PrintRssGrowth(const CycleCounts& counts, const char* what,
                           const std::function<bool()>& cycle) {
    long afterWarmUp = KeptRssKb();
    for (int i = 0; i < counts.warmUp + counts.cycles; ++i) {
        if (!cycle()) {
            return false;
        }
        if (i + 1 == counts.warmUp) {
            afterWarmUp = KeptRssKb();
        }
    }
    const long atEnd = KeptRssKb();
    const QString platform = QGuiApplication::platformName();
    std::printf(
        "| RSS growth over %d %s, %s (after %d to warm up: %ld kB, after all: %ld kB) | "
        "%ld kB | - | - |\n",
        counts.cycles, what, platform == QLatin1String("xcb") ? "Xvfb" : qPrintable(platform),
        counts.warmUp, afterWarmUp, atEnd, atEnd - afterWarmUp);
    std::fflush(stdout);
    return true;
}

}  // namespace tabrino::bench
