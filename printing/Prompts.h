#pragma once

namespace tabrino {

class Form1;

// The two status displays of the main window: the red message panel Label1 with its set-up and
// reset texts, and the empty-label notice picture Image1.
void ShowSetupPrompt(Form1& form);
void ShowResetPrompt(Form1& form);
void HidePrompt(Form1& form);
void ShowEmptyLabelNotice(Form1& form);
void DismissEmptyLabelNotice(Form1& form);

// Lets a click on the notice, or a key going down in a line while the notice is up, dismiss it.
// The key still reaches the line.
void ConnectEmptyLabelNotice(Form1& form);

}  // namespace tabrino
