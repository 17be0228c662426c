#pragma once

#include <QPluginLoader>
#include <QStringList>
#include <memory>

#include "platform/CommonDialogs.h"
#include "platform/LabelPrinting.h"
#include "platform/PrintModule.h"
#include "platform/SystemImports.h"

namespace tabrino {

class Messages;

// Loads the print module the first time printing is asked for, from the first of `places` (the
// folders to look in, in order) that holds it. A module that cannot be loaded, or that is built
// for another version of the print interface, is told to the user once, through `messages`;
// printing then behaves as if there were no printer.
class PrintModuleLoader {
public:
    explicit PrintModuleLoader(Messages& messages, QStringList places = InstalledPlaces());
    // Deletes the module's object, while its code stays mapped to the end of the run.
    ~PrintModuleLoader();
    PrintModuleLoader(const PrintModuleLoader&) = delete;
    PrintModuleLoader& operator=(const PrintModuleLoader&) = delete;

    // Where the program's module is: beside the executable (the build tree), then where the
    // package installs it, beside the program's own lib folder.
    static QStringList InstalledPlaces();
    // The module's file name.
    static QString FileName();

    // The module, loaded on the first call; nullptr when it could not be loaded, in which case
    // the first call told the user why (modal to `owner`).
    PrintModule* Get(QWidget* owner);
    // The module when it has been loaded, without loading it.
    PrintModule* Loaded() const { return module_; }

private:
    QString Load();

    Messages& messages_;
    QStringList places_;
    bool tried_ = false;
    QPluginLoader plugin_;
    // The plugin's object, which the plugin loader owns.
    PrintModule* module_ = nullptr;
};

// The profile and printer drivers, from the print module once it is first asked for.
class LoadingSystemImports : public SystemImports {
public:
    explicit LoadingSystemImports(PrintModuleLoader& loader) : loader_(loader) {}
    int GetProfileString(const QString& section, const QString& key, const QString& defaultValue,
                         QByteArray& returnBuffer, int size) override;
    int LoadLibrary(const QString& fileName) override;
    void FreeLibrary(int module) override;
    int agDeviceMode(QWidget* window, int module, const QString& deviceName, const QString& port,
                     const SetupInstructions& instructions) override;
    QString agGetStringFromLPSTR(const QByteArray& buffer) override;
    Error LastError() const override;
    ErrorText LastErrorText() const override;

private:
    PrintModuleLoader& loader_;
};

// The Print dialog, from the print module once it is first asked for; without the module it
// returns false at once, as a cancelled dialog does.
class LoadingPrintDialog : public PrintDialog {
public:
    explicit LoadingPrintDialog(PrintModuleLoader& loader) : loader_(loader) {}
    bool Run(QWidget* owner, PrintDialogOptions options, const PrintTarget& target,
             const LabelPage& page, int& copies, const PrintSteps& steps) override;

private:
    PrintModuleLoader& loader_;
};

// The label printers, from the print module once they are first asked for; without the module
// Open() gives no jobs.
class LoadingLabelPrinter : public LabelPrinter {
public:
    explicit LoadingLabelPrinter(PrintModuleLoader& loader) : loader_(loader) {}
    std::unique_ptr<LabelJobs> Open() override;

private:
    PrintModuleLoader& loader_;
};

}  // namespace tabrino
