// The floor for OK on the About window: a plain Qt Widgets program whose first window, a
// frameless picture of the About window's size, takes Return, and on Return builds a window of
// the main window's size with the same widgets (a menu bar with the same menus, 3 buttons,
// 5 labels, 8 line edits) and shows it, as Tabrino builds its main window on OK. Run under
// bench_ok_key, which times it from outside.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

namespace {

void BuildMainWindow() {
    auto* main = new QMainWindow;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->setWindowTitle(QStringLiteral("Tabrino"));
    QMenu* option = main->menuBar()->addMenu(QStringLiteral("&Option"));
    for (const char* item : {"&About Tabrino", "-", "&New", "&Set Fonts", "Character &Map", "-",
                             "Con&figure Printer", "&Print Label", "-", "&Exit"}) {
        if (item[0] == '-') {
            option->addSeparator();
        } else {
            option->addAction(QString::fromLatin1(item));
        }
    }
    QMenu* edit = main->menuBar()->addMenu(QStringLiteral("&Edit"));
    for (const char* item : {"&Cut", "C&opy", "&Paste"}) {
        edit->addAction(QString::fromLatin1(item));
    }
    auto* client = new QWidget;
    client->setFixedSize(588, 329);
    int top = 32;
    for (const char* caption : {"&Set Fonts", "&Print Label", "Character &Map"}) {
        (new QPushButton(QString::fromLatin1(caption), client))->setGeometry(32, top, 129, 25);
        top += 36;
    }
    for (int i = 0; i < 5; ++i) {
        (new QLabel(QStringLiteral("Current Font %1").arg(i), client))
            ->setGeometry(32, 184 + 20 * i, 129, 17);
    }
    for (int i = 0; i < 8; ++i) {
        (new QLineEdit(client))->setGeometry(264, 81 + 24 * i, 257, 17);
    }
    main->setCentralWidget(client);
    main->show();
}

// The About window's stand-in: Return closes it and brings up the main window.
class First : public QLabel {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            close();
            BuildMainWindow();
            return;
        }
        QLabel::keyPressEvent(event);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    First about;
    about.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    QPixmap picture(362, 354);
    picture.fill(QColor(128, 0, 0));
    about.setPixmap(picture);
    about.show();
    about.activateWindow();
    return QApplication::exec();
}
