#include "platform/print/LabelPrintDialog.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>
#include <optional>

#include "platform/PlainButtons.h"
#include "platform/PrinterVariables.h"
#include "platform/ShownText.h"
#include "platform/print/LabelRenderer.h"
#include "platform/print/PrintUnits.h"

namespace tabrino {

namespace {

constexpr int kMostCopies = 9999;
constexpr double kPreviewPixels = 240.0;  // the longer side of the page's picture
constexpr int kLeastPreviewDpi = 4;

// The resolution that fits the page into the picture's square.
int PreviewDpiFor(const PrintTarget& target) {
    const QSizeF points = PageSizeInPoints(target);
    const double longer = qMax(points.width(), points.height());
    if (longer <= 0) {
        return kLeastPreviewDpi;
    }
    return qMax(kLeastPreviewDpi, qFloor(kPreviewPixels * kPointsPerInch / longer));
}

QLabel* Named(QLabel* label, const char* name) {
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A printer's name or location as the dialog shows it: a long one (a device URI can run to
// thousands of characters) is cut short in the middle, so that the dialog keeps a sane width and
// its buttons stay on the screen; the whole text stays in the tool tip and for screen readers.
QLabel* Shortened(const QString& text, const char* name) {
    constexpr int kWidestInCharacters = 48;
    auto* label = Named(new QLabel, name);
    const QFontMetrics metrics(label->font());
    const int widest = metrics.averageCharWidth() * kWidestInCharacters;
    const QString shown = metrics.elidedText(text, Qt::ElideMiddle, widest);
    label->setText(shown);
    if (shown != text) {
        label->setToolTip(text);
        label->setAccessibleDescription(text);
    }
    return label;
}

}  // namespace

LabelPrintDialog::LabelPrintDialog(const PrintTarget& target, const LabelPage& page, int flags,
                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(tr("Print"));
    QImage preview;
    if (target.HasPrinter() && target.pageSize.isValid()) {
        preview = RenderLabelPicture(target, page, PreviewDpiFor(target));
    }
    BuildWidgets(target, flags, preview);
}

void LabelPrintDialog::BuildWidgets(const PrintTarget& target, int flags, const QImage& preview) {
    auto* layout = new QVBoxLayout(this);

    auto* printer = new QGroupBox(tr("Printer"), this);
    auto* printerForm = new QFormLayout(printer);
    layout->addWidget(printer);
    const bool canPrint = target.HasPrinter() && target.pageSize.isValid();
    if (target.HasPrinter()) {
        printerForm->addRow(tr("Name:"), Shortened(InertText(target.queue), "printerName"));
        printerForm->addRow(tr("Where:"), Shortened(InertText(target.location), "printerLocation"));
    }
    if (!canPrint) {
        QString why;
        if (target.found == Answer::NoAnswer && !target.why.isEmpty()) {
            why = target.why;
        } else if (target.found == Answer::NoAnswer) {
            why =
                tr("The printing system (CUPS) did not answer, so no printer can be named. "
                   "Make sure it is running, then print again.");
        } else if (const std::optional<NamedPrinter> named = PrinterNamedByEnvironment();
                   target.found == Answer::NotThere && named) {
            why = tr("The printer \"%1\", named by the environment variable %2, does not exist. "
                     "Unset %2, or set it to the name of a printer that exists (lpstat -p lists "
                     "them).")
                      .arg(InertText(named->name), named->variable);
        } else if (target.found == Answer::NotThere) {
            why =
                tr("No printer is set up. To set a default printer, run\n"
                   "    lpoptions -d NAME\n"
                   "with the name of a printer (lpstat -p lists them), or choose one in the "
                   "desktop's printer settings.");
        } else {
            why = tr("The printer names no paper size, so the label cannot be laid out.");
        }
        auto* noPrinter = Named(new QLabel(why), "noPrinter");
        noPrinter->setWordWrap(true);
        printerForm->addRow(noPrinter);
    }

    auto* range = new QGroupBox(tr("Print range"), this);
    auto* rangeRow = new QHBoxLayout(range);
    auto* all = new QRadioButton(tr("All"), range);
    all->setObjectName(QStringLiteral("rangeAll"));
    all->setChecked(true);
    auto* selection = new QRadioButton(tr("Selection"), range);
    selection->setObjectName(QStringLiteral("rangeSelection"));
    selection->setEnabled((flags & kPrintNoSelection) == 0);
    auto* pages = new QRadioButton(tr("Pages"), range);
    pages->setObjectName(QStringLiteral("rangePages"));
    pages->setEnabled((flags & kPrintNoPageNums) == 0);
    rangeRow->addWidget(all);
    rangeRow->addWidget(selection);
    rangeRow->addWidget(pages);
    layout->addWidget(range);

    auto* settings = new QFormLayout;
    copies_ = new QSpinBox(this);
    copies_->setObjectName(QStringLiteral("copies"));
    copies_->setRange(1, kMostCopies);
    copies_->setValue(1);
    settings->addRow(tr("&Copies:"), copies_);
    if (canPrint) {
        settings->addRow(tr("Paper size:"),
                         Named(new QLabel(InertText(target.paperName)), "paperSize"));
        settings->addRow(
            tr("Orientation:"),
            Named(new QLabel(target.orientation == QPageLayout::Landscape ? tr("Landscape")
                                                                          : tr("Portrait")),
                  "orientation"));
    }
    layout->addLayout(settings);

    if (!preview.isNull()) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("preview"));
        picture->setPixmap(QPixmap::fromImage(preview));
        picture->setFrameShape(QFrame::Box);
        picture->setAlignment(Qt::AlignCenter);
        picture->setAccessibleName(tr("Preview of the page"));
        layout->addWidget(picture, 0, Qt::AlignHCenter);
    }

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttons"));
    print_ = buttons->addButton(tr("&Print"), QDialogButtonBox::AcceptRole);
    print_->setObjectName(QStringLiteral("print"));
    print_->setDefault(true);
    print_->setEnabled(canPrint);
    buttons->addButton(QDialogButtonBox::Cancel);
    DropButtonIcons(buttons->buttons());
    connect(buttons, &QDialogButtonBox::accepted, this, &LabelPrintDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LabelPrintDialog::reject);
    layout->addWidget(buttons);

    setTabOrder(copies_, print_);
    copies_->setFocus(Qt::OtherFocusReason);
    focusAgain_.setSingleShot(true);
    focusAgain_.setInterval(0);
    connect(&focusAgain_, &QTimer::timeout, this, &LabelPrintDialog::FocusOnCopies);
    // What the user has begun to type is never selected away.
    connect(copies_, &QSpinBox::textChanged, &focusAgain_, &QTimer::stop);
}

int LabelPrintDialog::Copies() const {
    return copies_->value();
}

void LabelPrintDialog::accept() {
    // Enter reaches here only through an enabled Print button, but a dialog without a printer
    // must never report a print.
    if (!print_->isEnabled() || chosen_) {
        return;
    }
    if (choosing_ != nullptr) {
        // Chosen: Choose returns with the dialog as it is on the screen.
        chosen_ = true;
        setResult(Accepted);
        choosing_->exit();
        return;
    }
    QDialog::accept();
}

void LabelPrintDialog::reject() {
    // Once printing is chosen, a late Escape or close cancels nothing.
    if (!chosen_) {
        QDialog::reject();
    }
}

void LabelPrintDialog::setVisible(bool visible) {
    QDialog::setVisible(visible);
    // As exec() ends: however the dialog went (cancelled, closed), Choose ends with it.
    if (!visible && choosing_ != nullptr) {
        choosing_->exit();
    }
}

bool LabelPrintDialog::Choose() {
    chosen_ = false;
    setResult(Rejected);
    setAttribute(Qt::WA_ShowModal, true);
    show();
    QEventLoop loop;
    choosing_ = &loop;
    // The dialog may go with its owner while it is open; the loop ends with it (a dialog that
    // is being destroyed hides as a plain QDialog, which does not end this loop).
    const QPointer<LabelPrintDialog> guard(this);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    if (guard.isNull()) {
        return false;
    }
    choosing_ = nullptr;
    return chosen_;
}

void LabelPrintDialog::TakeDown() {
    QDialog::accept();
    chosen_ = false;
}

void LabelPrintDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FocusOnCopies();
    // Once more when the window has become active, which may move the focus.
    focusAgain_.start();
}

void LabelPrintDialog::FocusOnCopies() {
    copies_->setFocus(Qt::OtherFocusReason);
    copies_->selectAll();
}

bool LabelPrintDialogs::Run(QWidget* owner, PrintDialogOptions options, const PrintTarget& target,
                            const LabelPage& page, int& copies, const PrintStart& start) {
    const QPointer<LabelPrintDialog> dialog(
        new LabelPrintDialog(target, page, options.flags, owner));
    const bool printing = dialog->Choose();
    if (printing) {
        copies = dialog->Copies();
        // The print begins while the dialog is still up: hiding its window, and then leaving
        // its event loop, is work the first copy need not wait for.
        if (start) {
            dialog->setCursor(Qt::WaitCursor);
            start(copies);
        }
        if (dialog != nullptr) {
            dialog->TakeDown();
        }
    }
    // Deleted once the program is back in its event loop, after the copies have gone: giving
    // back its screen buffer is work no copy need wait for.
    if (dialog != nullptr) {
        dialog->deleteLater();
    }
    return printing;
}

}  // namespace tabrino
