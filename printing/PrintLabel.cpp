#include "printing/PrintLabel.h"

#include <QCoreApplication>
#include <chrono>
#include <memory>
#include <optional>

#include "mainwindow/MainWindow.h"
#include "platform/LabelPrinting.h"
#include "platform/Messages.h"
#include "platform/ShownText.h"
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

// The printer's own set-up dialog for the printer of `jobs`, while the set-up prompt is up, and
// then the paper it chose taken for the print, as the one place that decides what a print goes
// to has it; the prompt goes down.
void SetUpPaper(MainWindow& form, LabelJobs& jobs) {
    // The Print dialog that follows says, in its own words, when there is no printer. A
    // printing system that let the set-up step wait out its bound was found silent as the
    // print began, and is not asked again. Where a printer was found, the Print dialog names it
    // as if it had been set up, so a set-up that could not be done (the scheduler busy or
    // refusing) is told at this step.
    const NoPrinterMessage message =
        jobs.Target().HasPrinter() ? NoPrinterMessage::Show : NoPrinterMessage::LeaveToNextStep;
    ConfigurePrinter(&form, form.Outside(), message, [&form] { return PromptShown(form); });
    jobs.TakePaperSetUp();
    HidePrompt(form);
}

// The set-up prompt around the printer's own set-up dialog; afterwards the printer counts as
// set up for labels, whatever the user chose there. The printer is found once, as the prompt
// shows: its set-up and every later step of the print are for that printer, on the paper its
// set-up chose.
std::unique_ptr<LabelJobs> SetUpPrinterForLabels(MainWindow& form) {
    form.ShowLines(Visibility::Hidden);
    ShowSetupPrompt(form);
    // Painted now: without a printer no dialog follows, and the prompt would go unseen.
    form.Canvas().repaint();
    std::unique_ptr<LabelJobs> jobs = form.Outside().printers.Open();
    SetUpPaper(form, *jobs);
    form.SetPrinterSetForLabels();
    return jobs;
}

// What became of the copies of a print: how many the scheduler took, and whether the one after
// them may have printed, or none after them is to go.
struct CopiesSent {
    int printed = 0;
    bool nextMayHavePrinted = false;
    bool stopped = false;  // a copy was not printed for certain, so none after it goes
};

using Clock = std::chrono::steady_clock;

// How long copies go on leaving while the Print dialog is still up: shorter than anyone would
// notice it staying. Taking its window down is work the copies need not wait for; a print that
// takes longer (many copies, a slow scheduler, a password asked for) sees it go after this.
constexpr std::chrono::milliseconds kCopiesWhileTheDialogIsUp{50};

// One job per copy of the rendered label, in order, from the first not yet sent, until one is
// not printed for certain or, with `until`, once that time has passed and at least one has gone.
void PrintCopies(LabelJobs& jobs, bool rendered, int copies, CopiesSent& sent,
                 std::optional<Clock::time_point> until = {}) {
    for (int copy = sent.printed + 1; rendered && !sent.stopped && copy <= copies; ++copy) {
        if (until && copy > 1 && Clock::now() >= *until) {
            return;
        }
        const CopySent outcome = jobs.SendCopy(copy, copies);
        if (outcome != CopySent::Printed) {
            sent.nextMayHavePrinted = outcome == CopySent::MayHavePrinted;
            sent.stopped = true;
            return;
        }
        ++sent.printed;
    }
}

// The Print dialog for the target of `jobs`; once the user has chosen the copies, they start
// leaving while the dialog is still up, for a moment (the first copy always). From the dialog
// the user may set up the printer again: the label is then rendered anew (`rendered` says
// whether it could be) for the paper chosen. The number of copies chosen, or nothing on a
// cancel (reported as a failure).
bool AskForCopiesAndStart(MainWindow& form, const LabelPage& page, LabelJobs& jobs, bool& rendered,
                          int& copies, CopiesSent& sent) {
    CommonDialogs& dialog = form.Dialogs();
    const auto startCopies = [&] {
        const Clock::time_point until = Clock::now() + kCopiesWhileTheDialogIsUp;
        copies = dialog.copies;
        form.SetMousePointer(Pointer::Hourglass);
        PrintCopies(jobs, rendered, copies, sent, until);
    };
    const auto setUpAgain = [&form, &jobs, &page, &rendered] {
        ShowSetupPrompt(form);
        SetUpPaper(form, jobs);
        rendered = jobs.Target().HasPrinter() && jobs.Render(page);
        return jobs.Target();
    };
    if (!dialog.ShowPrinter(&form, {.flags = kPrintLabelDialogFlags, .cancelError = true},
                            jobs.Target(), page, startCopies, setUpAgain)) {
        return false;
    }
    copies = dialog.copies;
    return true;
}

// Tells the user how many copies reached which printer, which one may have, and why the others
// did not.
void ReportShortfall(MainWindow& form, const PrintTarget& target, CopiesSent sent, int copies,
                     const QString& why) {
    const QString printer = target.queue.isEmpty() ? Tr::tr("(none)") : InertText(target.queue);
    const int printed = sent.printed;
    QString text;
    if (sent.nextMayHavePrinted && copies == 1) {
        text = Tr::tr("The label may have reached the printer %1, or may not.").arg(printer);
    } else if (sent.nextMayHavePrinted) {
        text = (printed == 0 ? Tr::tr("None of the %1 copies is known to have reached the "
                                      "printer %2")
                                   .arg(copies)
                                   .arg(printer)
                             : Tr::tr("Only %1 of the %2 copies are known to have reached the "
                                      "printer %3")
                                   .arg(printed)
                                   .arg(copies)
                                   .arg(printer)) +
               Tr::tr("; copy %1 may have printed too, and the others were not printed.")
                   .arg(printed + 1);
    } else if (printed == 0) {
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
    const std::unique_ptr<LabelJobs> jobs = SetUpPrinterForLabels(form);
    const LabelPage page = PageOf(form);
    const PrintTarget& target = jobs->Target();
    // With a printer to print on, the label is rendered before the Print dialog opens, so that
    // the copies leave as soon as the user has chosen them.
    bool rendered = target.HasPrinter() && jobs->Render(page);
    CopiesSent sent;
    int copies = 0;
    if (AskForCopiesAndStart(form, page, *jobs, rendered, copies, sent)) {
        // The Print dialog is down: the copies that did not go while it was up, then what fell
        // short, if anything.
        PrintCopies(*jobs, rendered, copies, sent);
        if (sent.printed < copies) {
            ReportShortfall(
                form, target, sent, copies,
                target.HasPrinter() ? jobs->Failure() : Tr::tr("No printer is set up."));
        }
    }
    EndPrintLabel(form);
    return sent.printed;
}

}  // namespace tabrino
