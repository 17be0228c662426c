#include "platform/print/PrintModuleFactory.h"

#include "platform/PrintModule.h"
#include "platform/print/CupsDriverDescription.h"
#include "platform/print/CupsLabelJobs.h"
#include "platform/print/CupsSystemImports.h"
#include "platform/print/LabelPrintDialog.h"
#include "platform/print/PageSetups.h"
#include "platform/print/PasswordDialog.h"

namespace tabrino {
namespace {

// The CUPS print services, sharing the page set-ups the set-up dialog keeps per queue and the
// description of the printer last asked about.
class CupsPrintModule : public PrintModule {
public:
    SystemImports& Imports() override { return imports_; }
    PrintDialog& Dialog() override { return dialog_; }
    LabelPrinter& Printers() override { return printers_; }
    PageSetups& Setups() override { return pageSetups_; }
    PrinterDescriptions& Descriptions() override { return descriptions_; }

private:
    PageSetups pageSetups_;
    PrinterDescriptions descriptions_;
    CupsSystemImports imports_{pageSetups_, descriptions_};
    LabelPrintDialogs dialog_;
    PasswordDialogs passwords_;
    CupsLabelPrinter printers_{pageSetups_, descriptions_, passwords_};
};

}  // namespace
}  // namespace tabrino

// The name the program looks the factory up by (kPrintModuleFactory): the one symbol the module
// exports, unmangled so that QLibrary::resolve finds it.
tabrino::PrintModule* tabrino_create_print_module() {
    return new tabrino::CupsPrintModule();
}
