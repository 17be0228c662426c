// Start-up of the real program, through the same steps as its main() (the command line read
// before and after the application object is made) with a probe watching the paints: process
// start to the first paint of the About window, then, after its OK, to the first paint of the
// main window; each once the paint has been flushed to the screen and an X round trip has
// returned.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "Probe.h"
#include "app/CommandLine.h"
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
    QCoreApplication::setApplicationName(QStringLiteral("Tabrino"));
    if (const std::optional<int> answered = tabrino::AnswerBeforeDisplay(argc, argv)) {
        return *answered;
    }
    tabrino::FontConfigurationAhead fonts;
    tabrino::HoldQtMessagesWhileStarting();
    QApplication application(argc, argv);
    tabrino::ReleaseQtMessages();
    FirstPaints probe;
    application.installEventFilter(&probe);
    return tabrino::RunProgram(application, fonts);
}
