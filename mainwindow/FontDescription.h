#pragma once

#include <QString>

namespace tabrino {

// A number as the Current Font box writes it: the shortest decimal form that reads back as the
// same single-precision value, with the decimal mark of the user's locale (QLocale's default), a
// blank in the sign place when not negative (8.25 gives " 8.25", in German " 8,25").
QString FormatFontSize(float size);

// The four text lines of the Current Font description, separated by CR (13), none at the end.
QString DescribeFont(float size, bool bold, bool italic, bool underline);

}  // namespace tabrino
