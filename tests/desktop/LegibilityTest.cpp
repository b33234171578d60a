// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QTest>

#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// What the window draws, pixel by pixel, of a coin's number on each paint and of the edges of
// the controls with no text of their own, in the light look and in a dark one.
class LegibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void ACoinsNumberIsDrawnInItsPaintsInk_data();
    void ACoinsNumberIsDrawnInItsPaintsInk();
    void EdgesPansAndFocusStandOutFromTheFace_data();
    void EdgesPansAndFocusStandOutFromTheFace();
};

namespace {

QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

int PixelsOf(const QImage& image, QRgb rgb) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += At(image, x, y) == rgb;
        }
    }
    return count;
}

// The system's dark look, as a dark desktop theme gives it.
QPalette DarkPalette() {
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
        dark.setColor(role, QColor(0x353535));
    }
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        dark.setColor(role, QColor(0xEEEEEE));
    }
    return dark;
}

// The application's palette for one test, and the one it had afterwards.
struct PaletteInUse {
    explicit PaletteInUse(bool dark) : was(QApplication::palette()) {
        if (dark) {
            QApplication::setPalette(DarkPalette());
        }
    }
    ~PaletteInUse() { QApplication::setPalette(was); }
    QPalette was;
};

}  // namespace

void LegibilityTest::ACoinsNumberIsDrawnInItsPaintsInk_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRgb>("paint");
    QTest::addColumn<QRgb>("ink");
    QTest::addColumn<QRgb>("shadow");
    QTest::newRow("unpainted") << "" << QRgb(0xFFFF00) << QRgb(0x505050) << QRgb(0xFFFFFF);
    QTest::newRow("red") << "cmdRed" << QRgb(0xFF0000) << QRgb(0x101010) << QRgb(0xFF8080);
    QTest::newRow("yellow") << "cmdYellow" << QRgb(0xFFFF00) << QRgb(0x505050) << QRgb(0xFFFFFF);
    QTest::newRow("green") << "cmdGreen" << QRgb(0x00FF00) << QRgb(0x505050) << QRgb(0xFFFFFF);
    QTest::newRow("blue") << "cmdBlue" << QRgb(0x0000FF) << QRgb(0xD0D0D0) << QRgb(0x000000);
}

// Drawn unsmoothed, the number's type covers whole pixels: those are exactly the ink, and below
// and beside them the shadow's; nothing is left of the grey every paint once shared.
void LegibilityTest::ACoinsNumberIsDrawnInItsPaintsInk() {
    QFETCH(QString, button);
    QFETCH(QRgb, paint);
    QFETCH(QRgb, ink);
    QFETCH(QRgb, shadow);
    GameWindow game;
    if (!button.isEmpty()) {
        game.Click(button);
        game.ClickCoin(1);
    }
    QWidget* coin = game.Find("picCoin(1)");
    QFont unsmoothed = coin->font();
    unsmoothed.setStyleStrategy(QFont::NoAntialias);
    coin->setFont(unsmoothed);
    const QImage drawn = coin->grab().toImage();
    QVERIFY(PixelsOf(drawn, paint) > 200);
    QVERIFY(PixelsOf(drawn, ink) >= 5);
    QVERIFY(PixelsOf(drawn, shadow) >= 5);
    QCOMPARE(PixelsOf(drawn, 0x606060), 0);
}

void LegibilityTest::EdgesPansAndFocusStandOutFromTheFace_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QRgb>("face");
    QTest::addColumn<QRgb>("edge");
    QTest::addColumn<QRgb>("ink");
    // The light face is Qt's own; the edges read 3.95:1 and 3.65:1 against the faces, the ink
    // 18.26:1 and 10.57:1.
    QTest::newRow("light") << false << QRgb(0xEFEFEF) << QRgb(0x767676) << QRgb(0x000000);
    QTest::newRow("dark") << true << QRgb(0x353535) << QRgb(0x8C8C8C) << QRgb(0xEEEEEE);
}

// The yellow colour button and a record are framed in the edge colour, the pans drawn and the
// focus of a coin and of an empty record marked in the ink; a colour button's focus mark lies on
// its paint, in the ink of its paint's numbers.
void LegibilityTest::EdgesPansAndFocusStandOutFromTheFace() {
    QFETCH(bool, dark);
    QFETCH(QRgb, face);
    QFETCH(QRgb, edge);
    QFETCH(QRgb, ink);
    PaletteInUse palette(dark);
    GameWindow game;
    const QImage window = game.window.grab().toImage();
    QWidget* yellow = game.Find("cmdYellow");
    const QPoint corner = yellow->mapTo(&game.window, QPoint(0, 0));
    const int middle = corner.x() + yellow->width() / 2;
    const int bottom = corner.y() + yellow->height() - 1;
    QCOMPARE(At(window, middle, bottom + 1), face);
    QCOMPARE(At(window, middle, bottom), edge);
    QCOMPARE(At(window, middle, corner.y()), edge);
    QCOMPARE(At(window, corner.x() + 1, corner.y() + 1), QRgb(0xFFFF00));
    const QImage record = game.Find("picResults(0)")->grab().toImage();
    QCOMPARE(At(record, 0, 0), edge);
    QCOMPARE(At(record, record.width() - 1, record.height() - 1), edge);
    const QImage pan = game.Find("picBaseLeft")->grab().toImage();
    QCOMPARE(At(pan, pan.width() / 2, pan.height() / 2), ink);

    QWidget* coin = game.Find("picCoin(1)");
    coin->setFocus(Qt::TabFocusReason);
    QUINDLE_TRY_COMPARE(At(coin->grab().toImage(), 0, 0), ink);
    QWidget* first = game.Find("picResults(0)");
    first->setFocus(Qt::TabFocusReason);
    QUINDLE_TRY_VERIFY(PixelsOf(first->grab().toImage(), ink) > first->width() / 2);
    QWidget* blue = game.Find("cmdBlue");
    blue->setFocus(Qt::TabFocusReason);
    QUINDLE_TRY_VERIFY(PixelsOf(blue->grab().toImage(), 0xD0D0D0) > blue->width() / 2);
}

QTEST_MAIN(LegibilityTest)
#include "LegibilityTest.moc"
