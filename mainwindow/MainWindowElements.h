#pragma once

#include "mainwindow/MainWindowDefinition.h"
#include "platform/form/ElementLookup.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

namespace tabrino {

// The main window's elements as its code works with them, looked up once when the window is
// built. Buttons, lines and menus keep their table names; the drawn elements are named for what
// they show, with their table names beside them.
struct MainWindowElements {
    QPushButton& cmdFonts;
    QPushButton& cmdPrint;
    QPushButton& cmdCharmap;
    ElementArray<QLineEdit, kLineCount> txtPrint;

    DrawnElement& messagePanel;      // Label1, the red prompt panel
    DrawnElement& fontSample;        // Label3, the selected line's face in its style
    DrawnElement& fontDescription;   // Label4, its size and style in words
    DrawnElement& fontCaption;       // Label5, "Current Font"
    DrawnElement& emptyLabelNotice;  // Image1
    ElementArray<DrawnElement, kLineCount> lineNumbers;  // Label2(0 to 7)
    DrawnElement& topRule;                               // Line1, the rule above the first line
    ElementArray<DrawnElement, 18> holes;                // Shape3(0 to 17), the strip's feed holes
    DrawnElement& labelFace;                             // Shape1, the label's white face
    DrawnElement& labelStrip;                            // Shape2, the strip the label sits on

    QMenu& mnuOption;
    QAction& mnuAbout;
    QAction& mnuNew;
    QAction& mnuSetFonts;
    QAction& mnuCharMap;
    QAction& mnuConfig;
    QAction& mnuPrint;
    QAction& mnuExit;
    QMenu& mnuEdit;
    ElementArray<QAction, 3> mnuEditItem;  // Cut, Copy, Paste
};

// Looks up the main window's elements in a canvas and menu bar built from MainWindowDefinition().
MainWindowElements LookUpMainWindowElements(const FormCanvas& canvas, const MenuActions& menus);

}  // namespace tabrino
