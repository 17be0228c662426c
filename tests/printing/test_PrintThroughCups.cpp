#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "platform/form/FormCanvas.h"
#include "platform/print/CupsDriverDescription.h"
#include "platform/print/CupsLabelJobs.h"
#include "platform/print/LabelPrintDialog.h"
#include "platform/print/PrinterSetupDialog.h"
#include "printing/ExitCommand.h"
#include "printing/PrintLabel.h"
#include "support/PrintDialogView.h"
#include "support/PrintingDoubles.h"
#include "support/SchedulerFixture.h"
#include "support/WindowChecks.h"

using namespace tabrino;
using tabrino::test::AllLinesShown;
using tabrino::test::CupsScheduler;
using tabrino::test::DialogAnswers;
using tabrino::test::SchedulerFixture;
using tabrino::test::TestServices;

namespace {

QStringList TextLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && line.trimmed() != QStringLiteral("\f")) {
            lines << line.trimmed();
        }
    }
    return lines;
}

// The share of pixels that differ clearly between two pictures of a page, after both are
// smoothed over 3 by 3 pixels: glyph edges drawn by two rasterisers differ a little, a line out
// of place differs a lot.
double PictureDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage y = b.convertToFormat(QImage::Format_Grayscale8);
    const auto smoothed = [](const QImage& image, int px, int py) {
        int sum = 0;
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int cx = px + dx;
                const int cy = py + dy;
                if (cx >= 0 && cy >= 0 && cx < image.width() && cy < image.height()) {
                    sum += image.constScanLine(cy)[cx];
                    ++count;
                }
            }
        }
        return sum / count;
    };
    int differing = 0;
    for (int py = 0; py < x.height(); ++py) {
        for (int px = 0; px < x.width(); ++px) {
            if (qAbs(smoothed(x, px, py) - smoothed(y, px, py)) > 64) {
                ++differing;
            }
        }
    }
    return static_cast<double>(differing) / (x.width() * x.height());
}

// What the Print dialog that is open shows in its label `name`.
QString ShownInPrintDialog(const char* name) {
    return DialogAnswers::Find<QLabel>(*QApplication::activeModalWidget(), name)->text();
}

// Counts the main window's paints that show the set-up prompt.
class PanelPaints : public QObject {
public:
    explicit PanelPaints(MainWindow& form) : form_(form) { form.Canvas().installEventFilter(this); }
    int withSetUpPrompt = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint && form_.Elements().messagePanel.IsVisible() &&
            form_.Elements().messagePanel.Caption().startsWith(
                QStringLiteral("SET UP THE PRINTER"))) {
            ++withSetUpPrompt;
        }
        return false;
    }

private:
    MainWindow& form_;
};

}  // namespace

// Print Label from end to end: the program's own services on a private print scheduler, with
// the set-up dialog and the Print dialog answered by the test.
class PrintThroughCupsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { suite_.Start(); }

    void init() {
        suite_.Init();
        suite_.OpenWindow();
    }

    void cleanup() { suite_.Cleanup(); }

    void threeCopiesGiveThreeLabelSizedJobs() {
        MainWindow& form = *suite_.window->form;
        form.Line(0).SetText(QStringLiteral("DISK 1"));
        form.Line(0).SetBold(true);
        form.Line(0).SetFontSize(12);
        form.Line(2).SetText(QStringLiteral("Backup"));
        form.Line(7).SetText(QStringLiteral("Last"));
        const qsizetype before = suite_.cups.JobFiles().size();
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(3, true);
        QCOMPARE(PrintLabel(form), 3);
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(before) + 3));
        const QStringList jobs = suite_.cups.JobFiles().mid(before);
        QCOMPARE(jobs.size(), 3);
        for (const QString& job : jobs) {
            const auto info = suite_.cups.PdfInfo(job);
            QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
            QVERIFY2(
                info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("216 x 216")),
                qPrintable(info.value(QStringLiteral("Page size"))));
            QCOMPARE(TextLines(suite_.cups.PdfToText(job)),
                     (QStringList{QStringLiteral("DISK 1"), QStringLiteral("Backup"),
                                  QStringLiteral("Last")}));
            const QString fonts = suite_.cups.PdfFonts(job);
            QVERIFY2(fonts.contains(QStringLiteral("-Bold")), qPrintable(fonts));
        }
        // Each job titled, with the set-up's paper asked for, and one copy of its own: the
        // copies are the jobs.
        const auto known = suite_.cups.Jobs();
        QVERIFY(known.size() >= 3);
        for (int copy = 1; copy <= 3; ++copy) {
            const auto& job = known.at(known.size() - 3 + copy - 1);
            QCOMPARE(job.value(QStringLiteral("job-name")),
                     QStringLiteral("Tabrino label, copy %1 of 3").arg(copy));
            QCOMPARE(job.value(QStringLiteral("media")), QStringLiteral("Custom.216x216"));
            QCOMPARE(job.value(QStringLiteral("copies")), QStringLiteral("1"));
        }
        QVERIFY(suite_.messages.told.isEmpty());
        QVERIFY(form.PrinterSetForLabels());
        QVERIFY(AllLinesShown(form));
    }

    void cancelledPrintDialogThenExitOpensTheSetUpOnceMore() {
        MainWindow& form = *suite_.window->form;
        form.Line(0).SetText(QStringLiteral("cancelled"));
        const QStringList before = suite_.cups.JobFiles();
        int setups = 0;
        suite_.answers->WhenOpen<PrinterSetupDialog>([&](PrinterSetupDialog& dialog) {
            ++setups;
            DialogAnswers::AnswerForLabels(dialog);
        });
        suite_.answers->AnswerPrintDialog(1, false);
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(setups, 1);
        QVERIFY(form.PrinterSetForLabels());
        QVERIFY(AllLinesShown(form));

        QString panel;
        suite_.answers->WhenOpen<PrinterSetupDialog>([&](PrinterSetupDialog& dialog) {
            ++setups;
            panel = form.Elements().messagePanel.IsVisible()
                        ? form.Elements().messagePanel.Caption()
                        : QString();
            dialog.reject();
        });
        int ends = 0;
        Exit(form, [&] { ++ends; });
        QCOMPARE(setups, 2);
        QCOMPARE(ends, 1);
        QCOMPARE(panel, QStringLiteral("\r\rRESET THE PRINTER TO THE NORMAL CONFIGURATION"));
        QCOMPARE(suite_.cups.JobFiles(), before);
    }

    void aQueueDeletedAfterTheSetUpLeavesTheLabelIntact() {
        MainWindow& form = *suite_.window->form;
        form.Line(1).SetText(QStringLiteral("kept"));
        form.Line(1).SetItalic(true);
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(
            2, true, [this] { QVERIFY(suite_.cups.DeleteQueue(CupsScheduler::Queue())); });
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(suite_.messages.told.size(), 1);
        QVERIFY2(
            suite_.messages.told.at(0).text.contains(QStringLiteral("None of the 2 copies reached "
                                                                    "the printer TabrinoLabels")),
            qPrintable(suite_.messages.told.at(0).text));
        QCOMPARE(form.Line(1).Text(), QStringLiteral("kept"));
        QVERIFY(form.Line(1).Italic());
        QVERIFY(AllLinesShown(form));
        QVERIFY(!form.Elements().messagePanel.IsVisible());
        QVERIFY(form.isVisible());
    }

    void aQueueRefusingJobsReportsNothingPrinted() {
        MainWindow& form = *suite_.window->form;
        form.Line(0).SetText(QStringLiteral("refused"));
        QVERIFY(
            !suite_.cups.RunTool(QStringLiteral("cupsreject"), {CupsScheduler::Queue()}).isNull());
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(2, true);
        QCOMPARE(PrintLabel(form), 0);
        // The scheduler's own words for the refusal.
        QCOMPARE(suite_.messages.told.size(), 1);
        QVERIFY2(suite_.messages.told.at(0).text.contains(QStringLiteral("not accepting jobs")),
                 qPrintable(suite_.messages.told.at(0).text));
        // Its full stop and ours make one.
        QVERIFY2(!suite_.messages.told.at(0).text.contains(QStringLiteral("..")),
                 qPrintable(suite_.messages.told.at(0).text));
        QCOMPARE(form.Line(0).Text(), QStringLiteral("refused"));
        QVERIFY(AllLinesShown(form));
    }

    void aStoppedSchedulerLeavesTheLabelIntact() {
        MainWindow& form = *suite_.window->form;
        form.Line(3).SetText(QStringLiteral("kept"));
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(1, true, [this] { QVERIFY(suite_.cups.Stop()); });
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(suite_.messages.told.size(), 1);
        QVERIFY2(suite_.messages.told.at(0).text.contains(QStringLiteral("is not running")),
                 qPrintable(suite_.messages.told.at(0).text));
        QCOMPARE(form.Line(3).Text(), QStringLiteral("kept"));
        QVERIFY(AllLinesShown(form));
        QVERIFY(form.isVisible());
        QVERIFY(suite_.cups.Restart());
    }

    // A document that cannot be sent whole is not a printed copy, and leaves no job behind: the
    // job and its document go in one request, which the scheduler takes whole or not at all.
    void aFailedWriteIsNotCounted() {
        int writes = 0;
        test::ScriptedPasswords passwords;
        CupsLabelPrinter failing(suite_.Setups(), suite_.Descriptions(), passwords,
                                 [&writes](http_t* http, const char* data, std::size_t size) {
                                     // The second copy's first piece fails.
                                     return ++writes != 2 && WriteToScheduler(http, data, size);
                                 });
        MainWindow& form =
            *suite_.OpenWindow([&failing](TestServices& with) { with.With(failing); }).form;
        form.Line(0).SetText(QStringLiteral("half sent"));
        const qsizetype before = suite_.cups.JobFiles().size();
        const qsizetype known = suite_.cups.Jobs().size();
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(3, true);
        QCOMPARE(PrintLabel(form), 1);
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(before) + 1));
        QCOMPARE(suite_.cups.JobFiles().size(), before + 1);
        const auto jobs = suite_.cups.Jobs().mid(known);
        // Neither the broken copy nor the third, never started, left a job.
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs.at(0).value(QStringLiteral("job-state")), QStringLiteral("completed"));
        QCOMPARE(suite_.messages.told.size(), 1);
        QVERIFY2(suite_.messages.told.at(0).text.contains(QStringLiteral("Only 1 of the 3 copies")),
                 qPrintable(suite_.messages.told.at(0).text));
        QVERIFY2(suite_.messages.told.at(0).text.contains(QStringLiteral("could not be sent")),
                 qPrintable(suite_.messages.told.at(0).text));
    }

    // Cancel in the set-up dialog prints on the paper that dialog showed: the printer's own
    // default (US Letter on the sample driver), never a default of the locale.
    void aCancelledSetUpPrintsOnThePrintersOwnPaper() {
        MainWindow& form = *suite_.window->form;
        form.Line(0).SetText(QStringLiteral("default paper"));
        const qsizetype before = suite_.cups.JobFiles().size();
        QString shown;
        suite_.answers->WhenOpen<PrinterSetupDialog>([&shown](PrinterSetupDialog& dialog) {
            shown = DialogAnswers::Find<QComboBox>(dialog, "paperSize")->currentText();
            dialog.reject();
        });
        QString paper;
        suite_.answers->AnswerPrintDialog(1, true,
                                          [&paper] { paper = ShownInPrintDialog("paperSize"); });
        QCOMPARE(PrintLabel(form), 1);
        QCOMPARE(paper, shown);
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(before) + 1));
        QVERIFY2(suite_.cups.PdfInfo(suite_.cups.JobFiles().constLast())
                     .value(QStringLiteral("Page size"))
                     .startsWith(QStringLiteral("612 x 792")),
                 qPrintable(suite_.cups.PdfInfo(suite_.cups.JobFiles().constLast())
                                .value(QStringLiteral("Page size"))));
    }

    // The printer is found once, as the print begins: another default chosen while the set-up
    // dialog is open does not take the copies away from the printer that was set up, onto a
    // paper no one chose.
    void thePrintGoesToThePrinterThatWasSetUp() {
        MainWindow& form = *suite_.window->form;
        form.Line(0).SetText(QStringLiteral("set up here"));
        QVERIFY(suite_.cups.AddRawQueue(QStringLiteral("ElsewhereLater")));
        const auto dropOther =
            qScopeGuard([this] { suite_.cups.DeleteQueue(QStringLiteral("ElsewhereLater")); });
        const qsizetype known = suite_.cups.Jobs().size();
        suite_.answers->SetUpForLabels(
            [this] { QVERIFY(suite_.cups.SetDefault(QStringLiteral("ElsewhereLater"))); });
        QString printer;
        suite_.answers->AnswerPrintDialog(
            2, true, [&printer] { printer = ShownInPrintDialog("printerName"); });
        QCOMPARE(PrintLabel(form), 2);
        QCOMPARE(printer, CupsScheduler::Queue());
        const auto jobs = suite_.cups.Jobs().mid(known);
        QCOMPARE(jobs.size(), 2);
        for (const auto& job : jobs) {
            QCOMPARE(job.value(QStringLiteral("media")), QStringLiteral("Custom.216x216"));
        }
        QVERIFY(suite_.messages.told.isEmpty());
    }

    // The picture in the Print dialog and the job's page, both rasterised at the dialog's
    // resolution, are the same page.
    void thePreviewIsTheJobsPage() {
        MainWindow& form = *suite_.window->form;
        form.Line(0).SetText(QStringLiteral("PREVIEW 1"));
        form.Line(0).SetFontSize(18);
        form.Line(0).SetBold(true);
        form.Line(3).SetText(QStringLiteral("fourth line, serif"));
        form.Line(3).SetFontName(QStringLiteral("DejaVu Serif"));
        form.Line(3).SetFontSize(12);
        form.Line(6).SetText(QStringLiteral("seventh, italic and underlined"));
        form.Line(6).SetItalic(true);
        form.Line(6).SetUnderline(true);
        const qsizetype before = suite_.cups.JobFiles().size();
        QImage preview;
        int dpi = 0;
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(1, true, [&] {
            auto* dialog = qobject_cast<LabelPrintDialog*>(QApplication::activeModalWidget());
            preview = test::ShownPreview(*dialog);
            dpi = test::PictureDpi(preview);
        });
        QCOMPARE(PrintLabel(form), 1);
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(before) + 1));
        QVERIFY(dpi > 0);
        QTemporaryDir dir;
        const QString prefix = dir.filePath(QStringLiteral("page"));
        QVERIFY(!suite_.cups
                     .RunTool(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), suite_.cups.JobFiles().constLast(),
                               prefix})
                     .isNull());
        const QImage page(prefix + QStringLiteral(".png"));
        QCOMPARE(page.size(), preview.size());
        const double difference = PictureDifference(preview, page);
        QVERIFY2(difference < 0.01, qPrintable(QString::number(difference)));
        // The measure sees a page laid out differently: the same lines a line lower.
        QImage lower(preview.size(), QImage::Format_RGB32);
        lower.fill(Qt::white);
        QPainter(&lower).drawImage(0, dpi / 6, preview);
        QVERIFY(PictureDifference(lower, page) > 0.02);
    }

    // Without a default printer the set-up prompt still shows, painted, before the Print
    // dialog, which then says how to set a printer up and cannot print.
    void withoutADefaultPrinterTheDialogSaysHowToSetOneUp() {
        MainWindow& form = *suite_.window->form;
        form.Line(0).SetText(QStringLiteral("nowhere"));
        QVERIFY(suite_.cups.DeleteQueue(CupsScheduler::Queue()));
        PanelPaints paints(form);
        QString says;
        bool printEnabled = true;
        suite_.answers->WhenOpen<LabelPrintDialog>([&](LabelPrintDialog& dialog) {
            says = dialog.findChild<QLabel*>(QStringLiteral("noPrinter"))->text();
            printEnabled = dialog.findChild<QPushButton*>(QStringLiteral("print"))->isEnabled();
            QTest::keyClick(&dialog, Qt::Key_Return);  // nothing to print on
            if (dialog.isVisible()) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            }
        });
        QCOMPARE(PrintLabel(form), 0);
        QVERIFY2(says.contains(QStringLiteral("lpoptions -d NAME")), qPrintable(says));
        QVERIFY(!printEnabled);
        QVERIFY(paints.withSetUpPrompt > 0);
        QVERIFY(suite_.messages.told.isEmpty());
        QVERIFY(AllLinesShown(form));
    }

    // Where the printer is, as the dialog shows it: the location the queue was given, or else
    // its address, which holds no user name or password, neither its own nor that of an
    // address another backend wraps; no text of the dialog shows one.
    void thePrintersPlaceIsShownWithoutItsPassword_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("location");  // "" for none given
        QTest::addColumn<QString>("shown");
        QTest::newRow("its own") << QStringLiteral("ipp://joe:s3cret@127.0.0.1:9/printers/x")
                                 << QString() << QStringLiteral("ipp://127.0.0.1:9/printers/x");
        QTest::newRow("wrapped by another backend")
            << QStringLiteral("beh:/1/3/5/ipp://joe:s3cret@127.0.0.1:9/printers/x") << QString()
            << QStringLiteral("beh:/1/3/5/ipp://127.0.0.1:9/printers/x");
        QTest::newRow("a location given: it, not the address")
            << QStringLiteral("ipp://joe:s3cret@127.0.0.1:9/printers/x")
            << QStringLiteral("Room 12 <by the window>")
            << QStringLiteral("Room 12 <by the window>");
        QTest::newRow("a blank location: the address")
            << QStringLiteral("ipp://joe:s3cret@127.0.0.1:9/printers/x") << QStringLiteral("   ")
            << QStringLiteral("ipp://127.0.0.1:9/printers/x");
    }

    void thePrintersPlaceIsShownWithoutItsPassword() {
        QFETCH(QString, device);
        QFETCH(QString, location);
        QFETCH(QString, shown);
        QVERIFY(suite_.cups.AddQueue(QStringLiteral("Secret"), device));
        if (!location.isEmpty()) {
            QVERIFY(!suite_.cups
                         .RunTool(QStringLiteral("lpadmin"),
                                  {QStringLiteral("-p"), QStringLiteral("Secret"),
                                   QStringLiteral("-L"), location})
                         .isNull());
        }
        QVERIFY(suite_.cups.SetDefault(QStringLiteral("Secret")));
        MainWindow& form = *suite_.window->form;
        form.Line(0).SetText(QStringLiteral("x"));
        QString place;
        QStringList texts;
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(1, false, [&place, &texts] {
            place = ShownInPrintDialog("printerLocation");
            for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>()) {
                texts << label->text() << label->toolTip();
            }
        });
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(place, shown);
        QVERIFY2(!texts.join(QLatin1Char('\n')).contains(QStringLiteral("s3cret")),
                 qPrintable(texts.join(QLatin1Char('\n'))));
        QVERIFY(suite_.cups.DeleteQueue(QStringLiteral("Secret")));
    }

    // A printer whose name ends in a right-to-left override mirrors none of the words after it:
    // the set-up dialog's title, the Print dialog and the message (in its own words and in the
    // scheduler's, which quote the name) show the override written out.
    void aPrinterNamesOverrideIsShownInert() {
        const QString name = QStringLiteral("Lbl") + QChar(0x202E);
        QVERIFY(suite_.cups.AddQueue(name));
        const auto drop = qScopeGuard([this, &name] { suite_.cups.DeleteQueue(name); });
        QVERIFY(suite_.cups.SetDefault(name));
        QVERIFY(!suite_.cups.RunTool(QStringLiteral("cupsreject"), {name}).isNull());
        MainWindow& form = *suite_.window->form;
        form.Line(0).SetText(QStringLiteral("mirrored"));
        QString title;
        suite_.answers->WhenOpen<PrinterSetupDialog>([&title](PrinterSetupDialog& dialog) {
            title = dialog.windowTitle();
            DialogAnswers::AnswerForLabels(dialog);
        });
        QString printer;
        suite_.answers->AnswerPrintDialog(
            1, true, [&printer] { printer = ShownInPrintDialog("printerName"); });
        QCOMPARE(PrintLabel(form), 0);
        const QString shown = QStringLiteral("Lbl\\u202e");
        QCOMPARE(title, shown + QStringLiteral(" on file:///dev/null"));
        QCOMPARE(printer, shown);
        QCOMPARE(suite_.messages.told.size(), 1);
        const QString told = suite_.messages.told.at(0).text;
        QVERIFY2(told.startsWith(QStringLiteral("The label did not reach the printer ") + shown +
                                 QLatin1Char('.')),
                 qPrintable(told));
        QVERIFY2(told.contains(QLatin1Char('"') + shown + QLatin1Char('"')), qPrintable(told));
        QVERIFY2(!told.contains(QChar(0x202E)), qPrintable(told));
    }

    // The job asks the scheduler for the orientation the set-up chose, as the scheduler reads
    // it back.
    void theJobAsksForTheOrientationSetUp_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("requested");
        QTest::newRow("portrait") << QStringLiteral("portrait") << QStringLiteral("portrait");
        QTest::newRow("landscape") << QStringLiteral("landscape") << QStringLiteral("landscape");
    }

    void theJobAsksForTheOrientationSetUp() {
        QFETCH(QString, button);
        QFETCH(QString, requested);
        MainWindow& form = *suite_.window->form;
        form.Line(0).SetText(QStringLiteral("turned"));
        const qsizetype known = suite_.cups.Jobs().size();
        // The label's size as the prompt asks, then the orientation under test.
        suite_.answers->WhenOpen<PrinterSetupDialog>([button](PrinterSetupDialog& dialog) {
            auto* paper = DialogAnswers::Find<QComboBox>(dialog, "paperSize");
            paper->setCurrentIndex(paper->findText(PrinterSetupDialog::UserDefinedSizeText()));
            DialogAnswers::Find<QRadioButton>(dialog, "unitInch")->click();
            for (const char* field : {"width", "length"}) {
                auto* box = DialogAnswers::Find<QSpinBox>(dialog, field);
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, QStringLiteral("300"));
            }
            DialogAnswers::Find<QRadioButton>(dialog, button.toLatin1().constData())->click();
            QTest::mouseClick(DialogAnswers::Find<QDialogButtonBox>(dialog, "buttons")
                                  ->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        suite_.answers->AnswerPrintDialog(1, true);
        QCOMPARE(PrintLabel(form), 1);
        const auto jobs = suite_.cups.Jobs().mid(known);
        QCOMPARE(jobs.size(), 1);
        const QString asked = jobs.at(0).value(QStringLiteral("orientation-requested"));
        const QString number =
            requested == QStringLiteral("portrait") ? QStringLiteral("3") : QStringLiteral("4");
        QVERIFY2(asked == requested || asked == number, qPrintable(asked));
    }

private:
    SchedulerFixture suite_;
};

QTEST_MAIN(PrintThroughCupsTest)
#include "test_PrintThroughCups.moc"
