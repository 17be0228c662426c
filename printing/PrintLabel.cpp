#include "printing/PrintLabel.h"

#include <QCoreApplication>
#include <memory>

#include "mainwindow/MainWindow.h"
#include "platform/LabelPrinting.h"
#include "platform/Messages.h"
#include "platform/form/FormCanvas.h"
#include "platform/form/Screen.h"
#include "printerconfig/ConfigurePrinter.h"
#include "printing/Prompts.h"

namespace tabrino {

namespace {

constexpr int kBlank = 32;

// The texts of this file under one context, through a tr() that lupdate can find.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PrintLabel)
};

bool IsPrintable(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > kBlank) {
            return true;
        }
    }
    return false;
}

// The eight lines as they go on paper, each in its own font and colour.
LabelPage PageOf(MainWindow& form) {
    LabelPage page;
    for (int i = 0; i < kLineCount; ++i) {
        const LabelLine& line = form.Line(i);
        page.append({.text = line.Text(),
                     .face = line.FontName(),
                     .size = line.FontSize(),
                     .bold = line.Bold(),
                     .italic = line.Italic(),
                     .underline = line.Underline(),
                     .colour = line.TextColour()});
    }
    return page;
}

// The set-up prompt around the printer's own set-up dialog; afterwards the printer counts as
// set up for labels, whatever the user chose there. The printer is found once, as the prompt
// shows, into `jobs`: its set-up and every later step of the print are for that printer.
PrinterSetup SetUpPrinterForLabels(MainWindow& form, std::unique_ptr<LabelJobs>& jobs) {
    form.ShowLines(Visibility::Hidden);
    ShowSetupPrompt(form);
    // Painted now: without a printer no dialog follows, and the prompt would go unseen.
    form.Canvas().repaint();
    jobs = form.Outside().printers.Open();
    // The Print dialog that follows says, in its own words, when there is no printer.
    const PrinterSetup setup =
        ConfigurePrinter(&form, form.Outside(), NoPrinterMessage::LeaveToNextStep);
    HidePrompt(form);
    form.SetPrinterSetForLabels();
    return setup;
}

// The copies chosen in the Print dialog for `target`, or nothing on a cancel (reported as a
// failure).
bool AskForCopies(MainWindow& form, const PrintTarget& target, const LabelPage& page, int& copies) {
    CommonDialogs& dialog = form.Dialogs();
    if (!dialog.ShowPrinter(&form, {.flags = kPrintLabelDialogFlags, .cancelError = true}, target,
                            page)) {
        return false;
    }
    copies = dialog.copies;
    return true;
}

// One job per copy of the rendered label, in order, until one is not accepted.
int PrintCopies(LabelJobs& jobs, bool rendered, int copies) {
    if (!rendered) {
        return 0;
    }
    int printed = 0;
    for (int copy = 1; copy <= copies; ++copy) {
        if (!jobs.SendCopy(copy, copies)) {
            break;
        }
        ++printed;
    }
    return printed;
}

// Tells the user how many copies reached which printer, and why the others did not.
void ReportShortfall(MainWindow& form, const PrintTarget& target, int printed, int copies,
                     const QString& why) {
    const QString printer = target.queue.isEmpty() ? Tr::tr("(none)") : target.queue;
    QString text;
    if (printed == 0) {
        text =
            copies == 1
                ? Tr::tr("The label did not reach the printer %1.").arg(printer)
                : Tr::tr("None of the %1 copies reached the printer %2.").arg(copies).arg(printer);
    } else {
        text = Tr::tr(
                   "Only %1 of the %2 copies reached the printer %3; the others were not "
                   "printed.")
                   .arg(printed)
                   .arg(copies)
                   .arg(printer);
    }
    if (!why.isEmpty()) {
        text += QStringLiteral("\n\n") + why;
    }
    form.Outside().messages.Tell(&form, Tr::tr("Print Label"), text);
}

void EndPrintLabel(MainWindow& form) {
    form.SetMousePointer(Pointer::Default);
    HidePrompt(form);
    form.ShowLines(Visibility::Shown);
}

}  // namespace

bool HoldsPrintableText(MainWindow& form) {
    bool printable = false;
    for (int i = 0; i < kLineCount; ++i) {
        printable = printable || IsPrintable(form.Line(i).Text());
    }
    return printable;
}

int PrintLabel(MainWindow& form) {
    form.SetMousePointer(Pointer::Hourglass);
    if (!HoldsPrintableText(form)) {
        ShowEmptyLabelNotice(form);
        form.SetMousePointer(Pointer::Default);
        return 0;
    }
    std::unique_ptr<LabelJobs> jobs;
    const PrinterSetup setup = SetUpPrinterForLabels(form, jobs);
    const LabelPage page = PageOf(form);
    // A printing system that has just let the set-up step wait out its bound is not asked again.
    const bool silent = setup == PrinterSetup::NoAnswer;
    LabelJobs* const sending = silent ? nullptr : jobs.get();
    PrintTarget target = sending != nullptr ? sending->Target() : PrintTarget{};
    if (silent) {
        target.found = PrintTarget::Found::NoAnswer;
    }
    // With a printer to print on, the label is rendered before the Print dialog opens, so that
    // the copies leave as soon as the user has chosen them.
    const bool early = sending != nullptr && target.HasPrinter();
    const bool rendered = early && sending->Render(page);
    int printed = 0;
    int copies = 0;
    if (AskForCopies(form, target, page, copies)) {
        form.SetMousePointer(Pointer::Hourglass);
        if (sending != nullptr) {
            printed = PrintCopies(*sending, early ? rendered : sending->Render(page), copies);
        }
        if (printed < copies) {
            ReportShortfall(
                form, target, printed, copies,
                sending != nullptr ? sending->Failure() : Tr::tr("No printer is set up."));
        }
    }
    EndPrintLabel(form);
    return printed;
}

}  // namespace tabrino
