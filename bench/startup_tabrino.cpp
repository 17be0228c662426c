// Start-up of the real program: process start to the first paint of the About window, then,
// after its OK, to the first paint of the main window; each once the paint has been flushed to
// the screen and an X round trip has returned.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "Probe.h"
#include "app/Program.h"
#include "auxwindows/AboutWindow.h"
#include "platform/form/FontConfigurationAhead.h"

namespace {

class FirstPaints : public tabrino::bench::PaintedProbe {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) {
            return false;
        }
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!aboutSeen_ && window->objectName() == QLatin1String("About")) {
            aboutSeen_ = true;
            auto* about = qobject_cast<tabrino::AboutWindow*>(window);
            ReportOncePainted("about", [about] { about->Ok(); });
        } else if (aboutSeen_ && !mainSeen_ && window->objectName() == QLatin1String("Form1")) {
            mainSeen_ = true;
            ReportOncePainted("main", [] { QCoreApplication::quit(); });
        }
        return false;
    }

private:
    bool aboutSeen_ = false;
    bool mainSeen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    tabrino::FontConfigurationAhead fonts;  // as the program's main() starts it
    QApplication application(argc, argv);
    FirstPaints probe;
    application.installEventFilter(&probe);
    return tabrino::RunProgram(application, fonts);
}
