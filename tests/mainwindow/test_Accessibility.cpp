// What a screen reader finds in the main window: the accessibility tree from the window down,
// with the lines, the buttons and menus, and the texts that are only painted on the canvas.
#include <QAccessible>
#include <QLineEdit>
#include <QtTest>

#include "platform/form/FormCanvas.h"
#include "printing/Prompts.h"
#include "support/MainWindowFixture.h"

using namespace tabrino;
using tabrino::test::MainWindowFixture;

namespace {

// A copy of what one element said when the tree was walked. It does not follow later changes, so a
// test walks the tree again after it has altered the window.
struct Node {
    QAccessible::Role role;
    QString name;
    QString value;
    bool invisible;
};

// Appends an element before its children, depth first, so the list keeps the order of the tree. A
// null or invalid interface is left out with everything below it. The top is depth 0 and depth 20
// is the last one taken, which ends the walk even if a faulty tree leads back into itself.
void Walk(QAccessibleInterface* iface, QList<Node>& nodes, int depth = 0) {
    if (iface == nullptr || !iface->isValid() || depth > 20) {
        return;
    }
    // Hidden elements are kept and marked, because some tests need to find a text that is there
    // but not shown. The state is a bit field of an integer type, which the braces would not
    // narrow to bool without the cast.
    nodes.append({iface->role(), iface->text(QAccessible::Name), iface->text(QAccessible::Value),
                  static_cast<bool>(iface->state().invisible)});
    for (int i = 0; i < iface->childCount(); ++i) {
        Walk(iface->child(i), nodes, depth + 1);
    }
}

QList<Node> Tree(QObject* top) {
    QList<Node> nodes;
    Walk(QAccessible::queryAccessibleInterface(top), nodes);
    return nodes;
}

// Keeps the order of the list, which lets the test of the lines compare the entry at i with line
// i.
QList<Node> WithRole(const QList<Node>& nodes, QAccessible::Role role) {
    QList<Node> found;
    for (const Node& node : nodes) {
        if (node.role == role) {
            found.append(node);
        }
    }
    return found;
}

QStringList Names(const QList<Node>& nodes) {
    QStringList names;
    for (const Node& node : nodes) {
        names << node.name;
    }
    return names;
}

// Returns the first match or null. The node belongs to the list passed in: when that list is a
// temporary, the pointer is good only until the end of the statement.
const Node* Containing(const QList<Node>& nodes, const QString& text) {
    for (const Node& node : nodes) {
        if (node.name.contains(text)) {
            return &node;
        }
    }
    return nullptr;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void theLinesAreNamedAndHoldTheirText();
    void buttonsAndMenuItemsCarryTheirCaptions();
    void thePaintedTextsAreThere();
    void theCanvasChildrenHangTogether();
    void theSetupAndResetPromptsAreFoundAndAnnounced();
};

void AccessibilityTest::theLinesAreNamedAndHoldTheirText() {
    MainWindowFixture f;
    for (int i = 0; i < kLineCount; ++i) {
        f.form->Line(i).SetText(QStringLiteral("text of line %1").arg(i + 1));
    }
    const QList<Node> lines = WithRole(Tree(f.form), QAccessible::EditableText);
    // An exact count: no other editable text may turn up in the window's tree.
    QCOMPARE(lines.size(), kLineCount);
    for (int i = 0; i < kLineCount; ++i) {
        QCOMPARE(lines[i].name, QStringLiteral("Line %1").arg(i + 1));
        QCOMPARE(lines[i].value, QStringLiteral("text of line %1").arg(i + 1));
    }
}

void AccessibilityTest::buttonsAndMenuItemsCarryTheirCaptions() {
    MainWindowFixture f;
    const QList<Node> tree = Tree(f.form);
    const QStringList buttons = Names(WithRole(tree, QAccessible::PushButton));
    // Set Fonts, Print Label and Character Map are each both a button and a menu item, so the two
    // roles are searched separately.
    for (const char* caption : {"Set Fonts", "Print Label", "Character Map"}) {
        QVERIFY2(buttons.contains(QLatin1String(caption)), caption);
    }
    const QStringList items = Names(WithRole(tree, QAccessible::MenuItem));
    for (const char* caption :
         {"Option", "Edit", "About Tabrino", "New", "Set Fonts", "Character Map",
          "Configure Printer", "Print Label", "Exit", "Cut", "Copy", "Paste"}) {
        QVERIFY2(items.contains(QLatin1String(caption)), caption);
    }
    // The ampersand that marks a shortcut letter must not reach the name a screen reader speaks.
    for (const QString& name : buttons + items) {
        QVERIFY2(!name.contains(QLatin1Char('&')), qPrintable(name));
    }
}

void AccessibilityTest::thePaintedTextsAreThere() {
    MainWindowFixture f;
    const QList<Node> tree = Tree(f.form);
    const QList<Node> texts = WithRole(tree, QAccessible::StaticText);
    const QStringList names = Names(texts);
    for (int i = 1; i <= kLineCount; ++i) {
        QVERIFY2(names.contains(QString::number(i)), "a number label");
    }
    // The Current Font box: its caption, the sample (the face name) and the description.
    QVERIFY(names.contains(QStringLiteral("Current Font")));
    QVERIFY(names.contains(f.form->Line(0).FontName()));
    // The description is one element holding several lines, so it is found by a part of its text.
    const Node* description = Containing(texts, QStringLiteral("Bold is FALSE"));
    QVERIFY(description != nullptr);
    QVERIFY(description->name.contains(QStringLiteral("Underline is FALSE")));
    QVERIFY(!description->invisible);
    // The empty-label notice carries its two texts, and is not shown yet.
    const QList<Node> pictures = WithRole(tree, QAccessible::Graphic);
    const Node* notice = Containing(pictures, QStringLiteral("There Ain't Nothin' To Print"));
    // The notice is in the tree while hidden; only its state tells that it is not on the screen.
    QVERIFY(notice != nullptr);
    QVERIFY(notice->name.contains(QStringLiteral("Click Here To Continue...")));
    QVERIFY(notice->invisible);
    // The node found above is a copy from before this call, so the check that follows walks the
    // tree again.
    ShowEmptyLabelNotice(*f.form);
    QVERIFY(!Containing(WithRole(Tree(f.form), QAccessible::Graphic),
                        QStringLiteral("Click Here To Continue..."))
                 ->invisible);
    // A caption that changes is read anew.
    f.form->Line(0).SetBold(true);
    // The line is changed directly and not through the Set Fonts command, so the test asks for the
    // box to be brought up to date itself.
    f.form->RefreshCurrentFontBox();
    QVERIFY(Containing(Tree(f.form), QStringLiteral("Bold is TRUE")) != nullptr);
}

// A screen reader moves down by child(), and sideways and up by indexOfChild() and parent(); these
// must agree, or it loses its place.
void AccessibilityTest::theCanvasChildrenHangTogether() {
    MainWindowFixture f;
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&f.form->Canvas());
    QVERIFY(canvas != nullptr);
    for (int i = 0; i < canvas->childCount(); ++i) {
        QAccessibleInterface* child = canvas->child(i);
        QVERIFY(child != nullptr);
        QCOMPARE(canvas->indexOfChild(child), i);
        // Compares pointers: the child has to name the very interface the walk began with, not
        // another one for the same canvas.
        QCOMPARE(child->parent(), canvas);
    }
    // What lies under a point is what the eye sees there.
    const DrawnElement& caption = f.form->Elements().fontCaption;
    // childAt() takes screen coordinates, so the centre of the painted text is mapped from the
    // canvas first.
    const QPoint centre = f.form->Canvas().mapToGlobal(caption.PixelRect().center());
    QAccessibleInterface* hit = canvas->childAt(centre.x(), centre.y());
    QVERIFY(hit != nullptr);
    QCOMPARE(hit->text(QAccessible::Name), QStringLiteral("Current Font"));
    // A point just inside the field, which is a real widget, while the caption above is only
    // painted. Both must be found through the same canvas.
    const QPoint line = f.form->Line(2).Field().mapToGlobal(QPoint(5, 5));
    hit = canvas->childAt(line.x(), line.y());
    QVERIFY(hit != nullptr);
    QCOMPARE(hit->text(QAccessible::Name), QStringLiteral("Line 3"));
}

void AccessibilityTest::theSetupAndResetPromptsAreFoundAndAnnounced() {
    MainWindowFixture f;
    // No alert may exist before a prompt is shown, or the counts below would prove nothing.
    QVERIFY(WithRole(Tree(f.form), QAccessible::AlertMessage).isEmpty());

    ShowSetupPrompt(*f.form);
    QList<Node> alerts = WithRole(Tree(f.form), QAccessible::AlertMessage);
    QCOMPARE(alerts.size(), 1);
    QVERIFY(!alerts[0].invisible);
    for (const char* line : {"SET UP THE PRINTER AS FOLLOWS:", "Orientation: Portrait",
                             "   Paper Size: User Defined Size...", "Unit as 0.01 inch",
                             "Width: 300", "Length: 300"}) {
        // The name is split so that each instruction must be a whole line of its own, including
        // the three spaces in front of Paper Size.
        QVERIFY2(alerts[0].name.split(QLatin1Char('\n')).contains(QLatin1String(line)), line);
    }

    // Hidden, the panel is plain text again and out of sight.
    HidePrompt(*f.form);
    QVERIFY(WithRole(Tree(f.form), QAccessible::AlertMessage).isEmpty());
    const QList<Node> tree = Tree(f.form);
    // Searched by text among all roles, since the hidden panel no longer has the alert's role.
    const Node* panel = Containing(tree, QStringLiteral("SET UP THE PRINTER"));
    QVERIFY(panel != nullptr);
    QVERIFY(panel->invisible);

    ShowResetPrompt(*f.form);
    alerts = WithRole(Tree(f.form), QAccessible::AlertMessage);
    // The reset text takes the place of the set-up text: there is still one alert, and its name is
    // the new text alone.
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts[0].name, QStringLiteral("RESET THE PRINTER TO THE NORMAL CONFIGURATION"));
}

QTEST_MAIN(AccessibilityTest)
#include "test_Accessibility.moc"
