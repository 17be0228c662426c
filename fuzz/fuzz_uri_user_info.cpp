// A device address with its user names and passwords taken out (the CUPS imports' own function,
// which the printer set-up dialog and the Print dialog show addresses through), whatever the
// address holds: no authority of the result, its own or one nested in it, keeps an "@" and what
// stood before it; what holds no "@" comes through as it is; taking them out twice changes
// nothing more; and nothing is added.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "platform/print/CupsSystemImports.h"

namespace {

// The end of the authority that starts at `start`: the first "/", "?" or "#", or the end.
qsizetype AuthorityEnd(const QString& uri, qsizetype start) {
    qsizetype end = start;
    while (end < uri.size() && uri.at(end) != QLatin1Char('/') && uri.at(end) != QLatin1Char('?') &&
           uri.at(end) != QLatin1Char('#')) {
        ++end;
    }
    return end;
}

// True when `part` is `whole` with some of its characters left out, in order.
bool IsSubsequence(const QString& part, const QString& whole) {
    qsizetype at = 0;
    for (const QChar c : whole) {
        if (at < part.size() && part.at(at) == c) {
            ++at;
        }
    }
    return at == part.size();
}

void CheckWithoutUserInfo(const QString& uri) {
    const QString shown = tabrino::WithoutUserInfo(uri);
    FUZZ_CHECK(shown.size() <= uri.size());
    FUZZ_CHECK(IsSubsequence(shown, uri));
    if (!uri.contains(QLatin1Char('@'))) {
        FUZZ_CHECK(shown == uri);
    }
    for (qsizetype from = 0; (from = shown.indexOf(QStringLiteral("://"), from)) >= 0;) {
        const qsizetype start = from + 3;
        const qsizetype end = AuthorityEnd(shown, start);
        FUZZ_CHECK(!shown.mid(start, end - start).contains(QLatin1Char('@')));
        from = start;
    }
    FUZZ_CHECK(tabrino::WithoutUserInfo(shown) == shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckWithoutUserInfo(tabrino::fuzz::InputAsUtf8(data, size));
    CheckWithoutUserInfo(tabrino::fuzz::InputAsUtf16(data, size));
    return 0;
}
