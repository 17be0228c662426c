#include "platform/form/FontConfigurationAhead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace tabrino {

// FcInit reads the configuration only when none has been read; it is safe to call from any
// thread, and a failure leaves Qt to try again (and report) when it needs its fonts. Where no
// thread can be started (a process limit reached), nothing is read ahead: Qt reads the
// configuration itself, as it would without this.
FontConfigurationAhead::FontConfigurationAhead() {
    try {
        reader_ = std::thread([] { (void)FcInit(); });
    } catch (const std::system_error&) {
        // No thread: reader_ stays empty and Wait() has nothing to wait for.
    }
}

FontConfigurationAhead::~FontConfigurationAhead() {
    Wait();
}

void FontConfigurationAhead::Wait() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

}  // namespace tabrino
