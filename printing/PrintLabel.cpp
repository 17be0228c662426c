#include "printing/PrintLabel.h"

#include "mainwindow/Form1.h"
#include "platform/desktop/Screen.h"
#include "platform/print/PrinterDevice.h"
#include "printerconfig/ConfigurePrinter.h"
#include "printing/Prompts.h"

namespace tabrino {

namespace {

constexpr int kBlank = 32;

bool IsPrintable(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > kBlank) {
            return true;
        }
    }
    return false;
}

bool PrintLine(PrinterDevice& device, const LabelLine& line) {
    return device.SetFontName(line.FontName()) && device.SetFontSize(line.FontSize()) &&
           device.SetBold(line.Bold()) && device.SetItalic(line.Italic()) &&
           device.SetUnderline(line.Underline()) && device.SetTextColour(line.TextColour()) &&
           device.PrintLine(line.Text());
}

// One copy: a document of its own with the eight lines on one page.
bool PrintCopy(Form1& form, PrinterDevices& printers) {
    const std::unique_ptr<PrinterDevice> device = printers.OpenDefault();
    if (device == nullptr) {
        return false;
    }
    for (int i = 0; i < kLineCount; ++i) {
        if (!PrintLine(*device, form.Line(i))) {
            return false;
        }
    }
    return device->EndPage() && device->EndDocument();
}

// The set-up prompt around the printer's own set-up dialog; afterwards the printer counts as
// set up for labels, whatever the user chose there.
void SetUpPrinterForLabels(Form1& form) {
    form.ShowLines(Visibility::Hidden);
    ShowSetupPrompt(form);
    ConfigurePrinter(&form, form.Outside());
    HidePrompt(form);
    form.SetPrinterSetForLabels();
}

// The copies chosen in the Print dialog, or nothing on a cancel (reported as a failure).
bool AskForCopies(Form1& form, int& copies) {
    CommonDialog& dialog = form.CMDialog1();
    dialog.cancelError = true;
    dialog.flags = kPrintLabelDialogFlags;
    if (!dialog.ShowPrinter(&form)) {
        return false;
    }
    copies = dialog.copies;
    return true;
}

int PrintCopies(Form1& form, int copies) {
    PrinterDevices* printers = form.Outside().printers;
    if (printers == nullptr) {
        return 0;
    }
    int printed = 0;
    for (int copy = 1; copy <= copies; ++copy) {
        if (!PrintCopy(form, *printers)) {
            break;
        }
        ++printed;
    }
    return printed;
}

void EndPrintLabel(Form1& form) {
    form.SetMousePointer(Pointer::Default);
    HidePrompt(form);
    form.ShowLines(Visibility::Shown);
}

}  // namespace

bool HoldsPrintableText(Form1& form) {
    bool printable = false;
    for (int i = 0; i < kLineCount; ++i) {
        printable = printable || IsPrintable(form.Line(i).Text());
    }
    return printable;
}

int PrintLabel(Form1& form) {
    form.SetMousePointer(Pointer::Hourglass);
    if (!HoldsPrintableText(form)) {
        ShowEmptyLabelNotice(form);
        form.SetMousePointer(Pointer::Default);
        return 0;
    }
    SetUpPrinterForLabels(form);
    int printed = 0;
    int copies = 0;
    if (AskForCopies(form, copies)) {
        form.SetMousePointer(Pointer::Hourglass);
        printed = PrintCopies(form, copies);
    }
    EndPrintLabel(form);
    return printed;
}

}  // namespace tabrino
