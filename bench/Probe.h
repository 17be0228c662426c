#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <ctime>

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

// Peak resident set size so far, in kB.
inline long PeakRssKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) {
            break;
        }
    }
    std::fclose(status);
    return kb;
}

inline void Report(const char* what, double milliseconds, long rssKb) {
    std::printf("%s_ms=%.2f %s_rss_kb=%ld\n", what, milliseconds, what, rssKb);
    std::fflush(stdout);
}

}  // namespace tabrino::bench
