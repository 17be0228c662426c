#include "mainwindow/MainWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "mainwindow/Decoration.h"
#include "mainwindow/EditCommands.h"
#include "mainwindow/FontDescription.h"
#include "mainwindow/LineClipboard.h"
#include "platform/KeyboardReturn.h"
#include "platform/form/Artwork.h"
#include "platform/form/FormCanvas.h"
#include "platform/form/FormHost.h"
#include "platform/form/Screen.h"
#include "platform/form/Twips.h"

namespace tabrino {

namespace {

const QColor kHighlight(192, 192, 192);
const QColor kUnselected(255, 255, 255);

std::array<LabelLine, kLineCount> LinesOf(const MainWindowElements& e) {
    const auto& field = e.txtPrint;
    return {LabelLine(field[0]), LabelLine(field[1]), LabelLine(field[2]), LabelLine(field[3]),
            LabelLine(field[4]), LabelLine(field[5]), LabelLine(field[6]), LabelLine(field[7])};
}

// The relative luminance of a colour, as the contrast of two colours is reckoned (WCAG 2).
double Luminance(QColor colour) {
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ground the Current Font sample is drawn on for text of `colour`: the desktop's own
// ground where the text is readable on it (4.5:1), otherwise white or black, whichever is the
// more readable; one of the two always reaches 4.5:1.
QColor SampleGround(QColor colour, QColor desktop) {
    constexpr double kReadable = 4.5;
    if (Contrast(colour, desktop) >= kReadable) {
        return desktop;
    }
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    return Contrast(colour, white) >= Contrast(colour, black) ? white : black;
}

ControlBox BoxOf(const ElementDef& def) {
    return {def.left, def.top, def.width, def.height};
}

}  // namespace

MainWindow::MainWindow(const Services& services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      canvas_(&HostForm(*this, MainWindowDefinition(), menus_)),
      elements_(LookUpMainWindowElements(*canvas_, menus_)),
      lines_(LinesOf(elements_)),
      dialogs_(services.fontDialog, services.printDialog) {
    setWindowIcon(ArtworkIcon(QStringLiteral(":/artwork/tabrino-icon.svg")));
    for (int index = kEditCut; index <= kEditPaste; ++index) {
        AddDesktopClipboardKeys(elements_.mnuEditItem[index], index);
    }
    for (int i = 0; i < kLineCount; ++i) {
        QLineEdit& field = Line(i).Field();
        field.setAccessibleName(tr("Line %1").arg(i + 1));
        field.installEventFilter(this);
        RouteMenuShortcuts(field, menus_);
    }
    lineClipboard_ = new LineClipboard(*this);
    sampleGround_ = elements_.fontSample.BackColour();
}

MainWindow::~MainWindow() {
    // The clipboard watcher reads this window's lines; it goes while they are still whole, before
    // the widget teardown sends its last focus and hide events through the lines' filters.
    delete lineClipboard_;
}

void MainWindow::Open() {
    CentreOnScreen(*this);
    show();
    // Showing posts a relayout and a repaint for every control. Taken now, they join the paint
    // that the window's exposure brings; left queued, they would paint the whole window again
    // right after its first paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    DrawPanels();
    RefreshCurrentFontBox();
    activateWindow();
    Line(0).Field().setFocus(Qt::OtherFocusReason);
}

void MainWindow::Prepare() {
    // render() polishes and lays out a hidden window before it paints it. The image is opaque
    // and at the screen's pixel ratio, as the window's own screen buffer is, so that the glyphs
    // are cached in the form the first paint asks for.
    const qreal ratio = devicePixelRatioF();
    QImage scratch(size() * ratio, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(ratio);
    render(&scratch);
}

void MainWindow::DrawPanels() {
    // Design positions, so the panels come out the same whatever the desktop's pixel rounding.
    const ControlBox fonts = BoxOf(canvas_->DefinitionOf(elements_.cmdFonts));
    const ControlBox charmap = BoxOf(canvas_->DefinitionOf(elements_.cmdCharmap));
    const ControlBox caption = BoxOf(elements_.fontCaption.Definition());
    const ControlBox description = BoxOf(elements_.fontDescription.Definition());
    DrawFrame3D(*canvas_, fonts, charmap, QStringLiteral("Outward"), 190, 1);
    DrawFrame3D(*canvas_, fonts, charmap, QStringLiteral("Inward"), 100, 1);
    DrawFrame3D(*canvas_, caption, description, QStringLiteral("Outward"), 190, 1);
    DrawFrame3D(*canvas_, caption, description, QStringLiteral("Inward"), 100, 1);
}

void MainWindow::SelectLine(int index) {
    currentLine_ = static_cast<std::int16_t>(index);
    for (int i = 0; i < kLineCount; ++i) {
        Line(i).SetBackground(i == index ? kHighlight : kUnselected);
    }
    LabelLine& line = Line(index);
    FontChoice& choice = dialogs_.font;
    choice.face = line.FontName();
    choice.size = line.FontSize();
    choice.bold = line.Bold();
    choice.italic = line.Italic();
    choice.underline = line.Underline();
    choice.colour = line.TextColour();
    RefreshCurrentFontBox();
}

void MainWindow::RefreshCurrentFontBox() {
    LabelLine& line = Line(currentLine_);
    DrawnElement& sample = elements_.fontSample;
    QFont sampleFont = sample.Font();
    sampleFont.setBold(line.Bold());
    sampleFont.setItalic(line.Italic());
    sampleFont.setUnderline(line.Underline());
    sample.SetFont(sampleFont);
    sample.SetCaption(line.FontName());
    sample.SetForeColour(line.TextColour());
    sample.SetBackColour(SampleGround(line.TextColour(), sampleGround_));
    elements_.fontDescription.SetCaption(
        DescribeFont(line.FontSize(), line.Bold(), line.Italic(), line.Underline()));
}

void MainWindow::ShowLines(Visibility flag) {
    const bool visible = flag != Visibility::Hidden;
    // The window's own focus widget is the one Qt gives the focus back to whenever the window
    // is activated, which under a window manager happens a moment after a dialog has closed,
    // whether or not the window is active right now.
    QWidget* const remembered = focusWidget();
    const bool onALine = remembered != nullptr && LineIndexOf(remembered) >= 0;
    linesBeingShownOrHidden_ = true;
    if (!visible && onALine) {
        // Hiding the line that has the focus would hand the focus down the chain of lines, each
        // selecting its text as a Tab would, and leave the window remembering the last one. The
        // focus waits on the canvas instead, which is not a line and stays where it is.
        canvas_->setFocus(Qt::OtherFocusReason);
    }
    for (int i = 0; i < kLineCount; ++i) {
        Line(i).SetVisible(visible);
    }
    if (visible && (onALine || remembered == nullptr || remembered == canvas_)) {
        // Given back to the selected line even while another window is active: Qt keeps it as
        // this window's focus widget and restores it on activation. The caret stays where it
        // was and no text is selected.
        Line(currentLine_).Field().setFocus(Qt::OtherFocusReason);
        // The program's own dialog has just closed: without a window manager nothing else
        // would give the keyboard back to this window.
        GiveKeyboardBack(this);
    }
    linesBeingShownOrHidden_ = false;
}

void MainWindow::New() {
    for (int i = 0; i < kLineCount; ++i) {
        Line(i).SetText(QString());
    }
    Line(0).Field().setFocus(Qt::OtherFocusReason);
}

void MainWindow::SetMousePointer(Pointer code) {
    tabrino::SetMousePointer(*this, code);
}

void MainWindow::FitLineHeight(int index) {
    // Measured with the window's own font, on the text of the line's size: one text line of the
    // window font, whatever the line's own font.
    const QFontMetrics metrics(canvas_->WindowFont());
    Line(index).SetHeight(PixelsToTwips(metrics.height()));
}

int MainWindow::LineIndexOf(QObject* object) const {
    for (int i = 0; i < kLineCount; ++i) {
        if (&lines_.at(static_cast<size_t>(i)).Field() == object) {
            return i;
        }
    }
    return -1;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const int index = LineIndexOf(watched);
    if (index < 0) {
        return QMainWindow::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            if (!linesBeingShownOrHidden_) {
                SelectLine(index);
            }
            break;
        case QEvent::FocusOut:
            FitLineHeight(index);
            break;
        case QEvent::KeyPress:
            emit KeyDownInLine(index);
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tabrino
