#include "platform/print/CupsConnection.h"

namespace tabrino {

namespace {

constexpr int kConnectMilliseconds = 3000;
constexpr double kAnswerSeconds = 3.0;

// Called by libcups when an answer is overdue; 0 abandons the request.
int AbandonRequest(http_t* /*http*/, void* /*data*/) {
    return 0;
}

}  // namespace

CupsConnection ConnectToScheduler() {
    // cupsServer() gives a host name (its port then comes from ippPort()) or a socket path,
    // which httpConnect2 opens as a local socket.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                kConnectMilliseconds, nullptr);
    if (http == nullptr) {
        return nullptr;
    }
    httpSetTimeout(http, kAnswerSeconds, AbandonRequest, nullptr);
    return CupsConnection(http);
}

bool SchedulerHasQueue(const QByteArray& queue) {
    const CupsConnection http = ConnectToScheduler();
    if (http == nullptr) {
        return false;
    }
    cups_dest_t* dest = cupsGetNamedDest(http.get(), queue.constData(), nullptr);
    if (dest == nullptr) {
        return false;
    }
    cupsFreeDests(1, dest);
    return true;
}

}  // namespace tabrino
