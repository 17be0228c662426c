#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>

#include "mainwindow/LabelLine.h"
#include "mainwindow/MainWindowDefinition.h"
#include "mainwindow/MainWindowElements.h"
#include "platform/CommonDialogs.h"
#include "platform/Services.h"
#include "platform/form/MenuRuntime.h"
#include "platform/form/Screen.h"

namespace tabrino {

class FormCanvas;
class LineClipboard;

// What ShowLines does with the eight lines. Any value other than 0 shows them.
enum class Visibility : std::int16_t {
    Hidden = 0,
    Shown = 1,
};

// The main window: the drawing of the label with its eight lines, the command buttons, the
// Current Font box and the menus. It owns the label document: the lines, the selected line and
// whether the printer has been set up for labels during this run.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: centre, show, draw the panels, fill the Current Font box, focus on line 1.
    void Open();
    // What opening the window will need, done ahead while it is hidden (the About window stands
    // idle before its OK): every control polished by the style, the layout set, and the window
    // painted once off the screen, which lays out its texts and loads their faces and glyphs, so
    // that its first paint on the screen finds them ready. Shows nothing.
    void Prepare();

    FormCanvas& Canvas() const { return *canvas_; }
    const MainWindowElements& Elements() const { return elements_; }
    CommonDialogs& Dialogs() { return dialogs_; }
    // The services the window was opened with, for the commands that work on it (the rule in
    // platform/Services.h).
    const Services& Outside() const { return services_; }

    LabelLine& Line(int index) { return lines_.at(static_cast<size_t>(index)); }
    // The index of the line whose field `object` is, or -1 when it is none of them.
    int LineIndexOf(QObject* object) const;
    std::int16_t CurrentLine() const { return currentLine_; }
    bool PrinterSetForLabels() const { return printerSetForLabels_; }
    void SetPrinterSetForLabels() { printerSetForLabels_ = true; }

    // Makes line `index` the selected line; runs whenever that line receives the focus.
    void SelectLine(int index);
    void RefreshCurrentFontBox();
    // Hidden hides all eight lines; Shown, or any other value, shows them.
    void ShowLines(Visibility flag);
    // Empties every line and gives line 1 the focus.
    void New();
    void SetMousePointer(Pointer code);

signals:
    // A key is going down in a line, before the line handles it.
    void KeyDownInLine(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawPanels();
    void FitLineHeight(int index);

    Services services_;
    MenuActions menus_;
    FormCanvas* canvas_;
    MainWindowElements elements_;
    std::array<LabelLine, kLineCount> lines_;
    CommonDialogs dialogs_;
    std::int16_t currentLine_ = 0;
    bool printerSetForLabels_ = false;
    bool linesBeingShownOrHidden_ = false;
    LineClipboard* lineClipboard_ = nullptr;  // a child object, deleted first
    QColor sampleGround_;  // the Current Font sample's ground as the desktop's palette gives it
};

}  // namespace tabrino
