// Set Fonts memory: the resident memory (VmRSS) that opening the font dialog again and again
// leaves behind. The real main window with the program's own services; Set Fonts on its line 1,
// the dialog shown on the screen, painted and cancelled with Escape, cycle after cycle. RSS is
// taken after a warm-up (caches Qt fills once: the fonts, the style, the font list) and again
// after the measured cycles; what lies between is what each use keeps. Prints one Markdown row.
// Usage: bench_set_fonts [CYCLES [WARM_UP]]   (defaults 1000 and 50)
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "Probe.h"
#include "app/RealServices.h"
#include "fonts/ChooseLineFont.h"
#include "mainwindow/MainWindow.h"

namespace {

using namespace tabrino;

// Cancels the next modal window once it is on the screen and painted, with Escape where the
// focus is, as the user would.
class CancelWhenShown : public QObject {
public:
    void Arm() {
        poll_.setInterval(1);
        poll_.callOnTimeout(this, &CancelWhenShown::Look);
        poll_.start();
    }

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->windowHandle() == nullptr ||
            !modal->windowHandle()->isExposed()) {
            return;
        }
        poll_.stop();
        poll_.disconnect();
        QCoreApplication::processEvents();  // its first paint
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : modal, Qt::Key_Escape);
    }

    QTimer poll_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tabrino::bench::CycleCounts counts;
    if (!tabrino::bench::ReadCycleCounts(argc, argv, "bench_set_fonts", counts)) {
        return 2;
    }
    RealServices services;
    MainWindow form(services.Get());
    form.Open();
    if (!QTest::qWaitForWindowExposed(&form, 10000)) {
        std::fprintf(stderr, "set fonts bench: the main window never appeared\n");
        return 1;
    }
    CancelWhenShown user;
    tabrino::bench::PrintRssGrowth(counts, "Set Fonts opened and cancelled", [&user, &form] {
        user.Arm();
        ChooseLineFont(form, 0);
        // What the dialog left for later (deferred deletes) is done before the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return true;
    });
    return 0;
}
