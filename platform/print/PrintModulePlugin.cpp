// The print module's plugin object, built into the module only (CMakeLists.txt): the program
// finds it through QPluginLoader by the interface id of platform/PrintModule.h.
#include <QObject>
#include <QtPlugin>

#include "platform/PrintModule.h"
#include "platform/print/CupsPrintServices.h"

namespace tabrino {

class CupsPrintModule : public QObject, public PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TABRINO_PRINT_MODULE_IID FILE "PrintModule.json")
    Q_INTERFACES(tabrino::PrintModule)

public:
    SystemImports& Imports() override { return services_.imports; }
    PrintDialog& Dialog() override { return services_.dialog; }
    LabelPrinter& Printers() override { return services_.printers; }

private:
    CupsPrintServices services_;
};

}  // namespace tabrino

#include "PrintModulePlugin.moc"
