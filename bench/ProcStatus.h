#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tabrino::bench {

// One kB field ("VmHWM", "VmRSS"...) of the /proc status file at `path`, -1 when it cannot be
// read. Plain C++, for the drivers that are no Qt programs as for the probes that are.
inline long StatusKb(const std::string& path, const char* field) {
    std::FILE* status = std::fopen(path.c_str(), "r");
    if (status == nullptr) {
        return -1;
    }
    const std::size_t length = std::strlen(field);
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            kb = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

}  // namespace tabrino::bench
