#pragma once

#include <QString>

#include "platform/form/FormDefinition.h"

namespace tabrino {

// The About window `About` as its table gives it: elements and their stacking at creation.
const FormDef& AboutWindowDefinition();

// The caption of the maker box `Label2`: four lines, one CR between each, none at the end.
QString MakerBoxText();

inline constexpr int kFirstTickInterval = 2000;  // ms, the timer's interval at creation
inline constexpr int kStripShownInterval = 800;  // Image2 in front
inline constexpr int kStripHomeInterval = 750;   // Image1 in front

}  // namespace tabrino
