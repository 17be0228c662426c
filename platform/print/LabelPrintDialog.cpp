#include "platform/print/LabelPrintDialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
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
#include <utility>

#include "platform/PlainButtons.h"
#include "platform/PrinterVariables.h"
#include "platform/ShownText.h"
#include "platform/print/LabelRenderer.h"
#include "platform/print/PrintUnits.h"
#include "platform/print/PrinterPapers.h"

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
    // What the printing system names is shown as it is, never read as markup.
    label->setTextFormat(Qt::PlainText);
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

const char* const kPaperWarning = "paperWarning";

// Whether the target prints on the label stock: one label every 3 inches across and down, so a
// 3 x 3 inch page, portrait, as the printer's papers are told apart (SamePaper).
bool OnLabelPaper(const PrintTarget& target) {
    return target.orientation == QPageLayout::Portrait &&
           SamePaper(target.pageSize.size(QPageSize::Point), kLabelPageSize);
}

// Whether English writes "an" before `paperName`: before the sound of a vowel, as in "an A4
// page", "an 8x12in page", "an Executive page", but "a Letter page", "a B5 page", "a US Letter
// page". A name whose second character is a digit or a capital is a code read letter by letter.
bool TakesAn(const QString& paperName) {
    if (paperName.isEmpty()) {
        return false;
    }
    const QChar first = paperName.at(0).toUpper();
    if (first.isDigit()) {
        return first == QLatin1Char('8') || paperName.startsWith(QLatin1String("11")) ||
               paperName.startsWith(QLatin1String("18"));
    }
    const bool spelt =
        paperName.size() > 1 && (paperName.at(1).isDigit() || paperName.at(1).isUpper());
    const QLatin1String vowelSounds = spelt ? QLatin1String("AEFHILMNORSX") : QLatin1String("AEIO");
    return vowelSounds.contains(first);
}

// The line that says the paper is not the label's, to a screen reader an alert: one that it
// reads out as the line appears, not only once the user reaches it.
class PaperWarningAccessible : public QAccessibleWidget {
public:
    explicit PaperWarningAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface* PaperWarningInterface(const QString& /*className*/, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label != nullptr && label->objectName() == QLatin1String(kPaperWarning)) {
        return new PaperWarningAccessible(label);
    }
    return nullptr;
}

}  // namespace

LabelPrintDialog::LabelPrintDialog(const PrintTarget& target, const LabelPage& page, int flags,
                                   QWidget* parent, PrintSteps steps)
    : QDialog(parent), page_(page), steps_(std::move(steps)) {
    static const bool kWarningIsAnAlert = [] {
        QAccessible::installFactory(&PaperWarningInterface);
        return true;
    }();
    Q_UNUSED(kWarningIsAnAlert);
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(tr("Print"));
    BuildWidgets(target, flags);
    ShowPaper(target);
}

void LabelPrintDialog::BuildWidgets(const PrintTarget& target, int flags) {
    auto* layout = new QVBoxLayout(this);

    auto* printer = new QGroupBox(tr("Printer"), this);
    auto* printerForm = new QFormLayout(printer);
    layout->addWidget(printer);
    const bool canPrint = target.HasPrinter() && target.pageSize.isValid();
    if (target.HasPrinter()) {
        printerForm->addRow(tr("Name:"), Shortened(InertText(target.queue), "printerName"));
        // The place its owner gave the queue says more to the user than where it is plugged in.
        printerForm->addRow(tr("Where:"), Shortened(InertText(target.givenLocation.isEmpty()
                                                                  ? target.location
                                                                  : target.givenLocation),
                                                    "printerLocation"));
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
        paperSize_ = Named(new QLabel, "paperSize");
        orientation_ = Named(new QLabel, "orientation");
        settings->addRow(tr("Paper size:"), paperSize_);
        settings->addRow(tr("Orientation:"), orientation_);
    }
    layout->addLayout(settings);

    if (canPrint) {
        paperWarningRow_ = new QWidget(this);
        auto* warningRow = new QHBoxLayout(paperWarningRow_);
        warningRow->setContentsMargins(0, 0, 0, 0);
        paperWarning_ = Named(new QLabel, kPaperWarning);
        paperWarning_->setWordWrap(true);
        QFont bold = paperWarning_->font();
        bold.setBold(true);
        paperWarning_->setFont(bold);
        warningRow->addWidget(paperWarning_, 1);
        if (steps_.setUp) {
            auto* setUpPrinter = new QPushButton(tr("&Set Up Printer..."), paperWarningRow_);
            setUpPrinter->setObjectName(QStringLiteral("setUpPrinter"));
            setUpPrinter->setAutoDefault(false);
            connect(setUpPrinter, &QPushButton::clicked, this, &LabelPrintDialog::SetUpAgain);
            warningRow->addWidget(setUpPrinter, 0, Qt::AlignVCenter);
        }
        layout->addWidget(paperWarningRow_);

        preview_ = new QLabel(this);
        preview_->setObjectName(QStringLiteral("preview"));
        preview_->setFrameShape(QFrame::Box);
        preview_->setAlignment(Qt::AlignCenter);
        preview_->setAccessibleName(tr("Preview of the page"));
        layout->addWidget(preview_, 0, Qt::AlignHCenter);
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
    copies_->installEventFilter(this);
    copies_->setFocus(Qt::OtherFocusReason);
    focusAgain_.setSingleShot(true);
    focusAgain_.setInterval(0);
    connect(&focusAgain_, &QTimer::timeout, this, &LabelPrintDialog::FocusOnCopies);
    // What the user has begun to type is never selected away.
    connect(copies_, &QSpinBox::textChanged, &focusAgain_, &QTimer::stop);
}

QString LabelPrintDialog::PaperWarning(const QString& paperName, bool landscape) {
    // Each sentence twice, with "an" and with "a": in English the article goes with the paper's
    // name; a translation gives both the same words.
    if (landscape) {
        return (TakesAn(paperName)
                    //: The same as the sentence with "a"; the two differ only in the English
                    //: article. %1 is the paper's name as the printer names it.
                    ? tr("This prints each label on an %1 page turned to landscape, not on the 3 "
                         "x 3 inch label paper.")
                    //: %1 is the paper's name as the printer names it.
                    : tr("This prints each label on a %1 page turned to landscape, not on the 3 "
                         "x 3 inch label paper."))
            .arg(paperName);
    }
    return (TakesAn(paperName)
                //: The same as the sentence with "a"; the two differ only in the English
                //: article. %1 is the paper's name as the printer names it.
                ? tr("This prints each label on an %1 page, not on the 3 x 3 inch label paper.")
                //: %1 is the paper's name as the printer names it.
                : tr("This prints each label on a %1 page, not on the 3 x 3 inch label paper."))
        .arg(paperName);
}

void LabelPrintDialog::ShowPaper(const PrintTarget& target) {
    if (paperSize_ == nullptr) {
        return;
    }
    const bool landscape = target.orientation == QPageLayout::Landscape;
    const QString paperName = InertText(target.paperName);
    paperSize_->setText(paperName);
    orientation_->setText(landscape ? tr("Landscape") : tr("Portrait"));

    const bool labelPaper = OnLabelPaper(target);
    const QString warning = labelPaper ? QString() : PaperWarning(paperName, landscape);
    paperWarning_->setText(warning);
    paperWarning_->setAccessibleName(warning);
    paperWarning_->setAccessibleDescription(warning);
    paperWarningRow_->setVisible(!labelPaper);

    preview_->setPixmap(
        QPixmap::fromImage(RenderLabelPicture(target, page_, PreviewDpiFor(target))));
    const QString band = target.margins.isNull()
                             ? QString()
                             : tr("The grey band along the edges is where the printer cannot "
                                  "print.");
    preview_->setToolTip(band);
    preview_->setAccessibleDescription(band);
    adjustSize();
}

void LabelPrintDialog::AnnouncePaperWarning() {
    if (paperWarningRow_ == nullptr || paperWarningRow_->isHidden() || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent shown(paperWarning_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleEvent alert(paperWarning_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void LabelPrintDialog::SetUpAgain() {
    // Out of the way while the set-up dialog and the instructions behind it are up; the dialog
    // is still the one being chosen in.
    settingUp_ = true;
    hide();
    const QPointer<LabelPrintDialog> guard(this);
    const PrintTarget target = steps_.setUp();
    if (guard.isNull()) {
        return;
    }
    settingUp_ = false;
    ShowPaper(target);
    show();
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
        // Chosen: the print begins here, with the key or click that chose it (the rest of
        // this pass of the event loop, the dialog's own repaints among it, is work the first
        // copy need not wait for), and Choose returns with the dialog as it is on the screen.
        chosen_ = true;
        setResult(Accepted);
        Choosing& choosing = *choosing_;
        choosing.copies = Copies();
        const QPointer<LabelPrintDialog> guard(this);
        if (steps_.start) {
            setCursor(Qt::WaitCursor);
            steps_.start(*choosing.copies);
        }
        // Gone with its owner meanwhile, the dialog has ended the loop as it went.
        if (!guard.isNull()) {
            choosing.loop.exit();
        }
        return;
    }
    QDialog::accept();
}

bool LabelPrintDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the copies, as the user prints: the dialog prints at once, without Qt's own way
    // there (the spin box reading its text again and showing it anew, then the dialog looking
    // for its default button to click), which cost the first copy about 0.07 ms, more than all
    // the rest from the key to the request. Anything else, a number the field cannot take as it
    // stands among it, goes Qt's way, which puts back the last number the field could take.
    if (watched == copies_ && event->type() == QEvent::KeyPress && print_->isEnabled() &&
        copies_->hasAcceptableInput()) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool enter =
            (key.key() == Qt::Key_Return && key.modifiers() == Qt::NoModifier) ||
            (key.key() == Qt::Key_Enter && (key.modifiers() & ~Qt::KeypadModifier) == 0);
        if (enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LabelPrintDialog::reject() {
    // Once printing is chosen, a late Escape or close cancels nothing.
    if (!chosen_) {
        QDialog::reject();
    }
}

void LabelPrintDialog::setVisible(bool visible) {
    QDialog::setVisible(visible);
    // As exec() ends: however the dialog went (cancelled, closed), Choose ends with it; only
    // the way back to the set-up hides it without an end.
    if (!visible && choosing_ != nullptr && !settingUp_) {
        choosing_->loop.exit();
    }
}

std::optional<int> LabelPrintDialog::Choose() {
    chosen_ = false;
    setResult(Rejected);
    setAttribute(Qt::WA_ShowModal, true);
    show();
    Choosing choosing;
    choosing_ = &choosing;
    // The dialog may go with its owner while it is open; the loop ends with it (a dialog that
    // is being destroyed hides as a plain QDialog, which does not end this loop).
    const QPointer<LabelPrintDialog> guard(this);
    connect(this, &QObject::destroyed, &choosing.loop, &QEventLoop::quit);
    choosing.loop.exec(QEventLoop::DialogExec);
    if (!guard.isNull()) {
        choosing_ = nullptr;
    }
    return choosing.copies;
}

void LabelPrintDialog::TakeDown() {
    QDialog::accept();
    chosen_ = false;
}

void LabelPrintDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    AnnouncePaperWarning();
    FocusOnCopies();
    // Once more when the window has become active, which may move the focus.
    focusAgain_.start();
}

void LabelPrintDialog::FocusOnCopies() {
    copies_->setFocus(Qt::OtherFocusReason);
    copies_->selectAll();
}

bool LabelPrintDialogs::Run(QWidget* owner, PrintDialogOptions options, const PrintTarget& target,
                            const LabelPage& page, int& copies, const PrintSteps& steps) {
    const QPointer<LabelPrintDialog> dialog(
        new LabelPrintDialog(target, page, options.flags, owner, steps));
    // The print begins while the dialog is still up: hiding its window is work the first copy
    // need not wait for.
    const std::optional<int> chosen = dialog->Choose();
    if (chosen) {
        copies = *chosen;
        if (dialog != nullptr) {
            dialog->TakeDown();
        }
    }
    // Deleted once the program is back in its event loop, after the copies have gone: giving
    // back its screen buffer is work no copy need wait for.
    if (dialog != nullptr) {
        dialog->deleteLater();
    }
    return chosen.has_value();
}

}  // namespace tabrino
