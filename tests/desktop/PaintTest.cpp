// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QScreen>
#include <QTest>

#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// The paints as a player sees them, pixel by pixel: a painted coin, and every colour button.
class PaintTest : public QObject {
    Q_OBJECT

  private slots:
    void APaintedCoinShowsExactlyItsNewPaint_data();
    void APaintedCoinShowsExactlyItsNewPaint();
    void ColourButtonsShowTheirPaintInsideAOnePixelEdge_data();
    void ColourButtonsShowTheirPaintInsideAOnePixelEdge();
};

namespace {

// What the screen shows of a widget: its window's backing store, which only a repaint changes.
QImage OnScreen(QWidget* widget) {
    const QRect place(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return QGuiApplication::primaryScreen()
        ->grabWindow(widget->window()->winId())
        .toImage()
        .copy(place);
}

int PixelsOf(const QImage& image, QRgb rgb) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += (image.pixel(x, y) & 0xFFFFFF) == rgb;
        }
    }
    return count;
}

}  // namespace

void PaintTest::APaintedCoinShowsExactlyItsNewPaint_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QRgb>("was");
    QTest::addColumn<QRgb>("is");
    QTest::newRow("red") << "cmdBlue"
                         << "cmdRed" << QRgb(0x0000FF) << QRgb(0xFF0000);
    QTest::newRow("yellow") << "cmdRed"
                            << "cmdYellow" << QRgb(0xFF0000) << QRgb(0xFFFF00);
    QTest::newRow("green") << "cmdRed"
                           << "cmdGreen" << QRgb(0xFF0000) << QRgb(0x00FF00);
    QTest::newRow("blue") << "cmdGreen"
                          << "cmdBlue" << QRgb(0x00FF00) << QRgb(0x0000FF);
}

// Painted twice, the coin shows the second paint over its oval (some 260 pixels) and nothing of the
// first: the conversion follows the paint, and the screen is drawn again each time.
void PaintTest::APaintedCoinShowsExactlyItsNewPaint() {
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(QRgb, was);
    QFETCH(QRgb, is);
    GameWindow game;
    QWidget* coin = game.Find("picCoin(6)");
    game.Click(first);
    game.ClickCoin(6);
    QUINDLE_TRY_VERIFY(PixelsOf(OnScreen(coin), was) > 200);
    game.Click(then);
    game.ClickCoin(6);
    QUINDLE_TRY_VERIFY(PixelsOf(OnScreen(coin), is) > 200);
    QCOMPARE(PixelsOf(OnScreen(coin), was), 0);
}

void PaintTest::ColourButtonsShowTheirPaintInsideAOnePixelEdge_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRgb>("paint");
    const struct {
        const char* Name;
        QRgb Rgb;
    } paints[] = {{"Red", 0xFF0000}, {"Yellow", 0xFFFF00}, {"Green", 0x00FF00}, {"Blue", 0x0000FF}};
    for (const char* group : {"", "Left", "Off", "Right"}) {
        for (const auto& paint : paints) {
            const QString name = QStringLiteral("cmd%1%2").arg(group, paint.Name);
            QTest::newRow(qPrintable(name)) << name << paint.Rgb;
        }
    }
}

void PaintTest::ColourButtonsShowTheirPaintInsideAOnePixelEdge() {
    QFETCH(QString, button);
    QFETCH(QRgb, paint);
    GameWindow game;
    const QImage drawn = game.Find(button)->grab().toImage();
    const int right = drawn.width() - 1;
    const int bottom = drawn.height() - 1;
    QVERIFY((drawn.pixel(0, 0) & 0xFFFFFF) != paint);
    QVERIFY((drawn.pixel(right, bottom) & 0xFFFFFF) != paint);
    QCOMPARE(drawn.pixel(1, 1) & 0xFFFFFF, paint);
    QCOMPARE(drawn.pixel(right - 1, bottom - 1) & 0xFFFFFF, paint);
    QCOMPARE(PixelsOf(drawn, paint), (drawn.width() - 2) * (drawn.height() - 2));
}

QTEST_MAIN(PaintTest)
#include "PaintTest.moc"
