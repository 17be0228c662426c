/*
 * Binds the names in the window's definition to typed references, so that the rest of the window's
 * code works with members instead of strings. The canvas and the menus must already be built when
 * this runs, which is why MainWindow declares menus_ and canvas_ ahead of elements_.
 */
#include "mainwindow/MainWindowElements.h"

#include <QLineEdit>
#include <QPushButton>

namespace tabrino {

MainWindowElements LookUpMainWindowElements(const FormCanvas& canvas, const MenuActions& menus) {
    const ElementLookup in(canvas, &menus);
    // Designated initialisers have to follow the order in which MainWindowElements declares its
    // members. Level 0 menu entries are fetched as QMenu, the commands under them as QAction.
    return {
        .cmdFonts = in.Get<QPushButton>("cmdFonts"),
        .cmdPrint = in.Get<QPushButton>("cmdPrint"),
        .cmdCharmap = in.Get<QPushButton>("cmdCharmap"),
        .txtPrint = in.GetArray<QLineEdit, kLineCount>("txtPrint"),
        .messagePanel = in.Get<DrawnElement>("Label1"),
        .fontSample = in.Get<DrawnElement>("Label3"),
        .fontDescription = in.Get<DrawnElement>("Label4"),
        .fontCaption = in.Get<DrawnElement>("Label5"),
        .emptyLabelNotice = in.Get<DrawnElement>("Image1"),
        .lineNumbers = in.GetArray<DrawnElement, kLineCount>("Label2"),
        .topRule = in.Get<DrawnElement>("Line1"),
        .holes = in.GetArray<DrawnElement, 18>("Shape3"),
        .labelFace = in.Get<DrawnElement>("Shape1"),
        .labelStrip = in.Get<DrawnElement>("Shape2"),
        .mnuOption = in.Get<QMenu>("mnuOption"),
        .mnuAbout = in.Get<QAction>("mnuAbout"),
        .mnuNew = in.Get<QAction>("mnuNew"),
        .mnuSetFonts = in.Get<QAction>("mnuSetFonts"),
        .mnuCharMap = in.Get<QAction>("mnuCharMap"),
        .mnuConfig = in.Get<QAction>("mnuConfig"),
        .mnuPrint = in.Get<QAction>("mnuPrint"),
        .mnuExit = in.Get<QAction>("mnuExit"),
        .mnuEdit = in.Get<QMenu>("mnuEdit"),
        .mnuEditItem = in.GetArray<QAction, 3>("mnuEditItem"),
    };
}

}  // namespace tabrino
