#pragma once

#include <QSizeF>

namespace tabrino {

// The units the print code converts between: Qt's page sizes and the renderer work in points,
// CUPS gives sizes in hundredths of a millimetre, the set-up dialog shows hundredths of an inch
// or tenths of a millimetre, and a picture's resolution is kept per metre.
inline constexpr double kPointsPerInch = 72.0;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kMetresPerInch = kMillimetresPerInch / 1000.0;
inline constexpr double kPointsPerHundredthMillimetre =
    kPointsPerInch / (kMillimetresPerInch * 100.0);
// The label's page in points, each way one 2 3/4 inch label of the continuous form and its
// 1/4 inch gap.
inline constexpr QSizeF kLabelPageSize{3.0 * kPointsPerInch, 3.0 * kPointsPerInch};

}  // namespace tabrino
