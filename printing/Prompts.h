#pragma once

namespace tabrino {

class MainWindow;

// The two status displays of the main window: the red message panel Label1 with its set-up and
// reset texts, and the empty-label notice picture Image1.
void ShowSetupPrompt(MainWindow& form);
void ShowResetPrompt(MainWindow& form);
void HidePrompt(MainWindow& form);
void ShowEmptyLabelNotice(MainWindow& form);
void DismissEmptyLabelNotice(MainWindow& form);

// Lets a click on the notice, or a key going down in a line while the notice is up, dismiss it.
// The key still reaches the line.
void ConnectEmptyLabelNotice(MainWindow& form);

}  // namespace tabrino
