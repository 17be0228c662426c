#pragma once

#include <thread>

namespace tabrino {

// Reads the machine's font configuration (fontconfig's files and caches) on a thread of its own,
// started before the application object connects to the display. The first window's first text
// would otherwise wait for that reading, about a fifth of the time to the first window, on the
// one thread that also has to connect to the display and build the window. The configuration is
// fontconfig's, one per process, so Qt's font database finds it read and reads it no more.
// Made once in main(), before the application object; Wait() before the first window is built.
class FontConfigurationAhead {
public:
    FontConfigurationAhead();
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

    // Returns once the configuration has been read. Qt would read it again, all of it, if it
    // came to a text while the reading here was still under way (fontconfig keeps the first of
    // two readings and throws the other away), so the first window waits for this one instead.
    void Wait();

private:
    std::thread reader_;
};

}  // namespace tabrino
