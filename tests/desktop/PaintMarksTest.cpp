// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <array>
#include <cmath>

#include "desktop/ColourButton.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/OwnSettings.h"

using namespace quindle;
using namespace quindle::testing;

// The paints' marks, for a player who cannot tell the paints apart by colour: the Game menu's
// item turns them on and off, the choice outlives the window, and the marks drawn tell every
// two paints apart in each colour-blind view.
class PaintMarksTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void OffAtFirstAndTheGameLooksAsItAlwaysHas();
    void AClickOnTheItemTurnsThemOnAndAgainOff();
    void AltMAndCTurnThemOn();
    void TheChoiceOutlivesTheWindow();
    void EveryTwoPaintsDifferByTheirMarksInEachColourBlindView_data();
    void EveryTwoPaintsDifferByTheirMarksInEachColourBlindView();

  private:
    OwnSettings settings_;
};

namespace {

QAction* Item(GameWindow& game) {
    return game.Find<QAction>("mnuMarks");
}

// Whether every coin and every colour button shows its mark, or none does; anything between
// fails.
void ExpectEveryMark(GameWindow& game, bool shown) {
    const QList<CoinBox*> coins = game.window.findChildren<CoinBox*>();
    const QList<ColourButton*> buttons = game.window.findChildren<ColourButton*>();
    QCOMPARE(coins.size(), 12);
    QCOMPARE(buttons.size(), 16);
    for (CoinBox* coin : coins) {
        QVERIFY2(coin->Marked() == shown, qPrintable(coin->objectName()));
    }
    for (ColourButton* button : buttons) {
        QVERIFY2(button->Marked() == shown, qPrintable(button->objectName()));
    }
    QCOMPARE(Item(game)->isChecked(), shown);
}

}  // namespace

// The game's settings file lives in a folder of the test's own, never the player's.
void PaintMarksTest::initTestCase() {
    QVERIFY(settings_.IsValid());
    settings_.Use();
}

void PaintMarksTest::init() {
    settings_.Forget();
}

void PaintMarksTest::OffAtFirstAndTheGameLooksAsItAlwaysHas() {
    GameWindow game;
    QVERIFY(Item(game)->isCheckable());
    ExpectEveryMark(game, false);
}

// The menu is opened by a click on the bar. Qt 6.8's offscreen platform delivers no synthesized
// click to an item of an open menu, so what a click there does is done here: the menu closes,
// then the item is triggered.
void PaintMarksTest::AClickOnTheItemTurnsThemOnAndAgainOff() {
    GameWindow game;
    QMenuBar* bar = game.window.menuBar();
    auto* menu = game.Find<QMenu>("mnuGame");
    for (bool shown : {true, false}) {
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        QUINDLE_TRY_VERIFY(menu->isVisible());
        QVERIFY(menu->actions().contains(Item(game)) && Item(game)->isVisible());
        menu->hide();
        Item(game)->trigger();
        ExpectEveryMark(game, shown);
    }
}

void PaintMarksTest::AltMAndCTurnThemOn() {
    GameWindow game;
    QTest::keyClick(&game.window, Qt::Key_M, Qt::AltModifier);
    QUINDLE_TRY_VERIFY(game.Find<QMenu>("mnuGame")->isVisible());
    QTest::keyClick(game.Find<QMenu>("mnuGame"), Qt::Key_C);
    QUINDLE_TRY_VERIFY(!game.Find<QMenu>("mnuGame")->isVisible());
    ExpectEveryMark(game, true);
}

// Kept in the standard settings place as the player chooses, and read by the next window.
void PaintMarksTest::TheChoiceOutlivesTheWindow() {
    {
        GameWindow game;
        Item(game)->trigger();
        ExpectEveryMark(game, true);
    }
    QFile file(settings_.File());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().contains("paintMarks=true"), qPrintable(file.fileName()));
    {
        GameWindow game;
        ExpectEveryMark(game, true);
        Item(game)->trigger();
    }
    GameWindow game;
    ExpectEveryMark(game, false);
}

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color Vision
// Deficiency", IEEE TVCG 15(6), 2009: their matrices at severity 1.0, for linear RGB.
const Matrix Protanopia{{{0.152286, 1.052583, -0.204868},
                         {0.114503, 0.786281, 0.099216},
                         {-0.003882, -0.048116, 1.051998}}};
const Matrix Deuteranopia{{{0.367322, 0.860646, -0.227968},
                           {0.280085, 0.672501, 0.047413},
                           {-0.011820, 0.042940, 0.968881}}};
const Matrix Tritanopia{{{1.255528, -0.076749, -0.178779},
                         {-0.078411, 0.930809, 0.147602},
                         {0.004733, 0.691367, 0.303900}}};

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The relative luminance (WCAG) of a pixel as a viewer with the deficiency sees it.
double SeenLuminance(QRgb pixel, const Matrix& deficiency) {
    const std::array<double, 3> rgb{Linear(qRed(pixel)), Linear(qGreen(pixel)),
                                    Linear(qBlue(pixel))};
    const std::array<double, 3> weights{0.2126, 0.7152, 0.0722};
    double luminance = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        double seen = 0;
        for (std::size_t column = 0; column < 3; ++column) {
            seen += deficiency[row][column] * rgb[column];
        }
        luminance += weights[row] * std::clamp(seen, 0.0, 1.0);
    }
    return luminance;
}

// The pixels of a control's mark, as a viewer with the deficiency sees them: those that stand
// out at 2:1 or more from what the same pixel shows with no mark.
QImage SeenMark(QWidget* control, GameWindow& game, const Matrix& deficiency) {
    Item(game)->setChecked(false);
    Item(game)->trigger();
    const QImage marked = control->grab().toImage();
    Item(game)->trigger();
    const QImage plain = control->grab().toImage();
    QImage mark(marked.size(), QImage::Format_Mono);
    mark.fill(0);
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            const double a = SeenLuminance(marked.pixel(x, y), deficiency);
            const double b = SeenLuminance(plain.pixel(x, y), deficiency);
            mark.setPixel(x, y, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 2.0);
        }
    }
    return mark;
}

int Count(const QImage& mark) {
    int count = 0;
    for (int y = 0; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x) {
            count += mark.pixelIndex(x, y);
        }
    }
    return count;
}

int Differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixelIndex(x, y) != b.pixelIndex(x, y);
        }
    }
    return count;
}

const std::array<const char*, 4> PaintNames{"Red", "Yellow", "Green", "Blue"};

}  // namespace

void PaintMarksTest::EveryTwoPaintsDifferByTheirMarksInEachColourBlindView_data() {
    QTest::addColumn<Matrix>("deficiency");
    QTest::addColumn<QString>("controls");
    for (auto [name, matrix] :
         {std::pair{"protanopia", Protanopia}, std::pair{"deuteranopia", Deuteranopia},
          std::pair{"tritanopia", Tritanopia}}) {
        for (const char* controls : {"coin", "cmd%1", "cmdLeft%1", "cmdOff%1", "cmdRight%1"}) {
            QTest::addRow("%s %s", name, controls) << matrix << QString(controls);
        }
    }
}

// Coin 1 in each paint, or the four colour buttons of one set: each mark seen at all, and every
// two marks unlike in a dozen pixels or more, where the marks' places are the same.
void PaintMarksTest::EveryTwoPaintsDifferByTheirMarksInEachColourBlindView() {
    QFETCH(Matrix, deficiency);
    QFETCH(QString, controls);
    GameWindow game;
    std::array<QImage, 4> marks;
    for (std::size_t n = 0; n < marks.size(); ++n) {
        if (controls == "coin") {
            game.Click(QString("cmd%1").arg(PaintNames[n]));
            game.ClickCoin(1);
        }
        QWidget* control =
            game.Find(controls == "coin" ? "picCoin(1)" : QString(controls).arg(PaintNames[n]));
        marks[n] = SeenMark(control, game, deficiency);
        QVERIFY2(Count(marks[n]) >= 20, PaintNames[n]);
    }
    for (std::size_t a = 0; a < marks.size(); ++a) {
        for (std::size_t b = a + 1; b < marks.size(); ++b) {
            QVERIFY2(Differing(marks[a], marks[b]) >= 12,
                     qPrintable(QString("%1 and %2").arg(PaintNames[a], PaintNames[b])));
        }
    }
}

QTEST_MAIN(PaintMarksTest)
#include "PaintMarksTest.moc"
