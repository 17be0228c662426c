#pragma once

#include <cups/cups.h>

#include <QByteArray>
#include <memory>

namespace tabrino {

struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using CupsConnection = std::unique_ptr<http_t, HttpCloser>;

// A connection to the scheduler the user's CUPS set-up names (CUPS_SERVER, client.conf, a
// domain socket path or host:port), or null when it cannot be had within a few seconds. Every
// request on it gives up after a few seconds without an answer, so a scheduler that has
// stopped answering never holds the program.
CupsConnection ConnectToScheduler();

// True when the scheduler answers, within those few seconds, that it has the named queue.
bool SchedulerHasQueue(const QByteArray& queue);

}  // namespace tabrino
