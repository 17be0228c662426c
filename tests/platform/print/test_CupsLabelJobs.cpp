/*
 * Checks label printing end to end by producing PDF documents and reading them back with the
 * poppler command-line tools. Some tests fill in the lines of a main window and call PrintLabel,
 * with a printer double that saves each copy as a numbered file in a temporary folder; others pass
 * a page straight to RenderLabelPdf and save the result. Helpers then turn the tools' output into
 * word positions, document fields and font names, in points from the top-left corner. The last
 * tests use the CUPS classes themselves, against a scheduler that does not answer or a fake one.
 * Isolation from the machine's printers is set up once, before the first test.
 */
#include <cups/cups.h>
#include <malloc.h>
#include <string.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/print/CupsDriverDescription.h"
#include "platform/print/CupsLabelJobs.h"
#include "platform/print/LabelRenderer.h"
#include "platform/print/PageSetups.h"
#include "printing/PrintLabel.h"
#include "support/FakeIppServer.h"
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

// Gives the program's standard output, or a null string if it did not start, ran past 30 seconds
// or returned a nonzero code. The parsers below turn that into an empty result, so a tool that
// failed shows up as a missing word or field in the test that asked.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Has pdftotext write its bounding-box markup to standard output and picks out each word element
// in the order the tool lists them. The text is taken as it stands in the markup, without undoing
// escapes, so test labels should keep to plain letters and digits.
std::vector<Word> Words(const QString& pdf) {
    const QString html =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" )re"
                       R"re(yMax="([-\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (const auto& m : word.globalMatch(html)) {
        // The text is the last group in the pattern but the first field of Word, hence 5 before 1
        // to 4.
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

// Returns the first word with exactly this text, or null. The pointer goes into the given vector,
// so the vector must be a named one that outlives it, not a temporary.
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
        // The colon is part of the match so that one field name cannot match a longer one: "Page"
        // would not find "Pages:".
        if (line.startsWith(field + QLatin1Char(':'))) {
            // Drops the name and its colon, then the padding that aligns the values: "Pages:   1"
            // becomes "1".
            return line.mid(field.size() + 1).trimmed();
        }
    }
    return QString();
}

QStringList FontNames(const QString& pdf) {
    QStringList names;
    const QStringList lines = Run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'));
    for (qsizetype i = 2; i < lines.size(); ++i) {  // past the heading and its rule
        // Empty sections are skipped because the columns are padded with runs of spaces; the first
        // one left is the font's name.
        const QString name = lines.at(i).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty()) {
            names << name;
        }
    }
    return names;
}

PrintedLine Text(const QString& text, const QString& face = QStringLiteral("DejaVu Sans"),
                 float size = 10) {
    PrintedLine line;
    line.text = text;
    line.face = face;
    line.size = size;
    return line;
}

// The label paper: 300 by 300 hundredths of an inch, with no margins unless given.
PrintTarget LabelTarget(QMarginsF margins = {},
                        QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    // Stands for a printer that was found, with paper of 3 by 3 inches, which is 216 by 216 points
    // in the finished PDF. The margins are in points as well, as the margin test measures them.
    PrintTarget target;
    target.found = Answer::Found;
    target.queue = QStringLiteral("Labels");
    // ExactMatch keeps Qt from replacing the size by a standard one that is nearly the same.
    target.pageSize =
        QPageSize(QSizeF(3, 3), QPageSize::Inch, QStringLiteral("Label"), QPageSize::ExactMatch);
    target.orientation = orientation;
    target.margins = margins;
    return target;
}

// A printer that writes each copy's document into a PDF file, rendered as the real one renders.
class PdfFilePrinter : public LabelPrinter {
public:
    // fileOf turns the running number of a copy, counted from 0, into the path to write it to.
    PdfFilePrinter(std::function<QString(int)> fileOf, PrintTarget target)
        : fileOf_(std::move(fileOf)), target_(std::move(target)) {}

    std::unique_ptr<LabelJobs> Open() override;
    // Both counters belong to the printer and not to the jobs object, so they run on if it is
    // opened again, and a test can read them after the print is over.
    int copiesWritten = 0;
    int renders = 0;

private:
    friend class PdfFileJobs;
    std::function<QString(int)> fileOf_;
    PrintTarget target_;
};

// One print on a PdfFilePrinter. Render makes the document once and keeps it, and each SendCopy
// writes those same bytes to the next file, so Render has to come first. It holds the printer by
// reference, so the printer must outlive it.
class PdfFileJobs : public LabelJobs {
public:
    explicit PdfFileJobs(PdfFilePrinter& printer) : printer_(printer) {}
    const PrintTarget& Target() const override { return printer_.target_; }
    void TakePaperSetUp() override {}
    bool Render(const LabelPage& page) override {
        ++printer_.renders;
        pdf_ = RenderLabelPdf(printer_.target_, page);
        return !pdf_.isEmpty();
    }
    CopySent SendCopy(int /*copy*/, int /*copies*/) override {
        // The number moves on even if the file cannot be opened, so copiesWritten counts attempts.
        // A short write is reported as a copy not printed.
        QFile file(printer_.fileOf_(printer_.copiesWritten++));
        return file.open(QIODevice::WriteOnly) && file.write(pdf_) == pdf_.size()
                   ? CopySent::Printed
                   : CopySent::NotPrinted;
    }
    QString Failure() const override { return {}; }

private:
    PdfFilePrinter& printer_;
    QByteArray pdf_;
};

std::unique_ptr<LabelJobs> PdfFilePrinter::Open() {
    return std::make_unique<PdfFileJobs>(*this);
}

// A main window printing into PDF files in a temporary folder.
struct PdfFixture {
    // The printer's callback captures this and reads dir only when a copy is written, so the
    // fixture must stay where it was built.
    explicit PdfFixture(PrintTarget target = LabelTarget())
        : imports(log, kLabelPrinterDevice),
          dialog(log),
          printers([this](int job) { return FileOf(job); }, std::move(target)),
          window([this](TestServices& with) { with.With(imports).With(dialog).With(printers); }) {}

    QString FileOf(int job) const { return dir.filePath(QStringLiteral("job%1.pdf").arg(job)); }
    MainWindow& form() { return *window.form; }

    // The order of these members matters. The log comes before the doubles that are built on it,
    // and the window comes last, so that it is built after the doubles handed to it and destroyed
    // before them.
    QTemporaryDir dir;
    Log log;
    ImportsDouble imports;
    ScriptedPrintDialog dialog;
    PdfFilePrinter printers;
    MainWindowFixture window;
};

// Returns the file's path, or a null string if it could not be opened or written in full. The file
// is closed on return, so the data is on disk before a poppler tool opens it.
QString WriteTemporary(QTemporaryDir& dir, const QString& name, const QByteArray& data) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        return {};
    }
    return file.fileName();
}

}  // namespace

class PrintDeviceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The scheduler named is a socket that nothing listens on, with a private home: the
        // machine's own printers are never asked.
        QVERIFY(home_.isValid());
        // Has to run before any test opens a CUPS connection; noSchedulerGivesNoPrinterAndNoCopy
        // relies on it.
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
        QCOMPARE(f.printers.copiesWritten, 3);
        // Three copies come from a single rendering; only sending is repeated.
        QCOMPARE(f.printers.renders, 1);
        for (int job = 0; job < 3; ++job) {
            const QString pdf = f.FileOf(job);
            QCOMPARE(Info(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
            // 3 inches at 72 points each make 216. Only the start is compared, since the tool may
            // add to the line.
            QVERIFY(
                Info(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("216 x 216 pts")));
            const auto words = Words(pdf);
            // Each line's text has no space, so one line gives exactly one word and words[i]
            // belongs to line i.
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
        // LineHeightAt gives 0 when a print failed, so this stops the test before the heights are
        // used below.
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
        // "L8" keeps size 12 in both prints, so only the seven empty lines above can move it. With
        // line heights of 14 and 19 points, for example, it would stand 7 * 5 = 35 points lower.
        QVERIFY(qAbs(larger[0].yMin - (same[0].yMin + 7 * (height16 - height12))) < 0.5);
    }

    void aBoldLinePrintsInABoldFace() {
        PdfFixture f;
        f.form().Line(0).SetText(QStringLiteral("Heavy"));
        f.form().Line(0).SetBold(true);
        f.form().Line(1).SetText(QStringLiteral("Plain"));
        QCOMPARE(PrintLabel(f.form()), 1);
        const QStringList fonts = FontNames(f.FileOf(0));
        // The regular and the bold face are listed as separate fonts, so two lines give two names,
        // of which just one holds "Bold".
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
        // The pointers are dereferenced below; QVERIFY leaves the test here if one is null.
        QVERIFY(first && second && next);
        // All on one line; the next label line follows straight below it.
        QCOMPARE(second->yMin, first->yMin);
        for (const Word& w : printed) {
            if (w.text.startsWith(QStringLiteral("word"))) {
                QCOMPARE(w.yMin, first->yMin);
            }
        }
        QVERIFY(next->yMin > first->yMin);
        // Less than two word heights down leaves no room for a wrapped second row: if the first
        // word's box is 12 points high, "next" must start less than 24 points below its top.
        QVERIFY(next->yMin < first->yMin + 2 * (first->yMax - first->yMin));
    }

    void theLinesStartInsideThePrintersMargins_data() {
        QTest::addColumn<QMarginsF>("margins");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<QString>("pageSize");
        // QMarginsF takes left, top, right, bottom.
        QTest::addRow("portrait, 18 pt left, 36 pt top")
            << QMarginsF(18, 36, 9, 9) << QPageLayout::Portrait << QStringLiteral("216 x 216");
        QTest::addRow("landscape, the same margins as the page lies")
            << QMarginsF(9, 27, 4.5, 4.5) << QPageLayout::Landscape << QStringLiteral("216 x 216");
    }
    void theLinesStartInsideThePrintersMargins() {
        QFETCH(QMarginsF, margins);
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(QString, pageSize);
        // The same line is rendered with and without margins. The font's own offset within its
        // line is in both and cancels out, so the difference is the margin alone.
        const LabelPage page{Text(QStringLiteral("Top"), QStringLiteral("DejaVu Sans"), 12)};
        QTemporaryDir dir;
        const QString bare = WriteTemporary(dir, QStringLiteral("bare.pdf"),
                                            RenderLabelPdf(LabelTarget({}, orientation), page));
        const QString inside =
            WriteTemporary(dir, QStringLiteral("inside.pdf"),
                           RenderLabelPdf(LabelTarget(margins, orientation), page));
        QVERIFY(!bare.isEmpty() && !inside.isEmpty());
        QVERIFY(Info(inside, QStringLiteral("Page size")).startsWith(pageSize));
        QCOMPARE(Info(inside, QStringLiteral("Pages")), QStringLiteral("1"));
        const auto without = Words(bare);
        const auto with = Words(inside);
        QCOMPARE(with.size(), size_t(1));
        QCOMPARE(without.size(), size_t(1));
        // Moved by the margins exactly, from the top-left corner of the paper.
        QVERIFY(qAbs(with[0].xMin - without[0].xMin - margins.left()) < 0.1);
        QVERIFY(qAbs(with[0].yMin - without[0].yMin - margins.top()) < 0.1);
        QVERIFY(without[0].yMin < 3);
    }

    void aLandscapePageLiesOnItsSide() {
        PrintTarget target = LabelTarget();
        target.pageSize =
            QPageSize(QSizeF(3, 2), QPageSize::Inch, QString(), QPageSize::ExactMatch);
        target.orientation = QPageLayout::Landscape;
        QTemporaryDir dir;
        const QString pdf = WriteTemporary(dir, QStringLiteral("wide.pdf"),
                                           RenderLabelPdf(target, {Text(QStringLiteral("wide"))}));
        // Landscape swaps the sides of the 3 by 2 inch paper: 2 by 3 inches is 144 by 216 points.
        QVERIFY(Info(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("144 x 216")));
    }

    void theDocumentHasOnePageAndRealText() {
        QTemporaryDir dir;
        LabelPage page;
        for (int i = 0; i < kLineCount; ++i) {
            // The fourth line is left empty, so the page should hold one word fewer than it has
            // lines.
            page.append(Text(i == 3 ? QString() : QStringLiteral("L%1").arg(i + 1),
                             QStringLiteral("DejaVu Serif")));
        }
        const QString pdf =
            WriteTemporary(dir, QStringLiteral("one.pdf"), RenderLabelPdf(LabelTarget(), page));
        QCOMPARE(Info(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
        QCOMPARE(Info(pdf, QStringLiteral("Title")), QStringLiteral("Tabrino label"));
        QCOMPARE(Words(pdf).size(), size_t(kLineCount - 1));
        // Embedded, and only the glyphs used: the whole document is a small part of the face.
        const QString fonts = Run(QStringLiteral("pdffonts"), {pdf});
        // The name is searched for and not compared, because the name of a subset font carries a
        // prefix.
        QVERIFY2(fonts.contains(QStringLiteral("DejaVuSerif")) &&
                     fonts.contains(QStringLiteral(" yes ")),
                 qPrintable(fonts));
        const QString face =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QStringLiteral("fonts/truetype/dejavu/DejaVuSerif.ttf"));
        // The size is compared only where the face is installed under this path; the document must
        // then be less than a tenth of it.
        if (!face.isEmpty()) {
            QVERIFY(QFileInfo(pdf).size() * 10 < QFileInfo(face).size());
        }
    }

    void aTargetWithoutPaperGivesNoDocument() {
        PrintTarget target = LabelTarget();
        // A default-made QPageSize is not valid, which is how a target without paper looks to the
        // renderer.
        target.pageSize = QPageSize();
        QVERIFY(RenderLabelPdf(target, {Text(QStringLiteral("x"))}).isEmpty());
    }

    void noSchedulerGivesNoPrinterAndNoCopy() {
        // The scheduler named is a socket nothing listens on.
        PageSetups setups;
        PrinterDescriptions descriptions;
        ScriptedPasswords passwords;
        CupsLabelPrinter printer(setups, descriptions, passwords);
        const auto jobs = printer.Open();
        // NoAnswer is told apart from a scheduler that answers. Rendering and sending then fail
        // without a crash, and Failure has a text to show.
        QCOMPARE(jobs->Target().found, Answer::NoAnswer);
        QVERIFY(!jobs->Render({Text(QStringLiteral("x"))}));
        QCOMPARE(jobs->SendCopy(1, 1), CopySent::NotPrinted);
        QVERIFY(!jobs->Failure().isEmpty());
    }

    // What libcups keeps of a password on a connection (the authorisation string, the
    // Authorization field of the last request, that request's headers in its write buffer) is
    // gone once the connection's credentials are wiped, as they are before it closes.
    void wipedCredentialsLeaveNoCopyInTheConnection() {
        FakeIppServer server;
        QVERIFY(server.Start({}));
        // Changes the server for this whole thread. Tests run in the order they are declared, so
        // the test that needs a silent scheduler must stay above this one.
        cupsSetServer(server.Address().toUtf8().constData());
        const CupsConnection http = ConnectToScheduler();
        QVERIFY(http);
        const QByteArray secret = QByteArrayLiteral("dGFicmlubzpsYWJlbC1QYXNz");  // base64
        httpSetAuthString(http.get(), "Basic", secret.constData());
        {
            const RequestDeadline deadline(http.get());
            const IppMessage request(ippNewRequest(IPP_OP_CUPS_GET_DEFAULT));
            // The request has to go out, because sending it is what puts the authorisation into
            // the connection's request fields and write buffer.
            QVERIFY(Exchange(http.get(), request.get(), "/").Accepted());
        }
        // Counts the secret within the heap block of the connection itself. The structure is
        // opaque, so its extent comes from the allocator. Memory that the connection merely points
        // to is not searched, which is why the string and the header field are also asked for
        // through libcups below.
        const auto copies = [&http, &secret] {
            int found = 0;
            const char* at = reinterpret_cast<const char*>(http.get());
            const char* end = at + malloc_usable_size(http.get());
            while ((at = static_cast<const char*>(
                        memmem(at, static_cast<std::size_t>(end - at), secret.constData(),
                               static_cast<std::size_t>(secret.size())))) != nullptr) {
                ++found;
                // Going on behind the match keeps the loop from finding the same copy again.
                at += secret.size();
            }
            return found;
        };
        // Without a copy found here, the zero after wiping would prove nothing.
        QVERIFY(copies() >= 1);  // the look finds them where they are

        WipeCredentials(http.get());
        QCOMPARE(copies(), 0);
        // Passes for a null pointer as well as for an empty string, since QByteArray compares the
        // two as equal.
        QCOMPARE(QByteArray(httpGetAuthString(http.get())), QByteArray());
        QVERIFY(!QByteArray(httpGetField(http.get(), HTTP_FIELD_AUTHORIZATION)).contains(secret));
        server.Stop();
    }

    void jobTitlesNameTheCopy() {
        // A single copy gets no number in its title.
        QCOMPARE(LabelJobTitle(1, 1), QStringLiteral("Tabrino label"));
        QCOMPARE(LabelJobTitle(2, 5), QStringLiteral("Tabrino label, copy 2 of 5"));
    }

private:
    // The words printed for a label whose lines have the given sizes, holding "L1" to "L8", or
    // with `onlyLast` only "L8".
    static std::vector<Word> PrintedAt(const std::array<float, kLineCount>& sizes, bool onlyLast) {
        // Each call prints from a new window into a new folder. The folder goes with the fixture,
        // so the words are read before returning. An empty result means that PrintLabel did not
        // report exactly one copy.
        PdfFixture f;
        for (int i = 0; i < kLineCount; ++i) {
            // The size is set on lines without text too, since they take up height as well.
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
        // Both words have the same size, so their offsets within the line cancel out and the full
        // line spacing remains. Gives 0 if fewer than two words were printed.
        return words.size() < 2 ? 0 : words[1].yMin - words[0].yMin;
    }

    // A member and not a local of initTestCase, so that the private home exists until the last
    // test is over.
    QTemporaryDir home_;
};

// The moc file is included after this because the Q_OBJECT class is declared in a source file and
// not in a header.
QTEST_MAIN(PrintDeviceTest)
#include "test_CupsLabelJobs.moc"
