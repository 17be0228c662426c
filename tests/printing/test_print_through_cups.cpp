#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/RealServices.h"
#include "platform/FormCanvas.h"
#include "platform/PrinterSetupDialog.h"
#include "printing/ExitCommand.h"
#include "printing/PrintLabel.h"
#include "support/CupsScheduler.h"
#include "support/MainWindowFixture.h"
#include "support/TestEnvironment.h"

using namespace tabrino;
using tabrino::test::CupsScheduler;
using tabrino::test::MainWindowFixture;

namespace {

// The watchers of the test running now; a watcher whose dialog never came goes with its test.
QObject* watchers = nullptr;

// Waits for a modal dialog of type D to come up, then lets `answer` work on it, as a user would.
template <class D>
void WhenOpen(std::function<void(D&)> answer) {
    auto* poll = new QTimer(watchers);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
    });
    poll->start();
}

template <class T>
T* Find(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        qFatal("no widget %s in the dialog", name);
    }
    return widget;
}

void TypeInto(QSpinBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The set-up prompt's instructions, done as it words them.
void SetUpForLabels(PrinterSetupDialog& dialog) {
    Find<QRadioButton>(dialog, "portrait")->click();
    auto* paper = Find<QComboBox>(dialog, "paperSize");
    paper->setCurrentIndex(paper->findText(PrinterSetupDialog::UserDefinedSizeText()));
    Find<QRadioButton>(dialog, "unitInch")->click();
    TypeInto(Find<QSpinBox>(dialog, "width"), QStringLiteral("300"));
    TypeInto(Find<QSpinBox>(dialog, "length"), QStringLiteral("300"));
    QTest::mouseClick(Find<QDialogButtonBox>(dialog, "buttons")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

// The Print dialog: the number of copies, then Print; or Cancel. `first` runs before the answer.
void AnswerPrintDialog(int copies, bool confirm, const std::function<void()>& first = {}) {
    WhenOpen<QDialog>([=](QDialog& dialog) {
        if (first) {
            first();
        }
        if (auto* count = dialog.findChild<QSpinBox*>(QStringLiteral("copies"))) {
            count->setValue(copies);
        }
        if (confirm) {
            dialog.accept();
        } else {
            dialog.reject();
        }
    });
}

QStringList TextLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && line.trimmed() != QStringLiteral("\f")) {
            lines << line.trimmed();
        }
    }
    return lines;
}

bool AllLinesShown(Form1& form) {
    for (int i = 0; i < kLineCount; ++i) {
        if (!form.Line(i).IsVisible()) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Print Label from end to end: the program's own services on a private print scheduler, with
// the set-up dialog and the Print dialog answered by the test.
class PrintThroughCupsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!cups_.Start()) {
            TABRINO_SKIP_OR_FAIL(cups_.Error());
        }
    }

    void init() {
        if (!cups_.Running()) {
            QVERIFY(cups_.Restart());
        }
        cups_.RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), CupsScheduler::Queue()});
        QVERIFY(cups_.AddQueue(CupsScheduler::Queue()));
        QVERIFY(cups_.SetDefault(CupsScheduler::Queue()));
        watchers = new QObject;
        services_ = std::make_unique<RealServices>();
        window_ = std::make_unique<MainWindowFixture>(services_->Get());
    }

    void cleanup() {
        delete watchers;
        watchers = nullptr;
        window_.reset();
        services_.reset();
    }

    void threeCopiesGiveThreeLabelSizedJobs() {
        Form1& form = *window_->form;
        form.Line(0).SetText(QStringLiteral("DISK 1"));
        form.Line(0).SetBold(true);
        form.Line(0).SetFontSize(12);
        form.Line(2).SetText(QStringLiteral("Backup"));
        form.Line(7).SetText(QStringLiteral("Last"));
        const qsizetype before = cups_.JobFiles().size();
        WhenOpen<PrinterSetupDialog>(SetUpForLabels);
        AnswerPrintDialog(3, true);
        QCOMPARE(PrintLabel(form), 3);
        QVERIFY(cups_.WaitForJobs(static_cast<int>(before) + 3));
        const QStringList jobs = cups_.JobFiles().mid(before);
        QCOMPARE(jobs.size(), 3);
        for (const QString& job : jobs) {
            const auto info = cups_.PdfInfo(job);
            QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
            QVERIFY2(
                info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("216 x 216")),
                qPrintable(info.value(QStringLiteral("Page size"))));
            QCOMPARE(TextLines(cups_.PdfToText(job)),
                     (QStringList{QStringLiteral("DISK 1"), QStringLiteral("Backup"),
                                  QStringLiteral("Last")}));
            const QString fonts = cups_.PdfFonts(job);
            QVERIFY2(fonts.contains(QStringLiteral("-Bold")), qPrintable(fonts));
        }
        QVERIFY(form.PrinterSetForLabels());
        QVERIFY(AllLinesShown(form));
    }

    void cancelledPrintDialogThenExitOpensTheSetUpOnceMore() {
        Form1& form = *window_->form;
        form.Line(0).SetText(QStringLiteral("cancelled"));
        const QStringList before = cups_.JobFiles();
        int setups = 0;
        WhenOpen<PrinterSetupDialog>([&](PrinterSetupDialog& dialog) {
            ++setups;
            SetUpForLabels(dialog);
        });
        AnswerPrintDialog(1, false);
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(setups, 1);
        QVERIFY(form.PrinterSetForLabels());
        QVERIFY(AllLinesShown(form));

        QString panel;
        WhenOpen<PrinterSetupDialog>([&](PrinterSetupDialog& dialog) {
            ++setups;
            panel =
                form.Element("Label1").IsVisible() ? form.Element("Label1").Caption() : QString();
            dialog.reject();
        });
        int ends = 0;
        Exit(form, [&] { ++ends; });
        QCOMPARE(setups, 2);
        QCOMPARE(ends, 1);
        QCOMPARE(panel, QStringLiteral("\r\rRESET THE PRINTER TO THE NORMAL CONFIGURATION"));
        QCOMPARE(cups_.JobFiles(), before);
    }

    void aQueueDeletedAfterTheSetUpLeavesTheLabelIntact() {
        Form1& form = *window_->form;
        form.Line(1).SetText(QStringLiteral("kept"));
        form.Line(1).SetItalic(true);
        WhenOpen<PrinterSetupDialog>(SetUpForLabels);
        AnswerPrintDialog(2, true, [this] { QVERIFY(cups_.DeleteQueue(CupsScheduler::Queue())); });
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(form.Line(1).Text(), QStringLiteral("kept"));
        QVERIFY(form.Line(1).Italic());
        QVERIFY(AllLinesShown(form));
        QVERIFY(!form.Element("Label1").IsVisible());
        QVERIFY(form.isVisible());
    }

    void aQueueRefusingJobsReportsNothingPrinted() {
        Form1& form = *window_->form;
        form.Line(0).SetText(QStringLiteral("refused"));
        QVERIFY(!cups_.RunTool(QStringLiteral("cupsreject"), {CupsScheduler::Queue()}).isNull());
        WhenOpen<PrinterSetupDialog>(SetUpForLabels);
        AnswerPrintDialog(2, true);
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(form.Line(0).Text(), QStringLiteral("refused"));
        QVERIFY(AllLinesShown(form));
    }

    void aStoppedSchedulerLeavesTheLabelIntact() {
        Form1& form = *window_->form;
        form.Line(3).SetText(QStringLiteral("kept"));
        WhenOpen<PrinterSetupDialog>(SetUpForLabels);
        AnswerPrintDialog(1, true, [this] { QVERIFY(cups_.Stop()); });
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(form.Line(3).Text(), QStringLiteral("kept"));
        QVERIFY(AllLinesShown(form));
        QVERIFY(form.isVisible());
    }

private:
    CupsScheduler cups_;
    std::unique_ptr<RealServices> services_;
    std::unique_ptr<MainWindowFixture> window_;
};

QTEST_MAIN(PrintThroughCupsTest)
#include "test_print_through_cups.moc"
