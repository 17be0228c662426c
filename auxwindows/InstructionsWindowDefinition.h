#pragma once

#include "platform/form/FormDefinition.h"

namespace tabrino {

// The instructions window `frmAbt1` as its table gives it.
const FormDef& InstructionsWindowDefinition();

}  // namespace tabrino
