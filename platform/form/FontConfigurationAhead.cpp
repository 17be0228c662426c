#include "platform/form/FontConfigurationAhead.h"

#include <fontconfig/fontconfig.h>

namespace tabrino {

// FcInit reads the configuration only when none has been read; it is safe to call from any
// thread, and a failure leaves Qt to try again (and report) when it needs its fonts.
FontConfigurationAhead::FontConfigurationAhead() : reader_([] { (void)FcInit(); }) {}

FontConfigurationAhead::~FontConfigurationAhead() {
    Wait();
}

void FontConfigurationAhead::Wait() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

}  // namespace tabrino
