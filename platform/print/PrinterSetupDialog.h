#pragma once

#include <QDialog>
#include <QList>
#include <QPageSize>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "platform/SystemImports.h"
#include "platform/print/PageSetups.h"
#include "platform/print/PrinterPapers.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace tabrino {

// The printer driver's set-up dialog: orientation, and paper from the printer's list or a
// user-defined size in 0.01 inch or 0.1 mm. Its widgets carry object names ("portrait",
// "landscape", "paperSize", "userDefinedSize", "unitInch", "unitMillimetre", "width",
// "length", "buttons", "instructions", "paperNote") so that the tests can fill it in. Where the
// program places its windows it opens clear of its owner window, or else clear of the
// instructions the owner shows (SetInstructions), and only where it fits clear of neither does
// it show them itself.
// What the printer reported is made sane (SanePapers) before any of it is shown. A user-defined
// size is offered only where the printer takes one, within its range; where the printer takes
// no paper of the label's size, a note says so and names the paper the label prints on.
class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    static QString UserDefinedSizeText() { return tr("User Defined Size..."); }

    // Titled with the printer's name, whole, and its port, a long one cut in its middle; opens
    // on `initial`.
    PrinterSetupDialog(const PrinterPapers& papers, const QString& deviceName, const QString& port,
                       const PageSetup& initial, QWidget* parent);

    // What the dialog holds now.
    PageSetup Choice() const;

    // Shows `instructions` (plain text, a line feed between lines) above the settings, as the
    // owner's set-up prompt shows them: yellow on red, here a deeper red, so that they read at
    // 6:1; a screen reader hears them as the dialog's description. "" shows none.
    void ShowInstructions(const QString& instructions);

    // What the owner window shows the user to do in this dialog, and where (in the owner's
    // coordinates): the dialog keeps clear of those words where the program places it, and
    // shows them itself (ShowInstructions) where the desktop does, or where they cannot be kept
    // in view.
    void SetInstructions(const SetupInstructions& instructions);

    // Whether on the Qt platform named `platformName` the desktop, not the program, decides where
    // a window goes (Wayland): there the dialog cannot be moved clear of its owner.
    static bool DesktopPlacesWindows(const QString& platformName);

    // The driver's own choice: its default paper, portrait.
    static PageSetup DefaultSetup(const PrinterPapers& papers);

    // Where a dialog of `dialog`'s size goes on `screen` (all in screen coordinates) so that it
    // covers nothing of `keepClear`: beside it, else above or below it, else wherever it covers
    // least of it.
    static QPoint PlaceClearOf(const QRect& keepClear, const QSize& dialog, const QRect& screen);

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Unit { HundredthInch, TenthMillimetre };

    void BuildWidgets();
    void PlaceClearOfTheInstructions();
    void OpenOn(const PageSetup& initial);
    void ShowUserDefinedSize();
    void KeepEditedSize();
    void EnableUserDefinedSize();
    void ShowPaperNote();
    bool UserDefinedOffered() const;
    bool LabelSizeTaken() const;
    bool UserDefinedChosen() const;
    Unit CurrentUnit() const;
    double UnitsPerMillimetre() const;

    PrinterPapers papers_;
    QSizeF userDefinedMillimetres_;  // the exact size, so a change of unit loses nothing
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QComboBox* paperSize_ = nullptr;
    QGroupBox* userDefinedSize_ = nullptr;
    QRadioButton* unitInch_ = nullptr;
    QRadioButton* unitMillimetre_ = nullptr;
    QSpinBox* width_ = nullptr;
    QSpinBox* length_ = nullptr;
    QLabel* instructions_ = nullptr;
    QLabel* paperNote_ = nullptr;
    SetupInstructions ownersInstructions_;
};

}  // namespace tabrino
