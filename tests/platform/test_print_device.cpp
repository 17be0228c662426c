#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/print/PrinterDevice.h"
#include "printing/PrintLabel.h"
#include "support/MainWindowFixture.h"
#include "support/PrintingDoubles.h"
#include "support/TestEnvironment.h"

using namespace tabrino;
using namespace tabrino::test;

namespace {

// A word of a PDF page as poppler reads it, in points from the page's top-left corner.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::vector<Word> Words(const QString& pdf) {
    const QString html =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" )re"
                       R"re(yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (const auto& m : word.globalMatch(html)) {
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

const Word* Find(const std::vector<Word>& words, const QString& text) {
    for (const Word& w : words) {
        if (w.text == text) {
            return &w;
        }
    }
    return nullptr;
}

QString Info(const QString& pdf, const QString& field) {
    for (const QString& line : Run(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'))) {
        if (line.startsWith(field + QLatin1Char(':'))) {
            return line.mid(field.size() + 1).trimmed();
        }
    }
    return QString();
}

QStringList FontNames(const QString& pdf) {
    QStringList names;
    const QStringList lines = Run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {  // past the heading and its rule
        const QString name = lines.at(i).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty()) {
            names << name;
        }
    }
    return names;
}

// The label paper: 300 by 300 hundredths of an inch.
PageSetup LabelPaper() {
    return {
        QPageSize(QSizeF(3, 3), QPageSize::Inch, QStringLiteral("Label"), QPageSize::ExactMatch),
        QPageLayout::Portrait};
}

// A main window printing into PDF files in a temporary folder.
struct PdfFixture {
    PdfFixture()
        : imports(log),
          dialog(log),
          printers([this](int job) { return FileOf(job); }, LabelPaper()),
          window(Outside()) {}

    Services Outside() {
        Services outside;
        outside.imports = &imports;
        outside.printDialog = &dialog;
        outside.printers = &printers;
        return outside;
    }
    QString FileOf(int job) const { return dir.filePath(QStringLiteral("job%1.pdf").arg(job)); }
    Form1& form() { return *window.form; }

    QTemporaryDir dir;
    Log log;
    ScriptedImports imports;
    ScriptedPrintDialog dialog;
    PdfFilePrinterDevices printers;
    MainWindowFixture window;
};

}  // namespace

class PrintDeviceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Qt asks the print scheduler for its printers whenever a QPrinter is made; here it finds
        // a scheduler socket that nothing listens on and a private home, never the machine's own
        // printers.
        QVERIFY(home_.isValid());
        test::IsolateFromMachinePrinters(home_.path());
        for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                TABRINO_SKIP_OR_FAIL(
                    QStringLiteral("%1 (poppler-utils) is not installed").arg(QLatin1String(tool)));
            }
        }
    }

    void eachCopyIsOneLabelSizedPageWithTheLinesInOrderFromTheTop() {
        PdfFixture f;
        for (int i = 0; i < kLineCount; ++i) {
            f.form().Line(i).SetText(QStringLiteral("Line%1").arg(i + 1));
        }
        f.dialog.copies = 3;
        QCOMPARE(PrintLabel(f.form()), 3);
        QCOMPARE(f.printers.JobsOpened(), 3);
        for (int job = 0; job < 3; ++job) {
            const QString pdf = f.FileOf(job);
            QCOMPARE(Info(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
            QVERIFY(
                Info(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("216 x 216 pts")));
            const auto words = Words(pdf);
            QCOMPARE(words.size(), size_t(kLineCount));
            for (int i = 0; i < kLineCount; ++i) {
                QCOMPARE(words[i].text, QStringLiteral("Line%1").arg(i + 1));
                QCOMPARE(words[i].xMin, words[0].xMin);  // each at the left edge
                if (i > 0) {
                    QVERIFY(words[i].yMin > words[i - 1].yMin);
                }
            }
            // The first line stands at the top of the printable area.
            QVERIFY(words[0].yMin < 216.0 / 2);
        }
    }

    void aLineOnlyOnLineEightLandsBelowSevenEmptyLines() {
        const double height12 = LineHeightAt(12);
        const double height16 = LineHeightAt(16);
        QVERIFY(height12 > 10 && height16 > height12);
        const auto full = PrintedAt({12, 12, 12, 12, 12, 12, 12, 12}, false);
        QCOMPARE(full.size(), size_t(kLineCount));

        // Seven empty lines of the same font: "L8" stands where it stands on a full label.
        const auto same = PrintedAt({12, 12, 12, 12, 12, 12, 12, 12}, true);
        QCOMPARE(same.size(), size_t(1));
        QVERIFY(qAbs(same[0].yMin - full[7].yMin) < 0.5);

        // Each empty line takes the height of its own font.
        const auto larger = PrintedAt({16, 16, 16, 16, 16, 16, 16, 12}, true);
        QCOMPARE(larger.size(), size_t(1));
        QVERIFY(qAbs(larger[0].yMin - (same[0].yMin + 7 * (height16 - height12))) < 0.5);
    }

    void aBoldLinePrintsInABoldFace() {
        PdfFixture f;
        f.form().Line(0).SetText(QStringLiteral("Heavy"));
        f.form().Line(0).SetBold(true);
        f.form().Line(1).SetText(QStringLiteral("Plain"));
        QCOMPARE(PrintLabel(f.form()), 1);
        const QStringList fonts = FontNames(f.FileOf(0));
        QCOMPARE(fonts.size(), 2);
        QCOMPARE(fonts.filter(QStringLiteral("Bold")).size(), 1);
    }

    void aLongLineIsNeitherWrappedNorShortened() {
        PdfFixture f;
        QString words;
        for (int i = 0; i < 12; ++i) {
            words += QStringLiteral("word%1 ").arg(i);
        }
        f.form().Line(0).SetText(words.trimmed());
        f.form().Line(1).SetText(QStringLiteral("next"));
        QCOMPARE(PrintLabel(f.form()), 1);
        const auto printed = Words(f.FileOf(0));
        const Word* first = Find(printed, QStringLiteral("word0"));
        const Word* second = Find(printed, QStringLiteral("word1"));
        const Word* next = Find(printed, QStringLiteral("next"));
        QVERIFY(first && second && next);
        // All on one line; the next label line follows straight below it.
        QCOMPARE(second->yMin, first->yMin);
        for (const Word& w : printed) {
            if (w.text.startsWith(QStringLiteral("word"))) {
                QCOMPARE(w.yMin, first->yMin);
            }
        }
        QVERIFY(next->yMin > first->yMin);
        QVERIFY(next->yMin < first->yMin + 2 * (first->yMax - first->yMin));
    }

    void endingThePageAddsNoBlankPage() {
        QTemporaryDir dir;
        PdfFilePrinterDevices printers(
            [&](int job) { return dir.filePath(QStringLiteral("%1.pdf").arg(job)); });
        auto one = printers.OpenDefault();
        QVERIFY(one);
        QVERIFY(one->PrintLine(QStringLiteral("only")));
        QVERIFY(one->EndPage());
        QVERIFY(one->EndDocument());
        QCOMPARE(Info(dir.filePath(QStringLiteral("0.pdf")), QStringLiteral("Pages")),
                 QStringLiteral("1"));
        // The ended job takes nothing more.
        QVERIFY(!one->PrintLine(QStringLiteral("late")));
        QVERIFY(!one->EndDocument());

        // Printing after the end of a page starts the next one, at the top again.
        auto two = printers.OpenDefault();
        QVERIFY(two->PrintLine(QStringLiteral("first")) && two->EndPage());
        QVERIFY(two->PrintLine(QStringLiteral("second")) && two->EndPage());
        QVERIFY(two->EndDocument());
        QCOMPARE(Info(dir.filePath(QStringLiteral("1.pdf")), QStringLiteral("Pages")),
                 QStringLiteral("2"));
    }

    void aJobThatCannotBeginIsNotHandedOut() {
        PdfFilePrinterDevices printers(
            [](int) { return QStringLiteral("/nonexistent-folder/cannot/be/made.pdf"); });
        QVERIFY(printers.OpenDefault() == nullptr);
    }

    void noQueueGivesNoJob() {
        // With the scheduler out of reach there is no default queue, and no named one either.
        QtPrinterDevices unnamed([] { return QString(); }, {});
        QVERIFY(unnamed.OpenDefault() == nullptr);
        QtPrinterDevices gone([] { return QStringLiteral("NoSuchQueue"); }, {});
        QVERIFY(gone.OpenDefault() == nullptr);
    }

private:
    // The words printed for a label whose lines have the given sizes, holding "L1" to "L8", or
    // with `onlyLast` only "L8".
    static std::vector<Word> PrintedAt(const std::array<float, kLineCount>& sizes, bool onlyLast) {
        PdfFixture f;
        for (int i = 0; i < kLineCount; ++i) {
            f.form().Line(i).SetFontSize(sizes.at(i));
            if (!onlyLast || i == kLineCount - 1) {
                f.form().Line(i).SetText(QStringLiteral("L%1").arg(i + 1));
            }
        }
        if (PrintLabel(f.form()) != 1) {
            return {};
        }
        return Words(f.FileOf(0));
    }

    // The distance between two printed lines of one size.
    static double LineHeightAt(float size) {
        const auto words = PrintedAt({size, size, size, size, size, size, size, size}, false);
        return words.size() < 2 ? 0 : words[1].yMin - words[0].yMin;
    }

    QTemporaryDir home_;
};

QTEST_MAIN(PrintDeviceTest)
#include "test_print_device.moc"
