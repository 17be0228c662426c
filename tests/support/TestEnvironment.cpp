#include "TestEnvironment.h"

#include <QtGlobal>

namespace tabrino::test {

bool UnderCi() {
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

}  // namespace tabrino::test
