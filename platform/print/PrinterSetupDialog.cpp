#include "platform/print/PrinterSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace tabrino {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;
// Used when the driver names no range: 1 to 20 inches either way.
constexpr double kDefaultMinimumMillimetres = 25.4;
constexpr double kDefaultMaximumMillimetres = 508.0;

double PointsToMillimetres(double points) {
    return points / kPointsPerInch * kMillimetresPerInch;
}

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(const PrinterPapers& papers, const QString& deviceName,
                                       const QString& port, const PageSetup& initial,
                                       QWidget* parent)
    : QDialog(parent), papers_(papers) {
    setWindowTitle(tr("%1 on %2").arg(deviceName, port));
    setModal(true);
    BuildWidgets();
    OpenOn(initial);
}

void PrinterSetupDialog::BuildWidgets() {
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
        paperSize_->addItem(paper.text, paper.key);
    }
    paperSize_->addItem(UserDefinedSizeText());
    auto* paperLabel = new QLabel(tr("Paper Si&ze:"), this);
    paperLabel->setBuddy(paperSize_);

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
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(paperLabel);
    paperRow->addWidget(paperSize_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(paperRow);
    layout->addWidget(orientation);
    layout->addWidget(userDefinedSize_);
    layout->addWidget(buttons);

    connect(paperSize_, &QComboBox::currentIndexChanged, this,
            &PrinterSetupDialog::EnableUserDefinedSize);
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
    const bool userDefined = index < 0 && initial.pageSize.isValid();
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
}

bool PrinterSetupDialog::UserDefinedChosen() const {
    return paperSize_->currentIndex() == paperSize_->count() - 1;
}

void PrinterSetupDialog::EnableUserDefinedSize() {
    userDefinedSize_->setEnabled(UserDefinedChosen());
}

PrinterSetupDialog::Unit PrinterSetupDialog::CurrentUnit() const {
    return unitMillimetre_->isChecked() ? Unit::TenthMillimetre : Unit::HundredthInch;
}

double PrinterSetupDialog::UnitsPerMillimetre() const {
    return CurrentUnit() == Unit::TenthMillimetre ? 10.0 : 100.0 / kMillimetresPerInch;
}

// Puts the exact size and its range into the fields, in the unit now chosen.
void PrinterSetupDialog::ShowUserDefinedSize() {
    const bool driverRange = !papers_.userDefinedMaximum.isEmpty();
    const QSizeF minimum = driverRange
                               ? QSizeF(PointsToMillimetres(papers_.userDefinedMinimum.width()),
                                        PointsToMillimetres(papers_.userDefinedMinimum.height()))
                               : QSizeF(kDefaultMinimumMillimetres, kDefaultMinimumMillimetres);
    const QSizeF maximum = driverRange
                               ? QSizeF(PointsToMillimetres(papers_.userDefinedMaximum.width()),
                                        PointsToMillimetres(papers_.userDefinedMaximum.height()))
                               : QSizeF(kDefaultMaximumMillimetres, kDefaultMaximumMillimetres);
    const double scale = UnitsPerMillimetre();
    const QSignalBlocker blockWidth(width_);
    const QSignalBlocker blockLength(length_);
    width_->setRange(static_cast<int>(std::ceil(minimum.width() * scale - 1e-6)),
                     static_cast<int>(std::floor(maximum.width() * scale + 1e-6)));
    length_->setRange(static_cast<int>(std::ceil(minimum.height() * scale - 1e-6)),
                      static_cast<int>(std::floor(maximum.height() * scale + 1e-6)));
    width_->setValue(static_cast<int>(std::lround(userDefinedMillimetres_.width() * scale)));
    length_->setValue(static_cast<int>(std::lround(userDefinedMillimetres_.height() * scale)));
}

void PrinterSetupDialog::KeepEditedSize() {
    const double scale = UnitsPerMillimetre();
    userDefinedMillimetres_ = QSizeF(width_->value() / scale, length_->value() / scale);
}

PageSetup PrinterSetupDialog::Choice() const {
    PageSetup setup;
    setup.orientation = landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!UserDefinedChosen()) {
        setup.pageSize = papers_.sizes.at(paperSize_->currentIndex()).size;
    } else if (CurrentUnit() == Unit::HundredthInch) {
        setup.pageSize = QPageSize(QSizeF(width_->value() / 100.0, length_->value() / 100.0),
                                   QPageSize::Inch, QString(), QPageSize::ExactMatch);
    } else {
        setup.pageSize = QPageSize(QSizeF(width_->value() / 10.0, length_->value() / 10.0),
                                   QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    }
    return setup;
}

PageSetup PrinterSetupDialog::DefaultSetup(const PrinterPapers& papers) {
    PageSetup setup;
    if (papers.defaultIndex >= 0 && papers.defaultIndex < papers.sizes.size()) {
        setup.pageSize = papers.sizes.at(papers.defaultIndex).size;
    }
    return setup;
}

}  // namespace tabrino
