// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>

#include "desktop/PossibilitiesPicture.h"
#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

// The pictures of What The Weighings Show, read as a screen reader reads them, and the good
// weighing it gives only when asked.
class WeighingsPicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void PicturesReadAsTablesOfWhatIsOpen_data();
    void PicturesReadAsTablesOfWhatIsOpen();
    void AGoodWeighingIsShownOnlyWhenAskedAndMovesNoCoin();
    void PicturesDrawNoPaintInAnyLook_data();
    void PicturesDrawNoPaintInAnyLook();
};

namespace {

// A picture as the accessibility tree gives it: a table's name, its column headers, and each
// row's cells.
struct TableSeen {
    QString Name;
    QStringList Headers;
    QList<QStringList> Rows;
};

TableSeen ReadTable(QAccessibleInterface* table) {
    TableSeen seen{table->text(QAccessible::Name), {}, {}};
    QAccessibleTableInterface* cells = table->tableInterface();
    // The header's words through the table itself: a cell's columnHeaderCells() makes a new
    // interface at each call that Qt never frees.
    for (int column = 0; column < cells->columnCount(); ++column) {
        seen.Headers << cells->columnDescription(column);
    }
    for (int row = 0; row < cells->rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < cells->columnCount(); ++column) {
            line << cells->cellAt(row, column)->text(QAccessible::Name);
        }
        seen.Rows << line;
    }
    return seen;
}

void CollectTables(QAccessibleInterface* node, QList<TableSeen>& tables) {
    if (node->role() == QAccessible::Table) {
        tables << ReadTable(node);
        return;
    }
    for (int k = 0; k < node->childCount(); ++k) {
        CollectTables(node->child(k), tables);
    }
}

struct WindowSeen {
    QStringList Lines;
    QList<TableSeen> Tables;
};

WindowSeen ReadWindow(QWidget* window) {
    WindowSeen seen{window->findChild<QTextEdit*>("txtWeighings")->toPlainText().split('\n'), {}};
    CollectTables(QAccessible::queryAccessibleInterface(window), seen.Tables);
    return seen;
}

const QStringList PlainHeaders{"Coin", "May be light", "May be heavy"};

// Twelve rows: the coin, whether it may be light, whether it may be heavy. A coin that may be
// neither is heard as genuine.
QList<QStringList> Rows(const QString& light, const QString& heavy) {
    QList<QStringList> rows;
    for (int coin = 1; coin <= 12; ++coin) {
        const bool mayBeLight = light[coin - 1] == 'y';
        const bool mayBeHeavy = heavy[coin - 1] == 'y';
        rows << QStringList{QString::number(coin) + (mayBeLight || mayBeHeavy ? "" : ", genuine"),
                            mayBeLight ? "yes" : "no", mayBeHeavy ? "yes" : "no"};
    }
    return rows;
}

}  // namespace

void WeighingsPicturesTest::PicturesReadAsTablesOfWhatIsOpen_data() {
    QTest::addColumn<int>("odd");
    QTest::addColumn<bool>("oddHeavy");
    QTest::addColumn<QString>("caption");
    // Coin 1 to 12, y where the coin may still be light, and heavy.
    QTest::addColumn<QString>("mayBeLight");
    QTest::addColumn<QString>("mayBeHeavy");
    QTest::newRow("balance") << 12 << true << "After the first weighing: 8 of 24 possible"
                             << "nnnnnnnnyyyy"
                             << "nnnnnnnnyyyy";
    QTest::newRow("left lighter") << 3 << false << "After the first weighing: 8 of 24 possible"
                                  << "yyyynnnnnnnn"
                                  << "nnnnyyyynnnn";
    QTest::newRow("left heavier") << 6 << false << "After the first weighing: 8 of 24 possible"
                                  << "nnnnyyyynnnn"
                                  << "yyyynnnnnnnn";
}

// After 1, 2, 3 and 4 against 5, 6, 7 and 8, the start's picture has all 24 open and the first
// weighing's what that weighing left.
void WeighingsPicturesTest::PicturesReadAsTablesOfWhatIsOpen() {
    QFETCH(int, odd);
    QFETCH(bool, oddHeavy);
    QFETCH(QString, caption);
    QFETCH(QString, mayBeLight);
    QFETCH(QString, mayBeHeavy);
    GameWindow game(static_cast<CoinIndex>(odd), oddHeavy);
    game.Lay({1, 2, 3, 4}, {5, 6, 7, 8});
    game.Click("cmdWeigh");
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, 1);
    WindowSeen seen;
    AnswerNextModal([&](QWidget* window) {
        seen = ReadWindow(window);
        window->hide();
    });

    game.Find<QAction>("mnuWeighings")->trigger();

    QCOMPARE(seen.Tables.size(), 2);
    QCOMPARE(seen.Tables[0].Name, QString("At the start: 24 of 24 possible"));
    QCOMPARE(seen.Tables[0].Headers, PlainHeaders);
    QCOMPARE(seen.Tables[0].Rows, Rows("yyyyyyyyyyyy", "yyyyyyyyyyyy"));
    QCOMPARE(seen.Tables[1].Name, caption);
    QCOMPARE(seen.Tables[1].Headers, PlainHeaders);
    QCOMPARE(seen.Tables[1].Rows, Rows(mayBeLight, mayBeHeavy));
}

// Alt+G asks for a good weighing after the first weighing balanced: the text opens at it, its
// picture marks its coins' pans, and not a coin moves. The next opening starts without it.
void WeighingsPicturesTest::AGoodWeighingIsShownOnlyWhenAskedAndMovesNoCoin() {
    GameWindow game;
    game.Lay({1, 2, 3, 4}, {5, 6, 7, 8});
    game.Click("cmdWeigh");
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, 1);
    const GameState state = game.Board().Game();
    const BoardView view = game.Board().View();
    WindowSeen before;
    WindowSeen asked;
    QString caption;
    QList<QKeySequence> mnemonics;
    bool active = false;
    bool clicked = false;
    QString lineAtCursor;
    bool askedOnce = false;
    AnswerNextModal([&](QWidget* window) {
        before = ReadWindow(window);
        auto* button = window->findChild<QAbstractButton*>("cmdGoodWeighing");
        caption = button->text();
        for (const QAbstractButton* other : window->findChildren<QAbstractButton*>()) {
            mnemonics << QKeySequence::mnemonic(other->text());
        }
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        // The window's own shortcuts answer once the application has made it the active one.
        active =
            QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }, PatienceMs);
        QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
        clicked = QTest::qWaitFor([&] { return clicks.count() == 1; }, PatienceMs);
        asked = ReadWindow(window);
        lineAtCursor = window->findChild<QTextEdit*>("txtWeighings")->textCursor().block().text();
        askedOnce = !button->isEnabled();
        window->hide();
    });
    game.Find<QAction>("mnuWeighings")->trigger();
    WindowSeen again;
    AnswerNextModal([&](QWidget* window) {
        again = ReadWindow(window);
        window->hide();
    });
    game.Find<QAction>("mnuWeighings")->trigger();

    QCOMPARE(caption, QString("Show A &Good Weighing"));
    QCOMPARE(mnemonics.count(QKeySequence("Alt+G")), 1);
    QVERIFY(active);
    QVERIFY(clicked);
    QVERIFY(askedOnce);
    QVERIFY(game.Board().Game() == state);
    QVERIFY(game.Board().View() == view);

    const QString hint =
        "A good weighing now: coins 1 and 9 against coins 10 and 11 (coin 1 is known to be "
        "genuine). It would split the 8 into 3, 3 and 2, and whatever it showed, a plan could "
        "still always find the odd coin.";
    QVERIFY(!before.Lines.contains(hint));
    QCOMPARE(before.Tables.size(), 2);
    const QStringList withHint = before.Lines + QStringList{"", hint};
    QCOMPARE(asked.Lines, withHint);
    QCOMPARE(lineAtCursor, hint);
    QCOMPARE(asked.Tables.size(), 3);
    QCOMPARE(asked.Tables[2].Name, QString("A good weighing now: 8 of 24 possible"));
    const QStringList hintHeaders = PlainHeaders + QStringList{"In the good weighing"};
    QCOMPARE(asked.Tables[2].Headers, hintHeaders);
    QList<QStringList> rows = Rows("nnnnnnnnyyyy", "nnnnnnnnyyyy");
    const QStringList pans{"left pan", "no", "no",       "no",        "no",        "no",
                           "no",       "no", "left pan", "right pan", "right pan", "no"};
    for (int row = 0; row < 12; ++row) {
        rows[row] << pans[row];
    }
    QCOMPARE(asked.Tables[2].Rows, rows);

    QCOMPARE(again.Lines, before.Lines);
    QCOMPARE(again.Tables.size(), 2);
}

namespace {

// The paints a player colours coins with: red, yellow, green, blue and cyan.
const QList<QColor> Paints{QColor(0xff, 0, 0), QColor(0xff, 0xff, 0), QColor(0, 0xff, 0),
                           QColor(0, 0, 0xff), QColor(0, 0xff, 0xff)};

// Within a quarter of the way from a paint in each of red, green and blue.
bool NearAPaint(QColor colour) {
    return std::any_of(Paints.begin(), Paints.end(), [&](const QColor& paint) {
        return qAbs(colour.red() - paint.red()) < 64 && qAbs(colour.green() - paint.green()) < 64 &&
               qAbs(colour.blue() - paint.blue()) < 64;
    });
}

QPalette Look(QColor text, QColor ground) {
    QPalette look;
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
        look.setColor(role, text);
    }
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) {
        look.setColor(role, ground);
    }
    return look;
}

}  // namespace

void WeighingsPicturesTest::PicturesDrawNoPaintInAnyLook_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("ground");
    QTest::newRow("light") << QColor(0, 0, 0) << QColor(0xff, 0xff, 0xff);
    QTest::newRow("dark") << QColor(0xee, 0xee, 0xee) << QColor(0x2a, 0x2a, 0x2a);
    QTest::newRow("high contrast") << QColor(0xff, 0xff, 0xff) << QColor(0, 0, 0);
}

// Every mark, drawn in a look's inks: the odd coin proved and coins genuine, and coins open both
// ways with the good weighing's pans. No pixel could be taken for a coin's paint, and the marks
// are drawn in the text's own colour.
void WeighingsPicturesTest::PicturesDrawNoPaintInAnyLook() {
    QFETCH(QColor, text);
    QFETCH(QColor, ground);
    const Possibilities fourOpen{CoinBit(9) | CoinBit(10) | CoinBit(11) | CoinBit(12),
                                 CoinBit(9) | CoinBit(10) | CoinBit(11) | CoinBit(12)};
    for (const analysis::Picture& picture :
         {analysis::Picture{"Coin 5, light", {CoinBit(5), 0}, {}},
          analysis::Picture{
              "A good weighing", fourOpen, {CoinBit(1) | CoinBit(9), CoinBit(10) | CoinBit(11)}}}) {
        PossibilitiesPicture shown(picture, nullptr);
        shown.setPalette(Look(text, ground));
        const QImage image = shown.Table()->viewport()->grab().toImage();
        int painted = 0;
        int inText = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                painted += NearAPaint(pixel) ? 1 : 0;
                inText += pixel.rgb() == text.rgb() ? 1 : 0;
            }
        }
        QCOMPARE(painted, 0);
        QVERIFY2(inText > 100, qPrintable(QString::number(inText)));
    }
}

QTEST_MAIN(WeighingsPicturesTest)
#include "WeighingsPicturesTest.moc"
