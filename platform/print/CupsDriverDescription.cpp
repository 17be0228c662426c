#include "platform/print/CupsDriverDescription.h"

#include <cups/ppd.h>
#include <unistd.h>

#include <QByteArray>
#include <cstring>

#include "platform/print/CupsConnection.h"

// The PPD interface is marked deprecated in favour of the destination-information calls, but
// it is still the one that gives a driver's own paper names and its user-defined size range.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace tabrino {

namespace {

struct PpdCloser {
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using PpdFile = std::unique_ptr<ppd_file_t, PpdCloser>;

// Fetches the queue's PPD into a private temporary file (libcups makes it, mode 0600), reads
// it and deletes the file again.
PpdFile FetchPpd(const QString& queue) {
    const CupsConnection http = ConnectToScheduler();
    if (!http) {
        return nullptr;
    }
    char path[1024] = "";
    time_t modified = 0;
    const http_status_t status =
        cupsGetPPD3(http.get(), queue.toUtf8().constData(), &modified, path, sizeof path);
    if (status != HTTP_STATUS_OK || path[0] == '\0') {
        return nullptr;
    }
    PpdFile ppd(ppdOpenFile(path));
    ::unlink(path);
    return ppd;
}

QString ChoiceText(ppd_option_t* pageSizes, const char* name) {
    if (pageSizes != nullptr) {
        if (ppd_choice_t* choice = ppdFindChoice(pageSizes, name);
            choice != nullptr && choice->text[0] != '\0') {
            return QString::fromUtf8(choice->text);
        }
    }
    return QString::fromUtf8(name);
}

}  // namespace

std::optional<PrinterPapers> ReadDriverPapers(const QString& queue) {
    const PpdFile ppd = FetchPpd(queue);
    if (!ppd) {
        return std::nullopt;
    }
    ppd_option_t* pageSizes = ppdFindOption(ppd.get(), "PageSize");
    const char* defaultName = pageSizes != nullptr ? pageSizes->defchoice : "";
    PrinterPapers papers;
    for (int i = 0; i < ppd->num_sizes; ++i) {
        const ppd_size_t& size = ppd->sizes[i];
        if (std::strncmp(size.name, "Custom", 6) == 0 || size.width <= 0 || size.length <= 0) {
            continue;
        }
        if (std::strcmp(size.name, defaultName) == 0) {
            papers.defaultIndex = static_cast<int>(papers.sizes.size());
        }
        const QString text = ChoiceText(pageSizes, size.name);
        papers.sizes.append(
            {QString::fromUtf8(size.name), text,
             QPageSize(QSizeF(size.width, size.length), QPageSize::Point, text),
             QMarginsF(size.left, size.length - size.top, size.width - size.right, size.bottom)});
    }
    if (ppd->variable_sizes) {
        papers.userDefinedMinimum = QSizeF(ppd->custom_min[0], ppd->custom_min[1]);
        papers.userDefinedMaximum = QSizeF(ppd->custom_max[0], ppd->custom_max[1]);
    }
    return papers;
}

}  // namespace tabrino
