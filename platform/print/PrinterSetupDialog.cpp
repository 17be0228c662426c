#include "platform/print/PrinterSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/PlainButtons.h"
#include "platform/ShownText.h"
#include "platform/print/PrintUnits.h"

namespace tabrino {

namespace {

// 72 points are one inch and so give 25.4.
double PointsToMillimetres(double points) {
    return points / kPointsPerInch * kMillimetresPerInch;
}

// A field value: a sane size in the dialog's units is far inside int, but nothing is converted
// that is not a finite number in range.
int FieldValue(double units) {
    // Converting a double beyond int's range is undefined in C++, so the value is clamped first;
    // NaN and the infinities give 0.
    constexpr double kLargest = 1.0e9;
    if (!std::isfinite(units)) {
        return 0;
    }
    return static_cast<int>(std::clamp(units, -kLargest, kLargest));
}

// The set-up prompt's colours: its yellow, on a red deep enough for the text to read at 6:1
// (on the prompt's own pure red, yellow reads at only 3.7:1).
const QColor kInstructionsText(255, 255, 0);
const QColor kInstructionsGround(192, 0, 0);

// Widened to 64 bits before multiplying, so that large rectangles cannot overflow int.
qint64 OverlapArea(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// The square is enough, as distances are only compared with each other.
qint64 SquaredDistance(const QPoint& a, const QPoint& b) {
    const qint64 dx = a.x() - b.x();
    const qint64 dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

// A printer's address as the dialog's title shows it: a long one is cut in its middle, so that a
// desktop that cuts the title where it likes (Wayland's compositors do it at both ends) still
// shows the printer's name ahead of it whole.
QString ShortAddress(const QString& port) {
    constexpr qsizetype kLongest = 40;
    if (port.size() <= kLongest) {
        return port;
    }
    qsizetype head = kLongest / 2;
    qsizetype tail = kLongest - head - 1;
    // No character is cut in two.
    if (port.at(head - 1).isHighSurrogate()) {
        --head;
    }
    if (port.at(port.size() - tail).isLowSurrogate()) {
        --tail;
    }
    return port.left(head) + QChar(0x2026) + port.right(tail);
}

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(const PrinterPapers& papers, const QString& deviceName,
                                       const QString& port, const PageSetup& initial,
                                       QWidget* parent)
    : QDialog(parent), papers_(SanePapers(papers)) {
    setWindowTitle(tr("%1 on %2").arg(InertText(deviceName), ShortAddress(InertText(port))));
    setModal(true);
    BuildWidgets();
    OpenOn(initial);
}

void PrinterSetupDialog::BuildWidgets() {
    instructions_ = new QLabel(this);
    instructions_->setObjectName(QStringLiteral("instructions"));
    instructions_->setTextFormat(Qt::PlainText);
    instructions_->setAlignment(Qt::AlignCenter);
    instructions_->setAutoFillBackground(true);
    instructions_->setMargin(8);
    QPalette colours = instructions_->palette();
    colours.setColor(QPalette::Window, kInstructionsGround);
    colours.setColor(QPalette::WindowText, kInstructionsText);
    instructions_->setPalette(colours);
    QFont bold = instructions_->font();
    bold.setBold(true);
    instructions_->setFont(bold);
    instructions_->hide();

    auto* orientation = new QGroupBox(tr("Orientation"), this);
    orientation->setObjectName(QStringLiteral("orientation"));
    portrait_ = new QRadioButton(tr("&Portrait"), orientation);
    portrait_->setObjectName(QStringLiteral("portrait"));
    landscape_ = new QRadioButton(tr("&Landscape"), orientation);
    landscape_->setObjectName(QStringLiteral("landscape"));
    auto* orientationLayout = new QVBoxLayout(orientation);
    orientationLayout->addWidget(portrait_);
    orientationLayout->addWidget(landscape_);

    paperSize_ = new QComboBox(this);
    paperSize_->setObjectName(QStringLiteral("paperSize"));
    for (const PaperChoice& paper : papers_.sizes) {
        paperSize_->addItem(InertText(paper.text), paper.key);
    }
    if (UserDefinedOffered()) {
        paperSize_->addItem(UserDefinedSizeText());
    }
    auto* paperLabel = new QLabel(tr("Paper Si&ze:"), this);
    paperLabel->setBuddy(paperSize_);
    paperNote_ = new QLabel(this);
    paperNote_->setObjectName(QStringLiteral("paperNote"));
    paperNote_->setTextFormat(Qt::PlainText);
    paperNote_->setWordWrap(true);

    userDefinedSize_ = new QGroupBox(tr("User Defined Size"), this);
    userDefinedSize_->setObjectName(QStringLiteral("userDefinedSize"));
    unitInch_ = new QRadioButton(tr("0.01 &inch"), userDefinedSize_);
    unitInch_->setObjectName(QStringLiteral("unitInch"));
    unitMillimetre_ = new QRadioButton(tr("0.1 &mm"), userDefinedSize_);
    unitMillimetre_->setObjectName(QStringLiteral("unitMillimetre"));
    width_ = new QSpinBox(userDefinedSize_);
    width_->setObjectName(QStringLiteral("width"));
    length_ = new QSpinBox(userDefinedSize_);
    length_->setObjectName(QStringLiteral("length"));
    auto* units = new QHBoxLayout;
    units->addWidget(unitInch_);
    units->addWidget(unitMillimetre_);
    auto* sizeLayout = new QFormLayout(userDefinedSize_);
    sizeLayout->addRow(tr("Unit:"), units);
    sizeLayout->addRow(tr("&Width:"), width_);
    sizeLayout->addRow(tr("L&ength:"), length_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    DropButtonIcons(buttons->buttons());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(paperLabel);
    paperRow->addWidget(paperSize_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instructions_);
    layout->addLayout(paperRow);
    layout->addWidget(paperNote_);
    layout->addWidget(orientation);
    layout->addWidget(userDefinedSize_);
    // No fields for a size the printer cannot take.
    userDefinedSize_->setVisible(UserDefinedOffered());
    layout->addWidget(buttons);

    connect(paperSize_, &QComboBox::currentIndexChanged, this,
            &PrinterSetupDialog::EnableUserDefinedSize);
    connect(paperSize_, &QComboBox::currentIndexChanged, this, &PrinterSetupDialog::ShowPaperNote);
    connect(unitInch_, &QRadioButton::toggled, this, &PrinterSetupDialog::ShowUserDefinedSize);
    connect(width_, &QSpinBox::valueChanged, this, &PrinterSetupDialog::KeepEditedSize);
    connect(length_, &QSpinBox::valueChanged, this, &PrinterSetupDialog::KeepEditedSize);
}

void PrinterSetupDialog::OpenOn(const PageSetup& initial) {
    (initial.orientation == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
    int index = -1;
    for (int i = 0; i < papers_.sizes.size(); ++i) {
        if (initial.pageSize.isValid() &&
            papers_.sizes.at(i).size.isEquivalentTo(initial.pageSize)) {
            index = i;
            break;
        }
    }
    const bool userDefined = index < 0 && initial.pageSize.isValid() && UserDefinedOffered();
    if (index < 0) {
        index = userDefined ? static_cast<int>(papers_.sizes.size()) : papers_.defaultIndex;
    }
    // The user-defined fields start from the size in use, in the unit it was given in.
    const QPageSize shown = initial.pageSize.isValid() ? initial.pageSize
                            : papers_.defaultIndex >= 0
                                ? papers_.sizes.at(papers_.defaultIndex).size
                                : QPageSize(QPageSize::Letter);
    userDefinedMillimetres_ = shown.size(QPageSize::Millimeter);
    const bool metric = userDefined && shown.definitionUnits() == QPageSize::Millimeter;
    {
        const QSignalBlocker blockInch(unitInch_);
        (metric ? unitMillimetre_ : unitInch_)->setChecked(true);
    }
    ShowUserDefinedSize();
    paperSize_->setCurrentIndex(index < 0 ? 0 : index);
    EnableUserDefinedSize();
    ShowPaperNote();
}

bool PrinterSetupDialog::UserDefinedOffered() const {
    return TakesUserDefinedSizes(papers_);
}

bool PrinterSetupDialog::LabelSizeTaken() const {
    return TakesPaperOf(papers_, kLabelPageSize);
}

bool PrinterSetupDialog::UserDefinedChosen() const {
    return UserDefinedOffered() && paperSize_->currentIndex() == paperSize_->count() - 1;
}

// In a line of its own, and told to a screen reader with the paper list it speaks of. Where the
// label's size is one of the printer's own papers and no size of the user's can be set, the
// note names that paper: the set-up prompt names User Defined Size, which is not in the list.
void PrinterSetupDialog::ShowPaperNote() {
    QString note;
    if (!LabelSizeTaken()) {
        note = tr("This printer cannot take the label's 3 x 3 inch size.");
        if (!UserDefinedChosen()) {
            note += QLatin1Char(' ') + tr("Each label will print on the paper chosen here: %1.")
                                           .arg(paperSize_->currentText());
        }
    } else if (!UserDefinedOffered()) {
        const int own = ListedPaperOf(papers_, kLabelPageSize);
        note = tr("This printer has no User Defined Size. For the label's 3 x 3 inch size it "
                  "offers its own paper: %1.")
                   .arg(paperSize_->itemText(own));
    }
    // Whether there is a note depends on the printer alone, so the line stays as the paper
    // changes.
    paperNote_->setVisible(!note.isEmpty());
    paperNote_->setText(note);
    paperSize_->setAccessibleDescription(note);
}

void PrinterSetupDialog::EnableUserDefinedSize() {
    userDefinedSize_->setEnabled(UserDefinedChosen());
}

PrinterSetupDialog::Unit PrinterSetupDialog::CurrentUnit() const {
    return unitMillimetre_->isChecked() ? Unit::TenthMillimetre : Unit::HundredthInch;
}

// A tenth of a millimetre gives 10 units; a hundredth of an inch gives 100 / 25.4, about 3.937, so
// 215.9 mm shows as 850.
double PrinterSetupDialog::UnitsPerMillimetre() const {
    return CurrentUnit() == Unit::TenthMillimetre ? 10.0 : 100.0 / kMillimetresPerInch;
}

// Puts the exact size and its range into the fields, in the unit now chosen.
void PrinterSetupDialog::ShowUserDefinedSize() {
    // The printer's range; a printer without one has no size of the user's to show.
    const QSizeF minimum(PointsToMillimetres(papers_.userDefinedMinimum.width()),
                         PointsToMillimetres(papers_.userDefinedMinimum.height()));
    const QSizeF maximum(PointsToMillimetres(papers_.userDefinedMaximum.width()),
                         PointsToMillimetres(papers_.userDefinedMaximum.height()));
    const double scale = UnitsPerMillimetre();
    const QSignalBlocker blockWidth(width_);
    const QSignalBlocker blockLength(length_);
    width_->setRange(FieldValue(std::ceil(minimum.width() * scale - 1e-6)),
                     FieldValue(std::floor(maximum.width() * scale + 1e-6)));
    length_->setRange(FieldValue(std::ceil(minimum.height() * scale - 1e-6)),
                      FieldValue(std::floor(maximum.height() * scale + 1e-6)));
    width_->setValue(FieldValue(std::round(userDefinedMillimetres_.width() * scale)));
    length_->setValue(FieldValue(std::round(userDefinedMillimetres_.height() * scale)));
}

// Runs on an edit of either field and takes both from what they show, so the other side becomes
// its rounded value too: 850 hundredths of an inch is kept as 215.9 mm.
void PrinterSetupDialog::KeepEditedSize() {
    const double scale = UnitsPerMillimetre();
    userDefinedMillimetres_ = QSizeF(width_->value() / scale, length_->value() / scale);
}

// An empty text hides the label again. The same text becomes the dialog's accessible description,
// for screen readers.
void PrinterSetupDialog::ShowInstructions(const QString& instructions) {
    instructions_->setText(instructions);
    instructions_->setVisible(!instructions.isEmpty());
    setAccessibleDescription(instructions);
}

// The hyphen is part of the prefix, so "wayland-egl" counts while a name that merely begins with
// "wayland" does not.
bool PrinterSetupDialog::DesktopPlacesWindows(const QString& platformName) {
    // Qt's Wayland platforms: "wayland", and "wayland-egl" and the like for its other shells.
    return platformName == QLatin1String("wayland") ||
           platformName.startsWith(QLatin1String("wayland-"));
}

PageSetup PrinterSetupDialog::Choice() const {
    PageSetup setup;
    setup.orientation = landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!UserDefinedChosen()) {
        const int index = paperSize_->currentIndex();
        if (index >= 0 && index < papers_.sizes.size()) {
            setup.pageSize = papers_.sizes.at(index).size;
        }
    } else if (CurrentUnit() == Unit::HundredthInch) {
        setup.pageSize = QPageSize(QSizeF(width_->value() / 100.0, length_->value() / 100.0),
                                   QPageSize::Inch, QString(), QPageSize::ExactMatch);
    } else {
        setup.pageSize = QPageSize(QSizeF(width_->value() / 10.0, length_->value() / 10.0),
                                   QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    }
    return setup;
}

// Tries the places in order and returns the top-left corner of the one that covers least of
// `keepClear`. QRect's right() and bottom() are the last pixels inside, hence the + 1. On a screen
// 1920 wide, a dialog 300 wide beside a window at 1500 that is 400 wide would start at 1900, is
// pushed back to 1620 and overlaps; the next place, 1200, is free.
QPoint PrinterSetupDialog::PlaceClearOf(const QRect& keepClear, const QSize& dialog,
                                        const QRect& screen) {
    // Beside the window, right then left, then above and below it, each kept on the screen.
    const std::array<QPoint, 8> candidates{
        QPoint(keepClear.right() + 1, keepClear.top()),
        QPoint(keepClear.left() - dialog.width(), keepClear.top()),
        QPoint(keepClear.left(), keepClear.top() - dialog.height()),
        QPoint(keepClear.left(), keepClear.bottom() + 1),
        // Where none of those is free: the screen's corners, the farthest first of equals.
        screen.topLeft(),
        QPoint(screen.right() + 1 - dialog.width(), screen.top()),
        QPoint(screen.left(), screen.bottom() + 1 - dialog.height()),
        QPoint(screen.right() + 1 - dialog.width(), screen.bottom() + 1 - dialog.height()),
    };
    QPoint best;
    qint64 bestOverlap = -1;
    qint64 bestDistance = -1;
    for (const QPoint& wanted : candidates) {
        // The std::max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow; a dialog larger than the screen is thus held at its top-left.
        const QPoint onScreen(
            std::clamp(wanted.x(), screen.left(),
                       std::max(screen.left(), screen.right() + 1 - dialog.width())),
            std::clamp(wanted.y(), screen.top(),
                       std::max(screen.top(), screen.bottom() + 1 - dialog.height())));
        const QRect place(onScreen, dialog);
        const qint64 overlap = OverlapArea(place, keepClear);
        const qint64 distance = SquaredDistance(place.center(), keepClear.center());
        // The negative start lets the first place in. Less overlap wins; among equal overlaps
        // above zero the farther centre wins, while at zero the earlier place stays.
        if (bestOverlap < 0 || overlap < bestOverlap ||
            (overlap == bestOverlap && overlap > 0 && distance > bestDistance)) {
            best = onScreen;
            bestOverlap = overlap;
            bestDistance = distance;
        }
        // A free place that needed no shifting ends the search, since nothing later could replace
        // it.
        if (overlap == 0 && wanted == onScreen) {
            break;
        }
    }
    return best;
}

void PrinterSetupDialog::SetInstructions(const SetupInstructions& instructions) {
    ownersInstructions_ = instructions;
    if (DesktopPlacesWindows(QGuiApplication::platformName())) {
        ShowInstructions(instructions.text);
    }
}

void PrinterSetupDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!DesktopPlacesWindows(QGuiApplication::platformName())) {
        PlaceClearOfTheInstructions();
    }
}

// Clear of the owner window where the screen has room for that, else clear of the words it
// shows (above, below or beside them), so that they stay readable; where neither fits (a large
// scale on a small screen), the dialog carries the words itself.
void PrinterSetupDialog::PlaceClearOfTheInstructions() {
    QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (owner == nullptr || !owner->isVisible() || owner->screen() == nullptr) {
        return;
    }
    const QRect screen = owner->screen()->availableGeometry();
    const QRect ownerFrame = owner->frameGeometry();
    // Before the window manager has framed the dialog its frame is not known yet: it gets the
    // frame the owner has.
    const QRect ownerInside = owner->geometry();
    const QSize frameAround(ownerFrame.width() - ownerInside.width(),
                            ownerFrame.height() - ownerInside.height());
    const auto frameSize = [this, &frameAround] {
        const QSize framed = frameGeometry().size();
        return framed != size() ? framed : size() + frameAround;
    };
    const auto clearOf = [&](const QRect& keepClear) -> std::optional<QPoint> {
        const QSize dialog = frameSize();
        const QPoint place = PlaceClearOf(keepClear, dialog, screen);
        return QRect(place, dialog).intersects(keepClear) ? std::nullopt
                                                          : std::optional<QPoint>(place);
    };
    if (const std::optional<QPoint> place = clearOf(ownerFrame)) {
        move(*place);
        return;
    }
    const QRect& where = ownersInstructions_.where;
    if (where.isNull()) {
        move(PlaceClearOf(ownerFrame, frameSize(), screen));
        return;
    }
    const QRect words(owner->mapToGlobal(where.topLeft()), where.size());
    if (const std::optional<QPoint> place = clearOf(words)) {
        move(*place);
        return;
    }
    ShowInstructions(ownersInstructions_.text);
    adjustSize();
    move(PlaceClearOf(words, frameSize(), screen));
}

// Gives the set-up for a printer nobody has chosen paper for. The papers go through the same
// cleaning as in the constructor, so the default here is the paper the dialog would open on; with
// no usable papers the page size stays invalid, which DescribeTarget treats as no set-up.
PageSetup PrinterSetupDialog::DefaultSetup(const PrinterPapers& reported) {
    const PrinterPapers papers = SanePapers(reported);
    PageSetup setup;
    if (papers.defaultIndex >= 0 && papers.defaultIndex < papers.sizes.size()) {
        setup.pageSize = papers.sizes.at(papers.defaultIndex).size;
    }
    return setup;
}

}  // namespace tabrino
