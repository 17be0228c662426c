#pragma once

#include "platform/form/ElementLookup.h"

class QPushButton;

namespace tabrino {

// The About window's elements as its code works with them, looked up once when the window is
// built; the table names stand beside them.
struct AboutWindowElements {
    QPushButton& Command1;      // OK
    DrawnElement& productName;  // Label1
    DrawnElement& makerBox;     // Label2
    DrawnElement& makerFrame;   // Shape1, the frame round the maker box
    DrawnElement& picture;      // Image3
    DrawnElement& stripFrame1;  // Image1, the first frame of the label strip's animation
    DrawnElement& stripFrame2;  // Image2, its second frame
};

// Looks up the About window's elements in a canvas built from AboutWindowDefinition().
AboutWindowElements LookUpAboutWindowElements(const FormCanvas& canvas);

}  // namespace tabrino
