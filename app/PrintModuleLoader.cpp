#include "app/PrintModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <utility>

#include "platform/Messages.h"

namespace tabrino {

PrintModuleLoader::PrintModuleLoader(Messages& messages, QStringList places)
    : messages_(messages), places_(std::move(places)) {}

// Unloading deletes the module's object (once no other loader holds the same module), while
// the library itself stays mapped to the end of the run (PreventUnloadHint), since Qt may still
// hold the metaobjects of its dialogs.
PrintModuleLoader::~PrintModuleLoader() {
    if (plugin_.isLoaded()) {
        plugin_.unload();
    }
}

QStringList PrintModuleLoader::InstalledPlaces() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir,
            QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(TABRINO_PRINT_MODULE_DIR)))};
}

QString PrintModuleLoader::FileName() {
    return QStringLiteral(TABRINO_PRINT_MODULE_FILE);
}

PrintModule* PrintModuleLoader::Get(QWidget* owner) {
    if (!tried_) {
        tried_ = true;
        const QString reason = Load();
        if (!reason.isEmpty()) {
            messages_.Tell(owner, QStringLiteral("Tabrino"),
                           QCoreApplication::translate(
                               "PrintModuleLoader",
                               "Printing is not available: the print module could not be "
                               "loaded (%1).")
                               .arg(reason));
        }
    }
    return module_;
}

// Loads the module from the first place that holds it; gives why it could not, or "".
QString PrintModuleLoader::Load() {
    QString path;
    for (const QString& place : std::as_const(places_)) {
        const QString candidate = QDir(place).filePath(FileName());
        if (QFileInfo::exists(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        return QCoreApplication::translate("PrintModuleLoader", "%1 was not found in %2")
            .arg(FileName(), places_.join(QStringLiteral(", ")));
    }
    // Binding every symbol at once makes a module that does not fit the program fail here,
    // with the loader's reason, rather than at some later call.
    plugin_.setFileName(path);
    plugin_.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    // The metadata is read without running any of the module's code.
    const QString iid = plugin_.metaData().value(QStringLiteral("IID")).toString();
    if (iid.isEmpty()) {
        return plugin_.errorString();
    }
    if (iid != QStringLiteral(TABRINO_PRINT_MODULE_IID)) {
        return QCoreApplication::translate("PrintModuleLoader",
                                           "%1 is a print module for another version (%2)")
            .arg(path, iid);
    }
    QObject* object = plugin_.instance();
    if (object == nullptr) {
        return plugin_.errorString();
    }
    module_ = qobject_cast<PrintModule*>(object);
    if (module_ == nullptr) {
        return QCoreApplication::translate("PrintModuleLoader", "%1 gave no print services")
            .arg(path);
    }
    return {};
}

int LoadingSystemImports::GetProfileString(const QString& section, const QString& key,
                                           const QString& defaultValue, QByteArray& returnBuffer,
                                           int size) {
    if (PrintModule* module = loader_.Get(nullptr)) {
        return module->Imports().GetProfileString(section, key, defaultValue, returnBuffer, size);
    }
    // Without the module the profile holds no entries: the default is what is read.
    if (size <= 0) {
        return 0;
    }
    return CopyProfileText(defaultValue, returnBuffer);
}

int LoadingSystemImports::LoadLibrary(const QString& fileName) {
    if (PrintModule* module = loader_.Get(nullptr)) {
        return module->Imports().LoadLibrary(fileName);
    }
    return static_cast<int>(Error::FileNotFound);
}

void LoadingSystemImports::FreeLibrary(int module) {
    if (PrintModule* loaded = loader_.Loaded()) {
        loaded->Imports().FreeLibrary(module);
    }
}

int LoadingSystemImports::agDeviceMode(QWidget* window, int module, const QString& deviceName,
                                       const QString& port, const SetupInstructions& instructions) {
    if (PrintModule* loaded = loader_.Get(window)) {
        return loaded->Imports().agDeviceMode(window, module, deviceName, port, instructions);
    }
    return -1;
}

QString LoadingSystemImports::agGetStringFromLPSTR(const QByteArray& buffer) {
    if (PrintModule* module = loader_.Loaded()) {
        return module->Imports().agGetStringFromLPSTR(buffer);
    }
    return TextUpToNul(buffer);
}

SystemImports::Error LoadingSystemImports::LastError() const {
    // Only a call that tried to load the module can have failed.
    PrintModule* module = loader_.Loaded();
    return module != nullptr ? module->Imports().LastError() : Error::FileNotFound;
}

SystemImports::ErrorText LoadingSystemImports::LastErrorText() const {
    PrintModule* module = loader_.Loaded();
    return module != nullptr ? module->Imports().LastErrorText() : ErrorText{};
}

bool LoadingPrintDialog::Run(QWidget* owner, PrintDialogOptions options, const PrintTarget& target,
                             const LabelPage& page, int& copies, const PrintSteps& steps) {
    if (PrintModule* module = loader_.Get(owner)) {
        return module->Dialog().Run(owner, options, target, page, copies, steps);
    }
    return false;
}

std::unique_ptr<LabelJobs> LoadingLabelPrinter::Open() {
    if (PrintModule* module = loader_.Get(nullptr)) {
        return module->Printers().Open();
    }
    return nullptr;
}

}  // namespace tabrino
