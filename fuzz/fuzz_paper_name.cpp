// The paper a print target takes, from the names and sizes a scheduler gives (DescribeTarget, the
// print layer's own function): a default medium named by the scheduler, which libcups reads as a
// PWG self-describing or legacy name, and a user-defined size the set-up chose. Whatever the
// bytes: a target that has a paper has a finite positive size, a name the user can read and the
// medium it asks for; a medium that names no paper gives no paper; and a user-defined size is
// asked for as "Custom.WIDTHxLENGTH" in points that read back as its size.
#include <QPageSize>
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "FuzzCheck.h"
#include "platform/print/PrintTarget.h"
#include "platform/print/PrintUnits.h"
#include "platform/print/PrinterPapers.h"

namespace {

bool FinitePositive(QSizeF size) {
    return std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0 &&
           size.height() > 0;
}

void CheckDefaultMedium(const QString& medium) {
    const tabrino::PrintTarget target =
        tabrino::DescribeTarget(QStringLiteral("Q"), QString(), std::nullopt, std::nullopt, medium);
    FUZZ_CHECK(target.HasPrinter());
    if (!target.pageSize.isValid()) {
        FUZZ_CHECK(target.medium.isEmpty() && target.paperName.isEmpty());
        return;
    }
    FUZZ_CHECK(FinitePositive(target.pageSize.size(QPageSize::Point)));
    FUZZ_CHECK(target.medium == medium);
    FUZZ_CHECK(!target.paperName.isEmpty());
}

// The number a "Custom.WxH" field holds, or NaN.
double Field(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : std::nan("");
}

// `width` and `length` in points, as far as the set-up dialog can give them: its fields count
// hundredths of an inch or tenths of a millimetre, and no paper is taken above kLargestPoints.
void CheckUserDefinedSize(double width, double length) {
    constexpr double kSmallestField = 0.1 / tabrino::kMillimetresPerInch * tabrino::kPointsPerInch;
    const auto settable = [](double points) {
        return std::isfinite(points) && points >= kSmallestField &&
               points <= tabrino::kLargestPoints;
    };
    if (!settable(width) || !settable(length)) {
        return;
    }
    const QPageSize size(QSizeF(width, length), QPageSize::Point, QString(), QPageSize::ExactMatch);
    FUZZ_CHECK(size.isValid());
    const tabrino::PageSetup setup{size, QPageLayout::Portrait};
    const tabrino::PrintTarget target =
        tabrino::DescribeTarget(QStringLiteral("Q"), QString(), setup, std::nullopt, QString());
    FUZZ_CHECK(target.pageSize.isValid());
    const QSizeF points = target.pageSize.size(QPageSize::Point);
    FUZZ_CHECK(FinitePositive(points));
    FUZZ_CHECK(target.medium.startsWith(QStringLiteral("Custom.")));
    const QStringList fields = target.medium.mid(7).split(QLatin1Char('x'));
    FUZZ_CHECK(fields.size() == 2);
    // Six significant digits each way.
    FUZZ_CHECK(std::abs(Field(fields.at(0)) - points.width()) <= points.width() * 1e-5);
    FUZZ_CHECK(std::abs(Field(fields.at(1)) - points.height()) <= points.height() * 1e-5);
    FUZZ_CHECK(!target.paperName.isEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckDefaultMedium(tabrino::fuzz::InputAsUtf8(data, size));
    // The first sixteen bytes, when there are that many, are also a user-defined size.
    if (size >= 2 * sizeof(double)) {
        double width = 0;
        double length = 0;
        std::memcpy(&width, data, sizeof width);
        std::memcpy(&length, data + sizeof width, sizeof length);
        CheckUserDefinedSize(width, length);
    }
    return 0;
}
