/*
 * Checks that a lookup by name, index and type returns the very objects a window holds, and that a
 * failed lookup ends the process with a useful message. A failing lookup cannot be tested in the
 * test's own process, so the program starts itself again with a flag and a case word. The child
 * makes one bad request, and the parent then reads its exit state and error output. Both sides
 * build the same small window.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <cstring>

#include "platform/form/ElementLookup.h"

using namespace tabrino;

namespace {

// A window with one of each kind the lookup hands out: a button, a field, a two-label array and
// a menu with two items.
FormDef LookupForm() {
    FormDef form{.name = "Lookup", .clientWidth = 3000, .clientHeight = 1500};
    form.elements = {
        {.name = "cmdGo", .kind = ElementKind::PushButton, .width = 900, .height = 300},
        {.name = "txtIn", .kind = ElementKind::TextField, .top = 300, .width = 900, .height = 300},
        {.name = "Tag", .index = 0, .kind = ElementKind::Label, .caption = "zero"},
        {.name = "Tag", .index = 1, .kind = ElementKind::Label, .caption = "one"},
    };
    form.menus = {
        {.name = "mnuFile", .level = 0, .caption = "&File"},
        {.name = "mnuItem", .index = 0, .caption = "&Open"},
        {.name = "mnuItem", .index = 1, .caption = "&Close"},
    };
    return form;
}

struct LookupWindow {
    // The canvas and the menus each get a fresh copy of the same table. Members are destroyed in
    // reverse order, so menus goes before bar, which it was built into.
    LookupWindow() : canvas(LookupForm()) { menus.Build(bar, LookupForm().menus); }
    // The lookup is given the address of menus, so the window must outlive it.
    ElementLookup Lookup() const { return ElementLookup(canvas, &menus); }

    FormCanvas canvas;
    QMenuBar bar;
    MenuActions menus;
};

// The child side of the fault cases: asks for what the table lacks, which must stop the process.
int AskForMissing(const char* what) {
    // A case word that matches no branch also ends in return 0, which the parent counts as a
    // failure. The words here and in the data rows must therefore stay in step.
    const LookupWindow window;
    const ElementLookup in = window.Lookup();
    if (std::strcmp(what, "name") == 0) {
        in.Get<QPushButton>("cmdGone");
    } else if (std::strcmp(what, "index") == 0) {
        // Tag has indexes 0 and 1, so an array of three first lacks index 2, reported as Tag(2).
        in.GetArray<DrawnElement, 3>("Tag");
    } else if (std::strcmp(what, "kind") == 0) {
        in.Get<QLineEdit>("cmdGo");
    } else if (std::strcmp(what, "menu") == 0) {
        in.Get<QAction>("mnuFile");
    } else if (std::strcmp(what, "drawn") == 0) {
        in.Get<DrawnElement>("txtIn");
    }
    return 0;  // the lookup let it through
}

}  // namespace

class ElementLookupTest : public QObject {
    Q_OBJECT
private slots:
    void findsEachKindByNameAndIndex() {
        LookupWindow window;
        const ElementLookup in = window.Lookup();
        QCOMPARE(in.Get<QPushButton>("cmdGo").objectName(), QStringLiteral("cmdGo"));
        // Comparing addresses proves that the lookup hands out the window's own control, here
        // through its base type QWidget.
        QCOMPARE(&in.Get<QWidget>("txtIn"), window.canvas.Control("txtIn"));
        QCOMPARE(in.Get<DrawnElement>("Tag", 1).Caption(), QStringLiteral("one"));
        const ElementArray<DrawnElement, 2> tags = in.GetArray<DrawnElement, 2>("Tag");
        QCOMPARE(&tags[0], window.canvas.Drawn("Tag", 0));
        QCOMPARE(&tags[1], window.canvas.Drawn("Tag", 1));
        QCOMPARE(in.Get<QMenu>("mnuFile").title(), QStringLiteral("&File"));
        const ElementArray<QAction, 2> items = in.GetArray<QAction, 2>("mnuItem");
        QCOMPARE(items[0].text(), QStringLiteral("&Open"));
        QCOMPARE(items[1].text(), QStringLiteral("&Close"));
    }

    void whatTheTableLacksStopsNamingWindowAndElement_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("element");
        QTest::newRow("unknown name") << "name"
                                      << "cmdGone";
        QTest::newRow("index beyond the array") << "index"
                                                << "Tag(2)";
        QTest::newRow("control of another kind") << "kind"
                                                 << "cmdGo";
        QTest::newRow("menu asked for as an item") << "menu"
                                                   << "mnuFile";
        QTest::newRow("control asked for as drawn") << "drawn"
                                                    << "txtIn";
    }
    void whatTheTableLacksStopsNamingWindowAndElement() {
        QFETCH(QString, what);
        QFETCH(QString, element);
        QProcess child;
        // Runs this same executable; main sees the flag and calls AskForMissing instead of the
        // tests.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--ask-for-missing"), what});
        QVERIFY(child.waitForFinished(30000));
        // A stopped process may show up as a crash or as a nonzero exit code, so either passes.
        // Only a normal exit with 0 fails.
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0,
                 "the lookup let a missing element through");
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        // "Lookup" is the form's name in the table, so the message must tell which window was
        // asked.
        QVERIFY2(errors.contains(QStringLiteral("Lookup")), qPrintable(errors));
        QVERIFY2(errors.contains(element), qPrintable(errors));
    }
};

int main(int argc, char** argv) {
    // Created before the branch because the child builds widgets too, and they need an application
    // object.
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--ask-for-missing") == 0) {
        return AskForMissing(argv[2]);
    }
    ElementLookupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ElementLookup.moc"
