// Start-up of the real program: process start to the first paint of the About window, then,
// after its OK, to the first paint of the main window.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "Probe.h"
#include "app/Program.h"
#include "auxwindows/AboutWindow.h"

namespace {

class FirstPaints : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) {
            return false;
        }
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!aboutSeen_ && window->objectName() == QLatin1String("About")) {
            aboutSeen_ = true;
            tabrino::bench::Report("about", tabrino::bench::MillisecondsSinceLaunch(),
                                   tabrino::bench::PeakRssKb());
            auto* about = qobject_cast<tabrino::AboutWindow*>(window);
            QTimer::singleShot(0, about, [about] { about->Ok(); });
        } else if (aboutSeen_ && !mainSeen_ && window->objectName() == QLatin1String("Form1")) {
            mainSeen_ = true;
            tabrino::bench::Report("main", tabrino::bench::MillisecondsSinceLaunch(),
                                   tabrino::bench::PeakRssKb());
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool aboutSeen_ = false;
    bool mainSeen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    FirstPaints probe;
    application.installEventFilter(&probe);
    return tabrino::RunProgram(application);
}
