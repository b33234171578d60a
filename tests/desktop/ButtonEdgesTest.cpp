// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include "desktop/ButtonEdgeStyle.h"
#include "tests/desktop/Patience.h"

using namespace quindle;

// A push button's outermost pixels, as the game's style draws them in the light look and in a
// dark one, at rest and with the focus.
class ButtonEdgesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void APushButtonsFrameStandsOutFromTheFace_data();
    void APushButtonsFrameStandsOutFromTheFace();
};

namespace {

// A system look with one face for the window and its buttons.
QPalette PaletteOf(QRgb face, QRgb text) {
    QPalette palette;
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
        palette.setColor(role, QColor(face));
    }
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, QColor(text));
    }
    return palette;
}

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb rgb) {
    return 0.2126 * Linear(qRed(rgb)) + 0.7152 * Linear(qGreen(rgb)) + 0.0722 * Linear(qBlue(rgb));
}

double Contrast(QRgb one, QRgb other) {
    const double a = Luminance(one) + 0.05;
    const double b = Luminance(other) + 0.05;
    return a > b ? a / b : b / a;
}

}  // namespace

void ButtonEdgesTest::initTestCase() {
    QApplication::setStyle(new ButtonEdgeStyle);
}

void ButtonEdgesTest::APushButtonsFrameStandsOutFromTheFace_data() {
    QTest::addColumn<QRgb>("face");
    QTest::addColumn<QRgb>("text");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QRgb>("edge");
    QTest::newRow("light") << QRgb(0xEFEFEF) << QRgb(0x000000) << false << QRgb(0x767676);
    QTest::newRow("dark") << QRgb(0x353535) << QRgb(0xEEEEEE) << false << QRgb(0x8C8C8C);
    QTest::newRow("light, focused") << QRgb(0xEFEFEF) << QRgb(0x000000) << true << QRgb(0x000000);
    QTest::newRow("dark, focused") << QRgb(0x353535) << QRgb(0xEEEEEE) << true << QRgb(0xFFFFFF);
}

// The middle of each side, away from the rounded corners, is wholly the frame's colour.
void ButtonEdgesTest::APushButtonsFrameStandsOutFromTheFace() {
    QFETCH(QRgb, face);
    QFETCH(QRgb, text);
    QFETCH(bool, focused);
    QFETCH(QRgb, edge);
    QWidget window;
    window.setPalette(PaletteOf(face, text));
    QPushButton button("Weigh Coins", &window);
    button.setGeometry(10, 10, 120, 32);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window, testing::PatienceMs));
    // The window's only button takes the focus as it opens.
    if (!focused) {
        button.clearFocus();
    }
    QCOMPARE(button.hasFocus(), focused);

    const QImage image = button.grab().toImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (QPoint side : {QPoint(right / 2, 0), QPoint(right / 2, bottom), QPoint(0, bottom / 2),
                        QPoint(right, bottom / 2)}) {
        QCOMPARE(image.pixel(side) & 0xFFFFFF, edge);
    }
    QVERIFY(Contrast(edge, face) >= 3.0);
}

QTEST_MAIN(ButtonEdgesTest)
#include "ButtonEdgesTest.moc"
