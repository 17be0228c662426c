#pragma once

namespace tabrino {
class PrintModule;
}

// A new set of the CUPS print services (see platform/PrintModule.h), owned by the caller. The
// print module exports it by this unmangled name, which the program looks it up by; code linked
// with the print layer itself (the tests) may call it directly.
extern "C" __attribute__((visibility("default"))) tabrino::PrintModule*
tabrino_create_print_module();
