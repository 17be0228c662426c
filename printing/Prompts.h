#pragma once

#include <QString>

#include "platform/SystemImports.h"

namespace tabrino {

class MainWindow;

// The two status displays of the main window: the red message panel Label1 with its set-up and
// reset texts, and the empty-label notice picture Image1.
void ShowSetupPrompt(MainWindow& form);
void ShowResetPrompt(MainWindow& form);
void HidePrompt(MainWindow& form);
// The words the message panel shows now, one text line a line, a line feed between them (the
// breaks that only place them lower on the panel left out), with where the panel stands in the
// main window; nothing while the panel is hidden.
SetupInstructions PromptShown(MainWindow& form);
void ShowEmptyLabelNotice(MainWindow& form);
void DismissEmptyLabelNotice(MainWindow& form);

// Lets a click on the notice, or a key going down in a line while the notice is up, dismiss it.
// The key still reaches the line.
void ConnectEmptyLabelNotice(MainWindow& form);

}  // namespace tabrino
