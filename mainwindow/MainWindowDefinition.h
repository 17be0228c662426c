#pragma once

#include "platform/form/FormDefinition.h"

namespace tabrino {

// The main window as its tables give it: elements, stacking order and menus.
const FormDef& MainWindowDefinition();

inline constexpr int kLineCount = 8;

}  // namespace tabrino
