/*
 * Checks the bevelled frame that DrawFrame3D draws around two control boxes, without a screen: a
 * RecordingSurface keeps the drawing calls, and the tests read back their order, corners, colours
 * and line widths. In these tests the frame runs from the first box's top left to the second box's
 * bottom right, pushed outwards by the margin. An outward frame makes six calls (fill, four edges,
 * outline) and an inward one five, so a call's index tells which part it drew.
 */
#include <QtTest>

#include "mainwindow/Decoration.h"
#include "support/RecordingSurface.h"

using namespace tabrino;
using tabrino::test::RecordingSurface;

namespace {

const QColor kFace(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);
const QColor kBlack(0, 0, 0);

// The main window's two groups, as laid out.
const ControlBox kFontsButton{480, 480, 1935, 495};
// Left, top, width, height: this box ends at 480 + 1935 = 2415 across and 1680 + 495 = 2175 down,
// the far corner of the buttons' group.
const ControlBox kCharmapButton{480, 1680, 1935, 495};
const ControlBox kCaptionLabel{480, 2760, 1935, 250};
const ControlBox kDescriptionLabel{480, 3480, 1935, 855};

// QRect stores the two corners as given, so comparing two of these compares the exact recorded
// coordinates, with no width or height arithmetic in between.
QRect Rect(const RecordingSurface::Call& c) {
    return QRect(QPoint(c.x1, c.y1), QPoint(c.x2, c.y2));
}

}  // namespace

class DecorationTest : public QObject {
    Q_OBJECT
private slots:
    void framesComeOutWhereThePanelsBelong_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<QRect>("raised");
        QTest::addColumn<QRect>("outline");
        QTest::addColumn<QRect>("sunken");
        // Margin 190 gives 480 - 190 = 290 and 2415 + 190 = 2605; the outline lies 25 further out
        // at the top left but only 10 at the bottom right. Margin 100 gives 380 and 2515.
        QTest::newRow("buttons") << 0 << QRect(QPoint(290, 290), QPoint(2605, 2365))
                                 << QRect(QPoint(265, 265), QPoint(2615, 2375))
                                 << QRect(QPoint(380, 380), QPoint(2515, 2275));
        QTest::newRow("current font box") << 1 << QRect(QPoint(290, 2570), QPoint(2605, 4525))
                                          << QRect(QPoint(265, 2545), QPoint(2615, 4535))
                                          << QRect(QPoint(380, 2660), QPoint(2515, 4435));
    }
    void framesComeOutWhereThePanelsBelong() {
        QFETCH(int, group);
        QFETCH(QRect, raised);
        QFETCH(QRect, outline);
        QFETCH(QRect, sunken);
        const ControlBox& first = group == 0 ? kFontsButton : kCaptionLabel;
        const ControlBox& second = group == 0 ? kCharmapButton : kDescriptionLabel;
        RecordingSurface surface;
        DrawFrame3D(surface, first, second, QStringLiteral("Outward"), 190, 1);
        DrawFrame3D(surface, first, second, QStringLiteral("Inward"), 100, 1);

        // Calls 0 to 5 are the outward frame and 6 to 10 the inward one. A failed QCOMPARE leaves
        // the function, so the count must come before the indexing below.
        QCOMPARE(surface.calls.size(), size_t{11});
        QCOMPARE(surface.calls[0].what, QStringLiteral("filled"));
        QCOMPARE(Rect(surface.calls[0]), raised);
        QCOMPARE(surface.calls[0].colour, kFace);
        QCOMPARE(surface.calls[5].what, QStringLiteral("box"));
        QCOMPARE(Rect(surface.calls[5]), outline);
        QCOMPARE(surface.calls[5].colour, kBlack);
        QCOMPARE(surface.calls[6].what, QStringLiteral("filled"));
        QCOMPARE(Rect(surface.calls[6]), sunken);
    }

    void edgesAreDrawnInOrderWithTheirColours_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("sunken");
        QTest::newRow("Inward") << "Inward" << true;
        QTest::newRow("inward") << "inward" << true;
        QTest::newRow("INWARD") << "INWARD" << true;
        // One leading i in either case is enough for a sunken frame. The style is not trimmed, so
        // a blank in front makes it raised, like an empty or unknown style.
        QTest::newRow("just i") << "i" << true;
        QTest::newRow("Outward") << "Outward" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("Flat") << "Flat" << false;
        QTest::newRow("leading blank") << " inward" << false;
    }
    void edgesAreDrawnInOrderWithTheirColours() {
        QFETCH(QString, style);
        QFETCH(bool, sunken);
        RecordingSurface surface;
        DrawFrame3D(surface, {1000, 1000, 100, 100}, {1000, 1500, 100, 100}, style, 50, 1);
        // The boxes span 1000 to 1100 across and 1000 to 1600 down; a margin of 50 moves each side
        // outwards by that much.
        const int l = 950, t = 950, r = 1150, b = 1650;
        QCOMPARE(surface.calls.size(), size_t{sunken ? 5U : 6U});
        const QColor topLeft = sunken ? kGrey : kWhite;
        const QColor bottomRight = sunken ? kWhite : kGrey;
        struct Edge {
            int x1, y1, x2, y2;
            QColor colour;
        };
        // Call 0 is the fill, so edge i is call i + 1. The end points are compared in drawing
        // order too: the bottom edge runs from right to left.
        const Edge edges[] = {{l, t, r, t, topLeft},
                              {l, t, l, b, topLeft},
                              {r, t, r, b, bottomRight},
                              {r, b, l, b, bottomRight}};
        for (int i = 0; i < 4; ++i) {
            const auto& call = surface.calls[static_cast<size_t>(i) + 1];
            QCOMPARE(call.what, QStringLiteral("line"));
            QCOMPARE(QRect(QPoint(call.x1, call.y1), QPoint(call.x2, call.y2)),
                     QRect(QPoint(edges[i].x1, edges[i].y1), QPoint(edges[i].x2, edges[i].y2)));
            QCOMPARE(call.colour, edges[i].colour);
        }
        if (!sunken) {
            QCOMPARE(Rect(surface.calls[5]), QRect(QPoint(l - 25, t - 25), QPoint(r + 10, b + 10)));
        }
    }

    void lineWidthIsRestored_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("drawnWith");
        // A width of 0 is drawn as 1, and the surface gets its earlier width of 3 back.
        QTest::newRow("zero draws one") << 3 << 0 << 1;
        QTest::newRow("two") << 1 << 2 << 2;
        QTest::newRow("same") << 1 << 1 << 1;
    }
    void lineWidthIsRestored() {
        QFETCH(int, before);
        QFETCH(int, asked);
        QFETCH(int, drawnWith);
        RecordingSurface surface;
        surface.width = before;
        DrawFrame3D(surface, kFontsButton, kCharmapButton, QStringLiteral("Outward"), 190, asked);
        for (const auto& call : surface.calls) {
            QCOMPARE(call.width, drawnWith);
        }
        QCOMPARE(surface.DrawWidth(), before);
    }

    void marginZeroLiesOnTheGroup() {
        RecordingSurface surface;
        DrawFrame3D(surface, kFontsButton, kCharmapButton, QStringLiteral("Inward"), 0, 1);
        QCOMPARE(Rect(surface.calls[0]), QRect(QPoint(480, 480), QPoint(2415, 2175)));
    }
};

QTEST_MAIN(DecorationTest)
#include "test_Decoration.moc"
