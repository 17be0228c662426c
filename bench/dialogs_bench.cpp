// Dialog memory: the resident memory (VmRSS) a long session of printing leaves behind, measured
// as the printer set-up dialog and the Print dialog are each opened on the screen, painted and
// cancelled with Escape, cycle after cycle. RSS is taken after a warm-up (caches Qt fills once,
// the fonts, the style) and again after the measured cycles; what lies between is what each
// cycle keeps. Prints one Markdown table row.
// Usage: bench_dialogs [CYCLES [WARM_UP]]   (defaults 1000 and 50)
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <cstdio>
#include <memory>

#include "Probe.h"
#include "platform/print/LabelPrintDialog.h"
#include "platform/print/PrinterSetupDialog.h"
#include "support/PrintTargets.h"

namespace {

using namespace tabrino;

PrinterPapers SomeLabelPapers() {
    PrinterPapers papers;
    papers.sizes = {
        {QStringLiteral("na_letter_8.5x11in"),
         QStringLiteral("Letter"),
         QPageSize(QPageSize::Letter),
         {}},
        {QStringLiteral("iso_a4_210x297mm"), QStringLiteral("A4"), QPageSize(QPageSize::A4), {}},
    };
    papers.defaultIndex = 0;
    return papers;
}

// Shows the dialog as the program does (window-modal, over its owner), waits until it is on the
// screen and painted, cancels it with Escape as the user would, and takes it down.
bool OpenAndCancel(QDialog& dialog) {
    dialog.open();
    if (!QTest::qWaitForWindowExposed(&dialog, 10000)) {
        return false;
    }
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &dialog, Qt::Key_Escape);
    return QTest::qWaitFor([&] { return !dialog.isVisible(); }, 10000);
}

bool Cycle(QWidget& owner, const PrinterPapers& papers, const PrintTarget& target,
           const LabelPage& page) {
    bool shown = false;
    {
        PrinterSetupDialog setup(papers, QStringLiteral("labels"), QStringLiteral("ipp"),
                                 PrinterSetupDialog::DefaultSetup(papers), &owner);
        shown = OpenAndCancel(setup);
    }
    if (shown) {
        LabelPrintDialog print(target, page, kPrintNoSelection | kPrintNoPageNums, &owner);
        shown = OpenAndCancel(print);
    }
    // What the dialogs left for later (deferred deletes) is done before the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return shown;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tabrino::bench::CycleCounts counts;
    if (!tabrino::bench::ReadCycleCounts(argc, argv, "bench_dialogs", counts)) {
        return 2;
    }
    QWidget owner;
    owner.resize(640, 480);
    owner.show();
    if (!QTest::qWaitForWindowExposed(&owner, 10000)) {
        std::fprintf(stderr, "dialogs bench: the owner window never appeared\n");
        return 1;
    }
    const PrinterPapers papers = SomeLabelPapers();
    const PrintTarget target = test::LabelPrinterTarget();
    PrintedLine line;
    line.text = QStringLiteral("Backup 1 of 3");
    const LabelPage page{line};
    if (!PrintRssGrowth(counts, "set-up and Print dialogs opened and cancelled",
                        [&] { return Cycle(owner, papers, target, page); })) {
        std::fprintf(stderr, "dialogs bench: a dialog never appeared or never went\n");
        return 1;
    }
    return 0;
}
