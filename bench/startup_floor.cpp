// The floor for start-up: a bare Qt Widgets program with the program's two windows and nothing
// else, a frameless window holding one picture of the About window's size, then, as after its
// OK, a window of the main window's size with eight line edits and a menu bar; process start to
// the first paint of each, flushed to the screen and confirmed by an X round trip.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>

#include "Probe.h"

namespace {

class FirstPaints : public tabrino::bench::PaintedProbe {
public:
    FirstPaints(QWidget& about, QWidget& main) : about_(about), main_(main) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) {
            return false;
        }
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!aboutSeen_ && window == &about_) {
            aboutSeen_ = true;
            ReportOncePainted("about", [this] {
                about_.close();
                main_.show();
            });
        } else if (aboutSeen_ && !mainSeen_ && window == &main_) {
            mainSeen_ = true;
            ReportOncePainted("main", [] { QCoreApplication::quit(); });
        }
        return false;
    }

private:
    QWidget& about_;
    QWidget& main_;
    bool aboutSeen_ = false;
    bool mainSeen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    QLabel about;
    about.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QPixmap picture(362, 354);
    picture.fill(QColor(128, 0, 0));
    about.setPixmap(picture);

    QMainWindow main;
    for (const char* title : {"&Option", "&Edit"}) {
        QMenu* menu = main.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Item"));
    }
    auto* client = new QWidget;
    client->setFixedSize(588, 329);
    for (int i = 0; i < 8; ++i) {
        auto* line = new QLineEdit(client);
        line->setGeometry(264, 81 + 24 * i, 257, 17);
    }
    main.setCentralWidget(client);

    FirstPaints probe(about, main);
    application.installEventFilter(&probe);
    about.show();
    return QApplication::exec();
}
