// The floor for start-up: a bare Qt Widgets program showing one window of the main window's size
// with eight line edits and a menu bar; process start to its first paint, flushed to the screen
// and confirmed by an X round trip.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include "Probe.h"

namespace {

class FirstPaint : public tabrino::bench::PaintedProbe {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            ReportOncePainted("window", [] { QCoreApplication::quit(); });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    FirstPaint probe;
    application.installEventFilter(&probe);
    QMainWindow window;
    for (const char* title : {"&Option", "&Edit"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Item"));
    }
    auto* client = new QWidget;
    client->setFixedSize(588, 329);
    for (int i = 0; i < 8; ++i) {
        auto* line = new QLineEdit(client);
        line->setGeometry(264, 81 + 24 * i, 257, 17);
    }
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
