// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <algorithm>

#include <QTest>

#include "desktop/ResultsPanelView.h"
#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// What the records of weighings look like as drawn, pixel by pixel, at scale 1: the panel's
// frame is 1 pixel, a column 5 pixels, so column 20 starts 96 pixels in and the frame's inner
// edge stands at 176.
class ResultsDrawingTest : public QObject {
    Q_OBJECT

  private slots:
    void EveryCoinOfTheWidestRecordsStaysInsideThePanel_data();
    void EveryCoinOfTheWidestRecordsStaysInsideThePanel();
    void ARecordIsDrawnAtItsColumnsLineByLineOnCyan();
    void ANarrowedListFillsItsRoomFromItsColumnToThePixel();
    void EveryLineOfAFiveLineRecordIsInsideThePanel();
};

namespace {

constexpr int Column20 = 96;
constexpr int InnerEdge = 176;

// What a record prints, without the focus mark it takes once its weighing is recorded.
QImage Printed(QWidget* panel) {
    panel->clearFocus();
    return panel->grab().toImage();
}

// The columns of one printed line that hold ink: black on the record's cyan, inside the record's
// one-pixel edge, which is as dark as ink by this measure.
QList<int> InkColumns(const QImage& image, int top, int height) {
    QList<int> columns;
    for (int x = 1; x < image.width() - 1; ++x) {
        for (int y = top; y < std::min(top + height, image.height() - 1); ++y) {
            if (qGreen(image.pixel(x, y)) < 128) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

}  // namespace

void ResultsDrawingTest::EveryCoinOfTheWidestRecordsStaysInsideThePanel_data() {
    QTest::addColumn<int>("odd");
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<QList<int>>("right");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("inkEndsFrom");
    // Three two-digit coins cannot stand in both lists, so after a balance that wraps the widest
    // right list fits as it is and ends short of the edge.
    QTest::newRow("left side heavier: the right list on the upper line")
        << 1 << QList<int>{1, 2, 3, 4, 5} << QList<int>{8, 9, 10, 11, 12} << 0 << 172;
    QTest::newRow("right side heavier: the right list on the lower line")
        << 12 << QList<int>{1, 2, 3, 4, 5} << QList<int>{8, 9, 10, 11, 12} << 1 << 172;
    QTest::newRow("a balance whose left list wraps the right list onto the next line")
        << 3 << QList<int>{1, 2, 10, 11, 12} << QList<int>{5, 6, 7, 8, 9} << 1 << 160;
}

void ResultsDrawingTest::EveryCoinOfTheWidestRecordsStaysInsideThePanel() {
    QFETCH(int, odd);
    QFETCH(QList<int>, left);
    QFETCH(QList<int>, right);
    QFETCH(int, row);
    QFETCH(int, inkEndsFrom);
    GameWindow game(static_cast<CoinIndex>(odd), true);
    game.Click("cmdLeft");
    for (int coin : left) {
        game.ClickCoin(static_cast<CoinIndex>(coin));
    }
    game.Click("cmdRight");
    for (int coin : right) {
        game.ClickCoin(static_cast<CoinIndex>(coin));
    }
    game.Click("cmdWeigh");
    QUINDLE_TRY_VERIFY(!game.Board().View().Results(0).Lines().empty());

    // Widened, the panel no longer cuts off what runs past its edge, so the test sees it.
    auto* panel = game.Find<ResultsPanelView>("picResults(0)");
    panel->resize(3 * panel->width(), panel->height());
    const QImage drawn = Printed(panel);
    const int lineHeight = panel->fontMetrics().lineSpacing();
    const QList<int> ink = InkColumns(drawn, 1 + row * lineHeight, lineHeight);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.first() >= Column20, qPrintable(QString::number(ink.first())));
    // Drawn as far as its whole width reaches (narrowed no more than needed), and no further than
    // the edge.
    QVERIFY2(ink.last() >= inkEndsFrom, qPrintable(QString::number(ink.last())));
    QVERIFY2(ink.last() < InnerEdge, qPrintable(QString::number(ink.last())));
}

// The first weighing, coins 1-4 against 5-8 with coin 1 heavy, as printed: the risen right list at
// column 20, the left list below it at column 1, an empty line, then the verdict at column 1.
void ResultsDrawingTest::ARecordIsDrawnAtItsColumnsLineByLineOnCyan() {
    GameWindow game(1, true);
    game.Lay({1, 2, 3, 4}, {5, 6, 7, 8});
    game.Click("cmdWeigh");
    QUINDLE_TRY_VERIFY(!game.Board().View().Results(0).Lines().empty());
    auto* panel = game.Find<ResultsPanelView>("picResults(0)");
    const QImage drawn = Printed(panel);
    const int lineHeight = panel->fontMetrics().lineSpacing();
    // Where each line's ink starts and ends, within two pixels (a column is five): signed
    // numbers start with a space three pixels wide.
    const struct {
        int First;
        int Last;
    } expected[] = {{100, 149}, {5, 54}, {-1, -1}, {1, 106}};
    for (int row = 0; row < 4; ++row) {
        const QList<int> ink = InkColumns(drawn, 1 + row * lineHeight, lineHeight);
        const int first = ink.isEmpty() ? -1 : ink.first();
        const int last = ink.isEmpty() ? -1 : ink.last();
        QVERIFY2(
            qAbs(first - expected[row].First) <= 2 && qAbs(last - expected[row].Last) <= 2,
            qPrintable(QStringLiteral("line %1: ink from %2 to %3").arg(row).arg(first).arg(last)));
    }
    QCOMPARE(drawn.pixel(170, 40) & 0xFFFFFF, 0x00FFFFu);
    const QImage unweighed = game.Find<ResultsPanelView>("picResults(1)")->grab().toImage();
    QCOMPARE(QColor(unweighed.pixel(80, 30)), panel->palette().color(QPalette::Button));
}

// Coins 8 to 12, risen on the upper line, are narrowed into the room from column 20 to the
// frame's inner edge: their ink starts and ends where it did when the record was first drawn
// right, to the pixel.
void ResultsDrawingTest::ANarrowedListFillsItsRoomFromItsColumnToThePixel() {
    GameWindow game(1, true);
    game.Lay({1, 2, 3, 4, 5}, {8, 9, 10, 11, 12});
    game.Click("cmdWeigh");
    QUINDLE_TRY_VERIFY(!game.Board().View().Results(0).Lines().empty());
    auto* panel = game.Find<ResultsPanelView>("picResults(0)");
    panel->resize(3 * panel->width(), panel->height());
    const QImage drawn = Printed(panel);
    const QList<int> ink = InkColumns(drawn, 1, panel->fontMetrics().lineSpacing());
    QVERIFY(!ink.isEmpty());
    QCOMPARE(ink.first(), 99);
    QCOMPARE(ink.last(), 174);
}

// A balance whose left list pushes the right one onto a line of its own prints five lines, one
// more than the panel holds a line's height apart: each must still be seen whole, above the edge.
void ResultsDrawingTest::EveryLineOfAFiveLineRecordIsInsideThePanel() {
    GameWindow game(3, true);
    game.Lay({1, 2, 10, 11, 12}, {5, 6, 7, 8, 9});
    game.Click("cmdWeigh");
    QUINDLE_TRY_VERIFY(!game.Board().View().Results(0).Lines().empty());
    const std::vector<PrintedLine>& lines = game.Board().View().Results(0).Lines();
    QCOMPARE(lines.size(), std::size_t{5});
    const auto written = std::count_if(lines.begin(), lines.end(),
                                       [](const PrintedLine& line) { return !line.empty(); });

    const QImage drawn = Printed(game.Find<ResultsPanelView>("picResults(0)"));
    // The rows inside the edge where a printed line begins, and the last row holding ink.
    QList<int> linesBegin;
    int lastInk = -1;
    for (int y = 1; y < drawn.height() - 1; ++y) {
        const bool ink = !InkColumns(drawn, y, 1).isEmpty();
        if (ink && lastInk != y - 1) {
            linesBegin << y;
        }
        lastInk = ink ? y : lastInk;
    }
    QCOMPARE(linesBegin.size(), written);
    QVERIFY2(lastInk < drawn.height() - 2, qPrintable(QString::number(lastInk)));
}

QTEST_MAIN(ResultsDrawingTest)
#include "ResultsDrawingTest.moc"
