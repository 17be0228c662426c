// Printing: the wall time to hand N copies of a full eight-line label to a private print
// scheduler, through Print Label with the program's own printer, against a bare loop that paints
// eight lines a page onto a QPrinter for the same queue. Prints Markdown table rows.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/RealServices.h"
#include "app/WindowSet.h"
#include "mainwindow/Form1.h"
#include "platform/CommonDialog.h"
#include "platform/SystemImports.h"
#include "platform/print/PageSetups.h"
#include "printing/PrintLabel.h"
#include "support/CupsScheduler.h"

namespace {

using namespace tabrino;

PageSetup LabelPaper() {
    return {
        QPageSize(QSizeF(3, 3), QPageSize::Inch, QStringLiteral("Label"), QPageSize::ExactMatch),
        QPageLayout::Portrait};
}

// The real profile and driver load; the set-up dialog answered at once with the label paper,
// as the user would set it.
class LabelSetUp : public SystemImports {
public:
    LabelSetUp(SystemImports& real, PageSetups& setups) : real_(real), setups_(setups) {}
    int GetProfileString(const QString& s, const QString& k, const QString& d, QByteArray& b,
                         int n) override {
        return real_.GetProfileString(s, k, d, b, n);
    }
    int LoadLibrary(const QString& file) override { return real_.LoadLibrary(file); }
    void FreeLibrary(int module) override { real_.FreeLibrary(module); }
    int agDeviceMode(QWidget*, int, const QString&, const QString&) override {
        setups_.Keep(test::CupsScheduler::Queue(), LabelPaper());
        return 1;
    }
    QString agGetStringFromLPSTR(const QByteArray& buffer) override {
        return real_.agGetStringFromLPSTR(buffer);
    }

private:
    SystemImports& real_;
    PageSetups& setups_;
};

class Copies : public PrintDialog {
public:
    bool Run(QWidget*, int, const PrintTarget&, const LabelPage&, int& copies) override {
        copies = count;
        return true;
    }
    int count = 1;
};

const char* const kLines[kLineCount] = {"Tabrino 1.0",
                                        "Installation Disk 1 of 2",
                                        "",
                                        "Programs",
                                        "and Fonts",
                                        "Label printer",
                                        "3 1/2 inch",
                                        "December 2026"};

double TabrinoMs(Form1& form, Copies& dialog, int copies) {
    dialog.count = copies;
    QElapsedTimer timer;
    timer.start();
    const int printed = PrintLabel(form);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return printed == copies ? ms : -1;
}

double FloorMs(int copies) {
    QElapsedTimer timer;
    timer.start();
    for (int copy = 0; copy < copies; ++copy) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(test::CupsScheduler::Queue());
        printer.setPageSize(LabelPaper().pageSize);
        QPainter painter;
        if (!painter.begin(&printer)) {
            return -1;
        }
        int y = 0;
        for (const char* line : kLines) {
            painter.setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
            const QFontMetrics metrics = painter.fontMetrics();
            painter.drawText(0, y + metrics.ascent(), QString::fromLatin1(line));
            y += metrics.height();
        }
        painter.end();
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    test::CupsScheduler cups;  // before the first CUPS call of the process
    QApplication application(argc, argv);
    if (!cups.Start()) {
        std::fprintf(stderr, "print bench: %s\n", qPrintable(cups.Error()));
        return 1;
    }
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    RealServices real;
    Services services = real.Get();
    LabelSetUp setUp(*services.imports, *services.pageSetups);
    Copies copies;
    services.imports = &setUp;
    services.printDialog = &copies;
    Form1 form(services);
    form.Open();
    for (int i = 0; i < kLineCount; ++i) {
        form.Line(i).SetText(QString::fromLatin1(kLines[i]));
        form.Line(i).SetFontSize(8 + 2 * static_cast<float>(i));
        form.Line(i).SetBold(i % 2 == 0);
    }

    for (int count : {1, 10, 100}) {
        std::vector<double> ours, floor;
        const int times = count == 100 ? std::min(runs, 3) : runs;
        for (int run = 0; run < times; ++run) {
            ours.push_back(TabrinoMs(form, copies, count));
            floor.push_back(FloorMs(count));
        }
        const double a = Median(ours) / count;
        const double b = Median(floor) / count;
        std::printf("| print %d %s, per copy (%d runs) | %.2f ms | %.2f ms | %.2f |\n", count,
                    count == 1 ? "copy" : "copies", times, a, b, b > 0 ? a / b : 0.0);
    }
    return 0;
}
