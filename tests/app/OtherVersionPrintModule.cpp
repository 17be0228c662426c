// A print module built for another version of the print interface: its metadata names another
// interface id, and its code must never run in a program that refuses it, so loading it ends the
// run with the reason.
#include <QObject>
#include <QtGlobal>
#include <QtPlugin>

namespace {

struct RefuseToRun {
    RefuseToRun() { qFatal("the code of a print module for another version was run"); }
};
const RefuseToRun refuseToRun;

class OtherVersionPrintModule : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "io.github.tabrino.PrintModule/0")
};

}  // namespace

#include "OtherVersionPrintModule.moc"
