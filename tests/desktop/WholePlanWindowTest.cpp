// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
// The Whole Plan, opened from What The Weighings Show by mouse and by its letter: the board's
// rows as a tree a screen reader reads as one, every row open, the player's path in bold, the
// whole window on the screen, and OK back to the weighings window.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include "board/analysis/WholePlan.h"
#include "tests/desktop/GameWindow.h"

using namespace quindle;
using namespace quindle::testing;

class WholePlanWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void OpensByMouseOverTheWeighingsAndReadsAsATree();
    void OpensByKeyboardAfterTheGuessAndMarksWhereTheGameLeftThePlan();
};

namespace {

// A row of the tree as a screen reader hears it: its words, its depth, and whether it is open.
struct HeardRow {
    QString Name;
    int Depth = 0;
    bool Expandable = false;
    bool Expanded = false;
    bool Bold = false;
};

struct Seen {
    QString Title;
    QString Heading;
    QString TreeName;
    QAccessible::Role TreeRole = QAccessible::NoRole;
    QList<HeardRow> Rows;
    bool TreeFocused = false;
    bool FitsTheScreen = false;
    bool OverTheWeighings = false;
    bool BackAtTheWeighings = false;
};

int DepthOf(const QTreeWidgetItem* item) {
    int depth = 0;
    for (const QTreeWidgetItem* above = item->parent(); above != nullptr; above = above->parent()) {
        ++depth;
    }
    return depth;
}

// Every row, read through the accessibility interface of the tree, as a screen reader reads it;
// its depth and font from the row the interface names.
void ReadTree(QTreeWidget* tree, Seen& seen) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(tree);
    seen.TreeRole = reader->role();
    seen.TreeName = reader->text(QAccessible::Name);
    QTreeWidgetItemIterator item(tree);
    for (int n = 0; n < reader->childCount(); ++n) {
        QAccessibleInterface* row = reader->child(n);
        if (row == nullptr || row->role() != QAccessible::TreeItem || *item == nullptr) {
            continue;
        }
        seen.Rows.append({row->text(QAccessible::Name), DepthOf(*item),
                          row->state().expandable != 0, row->state().expanded != 0,
                          (*item)->font(0).bold()});
        ++item;
    }
}

// Opens the weighings window, then the plan from it by pressing, and reads it from inside its
// own modal loop; OK closes it, and Enter then the weighings window.
void ReadThePlan(GameWindow& game, const std::function<void(QWidget*)>& press, Seen& seen) {
    AnswerNextModal([&](QWidget* weighings) {
        // The window's own shortcuts answer once it is the active one; only then is the next
        // modal window the plan's.
        QVERIFY(WaitUntilActive(weighings));
        AnswerNextModal([&](QWidget* plan) {
            auto* tree = plan->findChild<QTreeWidget*>("treePlan");
            seen.Title = plan->windowTitle();
            seen.Heading = plan->findChild<QLabel*>("lblHeading")->text();
            seen.TreeFocused = plan->focusWidget() == tree;
            seen.OverTheWeighings = plan->parentWidget() == weighings;
            const QRect screen = plan->screen()->availableGeometry();
            seen.FitsTheScreen = plan->frameGeometry().height() <= screen.height() &&
                                 plan->frameGeometry().width() <= screen.width();
            ReadTree(tree, seen);
            QTest::mouseClick(plan->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        });
        press(weighings);
        seen.BackAtTheWeighings = weighings->isVisible();
        QTest::keyClick(weighings->findChild<QTextEdit*>("txtWeighings"), Qt::Key_Return);
    });
    game.Find<QAction>("mnuWeighings")->trigger();
}

QList<HeardRow> BoardRows(const analysis::PlanRow& row, int depth = 0) {
    QList<HeardRow> rows{{QString::fromStdString(row.Words), depth, !row.Below.empty(),
                          !row.Below.empty(), row.Path != analysis::PlayersPath::Elsewhere}};
    for (const analysis::PlanRow& below : row.Below) {
        rows += BoardRows(below, depth + 1);
    }
    return rows;
}

void ExpectTheBoardsRows(const GameWindow& game, const Seen& seen) {
    const analysis::WholePlan plan = analysis::PlanOf(game.Board().Game());
    const QList<HeardRow> expected = BoardRows(analysis::PlanRows(plan));
    QCOMPARE(seen.Rows.size(), expected.size());
    for (qsizetype n = 0; n < expected.size(); ++n) {
        QCOMPARE(seen.Rows[n].Name, expected[n].Name);
        QCOMPARE(seen.Rows[n].Depth, expected[n].Depth);
        QCOMPARE(seen.Rows[n].Expandable, expected[n].Expandable);
        QCOMPARE(seen.Rows[n].Expanded, expected[n].Expanded);
        QCOMPARE(seen.Rows[n].Bold, expected[n].Bold);
    }
    QCOMPARE(seen.Heading, QString::fromStdString(analysis::PlanHeading(plan)));
}

}  // namespace

void WholePlanWindowTest::OpensByMouseOverTheWeighingsAndReadsAsATree() {
    GameWindow game(12, true);
    game.Lay({1, 2, 3, 4}, {5, 6, 7, 8});
    game.Click("cmdWeigh");
    QUINDLE_TRY_COMPARE(game.Board().Game().Weighings, 1);
    Seen seen;

    ReadThePlan(
        game,
        [](QWidget* weighings) {
            QTest::mouseClick(weighings->findChild<QPushButton*>("cmdWholePlan"), Qt::LeftButton);
        },
        seen);

    QCOMPARE(seen.Title, QString("The Whole Plan"));
    QCOMPARE(seen.TreeRole, QAccessible::Tree);
    QCOMPARE(seen.TreeName, QString("A plan that always finds the odd coin, from the start, for "
                                    "every outcome:"));
    QVERIFY(seen.TreeFocused);
    QVERIFY(seen.OverTheWeighings);
    QVERIFY(seen.FitsTheScreen);
    QVERIFY(seen.BackAtTheWeighings);
    // The first weighing, its three outcomes, their nine and the twenty-seven leaves.
    QCOMPARE(seen.Rows.size(), 40);
    QCOMPARE(seen.Rows.first().Name,
             QString("First Weighing: coins 1, 2, 3 and 4 against coins 5, 6, 7 and 8 (your game "
                     "came this way)"));
    QVERIFY(seen.Rows.first().Bold);
    QCOMPARE(seen.Rows.last().Name, QString("If the two sides balance: this cannot happen."));
    QCOMPARE(seen.Rows.last().Depth, 3);
    QVERIFY(!seen.Rows.last().Bold);
    ExpectTheBoardsRows(game, seen);
}

// After a guess on three poor weighings, the tree starts from the start and says where the game
// left the plan; the keyboard opens it, and its letter is its own in the weighings window.
void WholePlanWindowTest::OpensByKeyboardAfterTheGuessAndMarksWhereTheGameLeftThePlan() {
    GameWindow game(12, true);
    game.PlayToGuessing();
    AnswerNextModal([&](QWidget* box) {
        AnswerNextModal([&](QWidget* dialog) { dialog->close(); });
        QTest::mouseClick(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok), Qt::LeftButton);
    });
    game.ClickCoin(12);
    Seen seen;
    QList<QKeySequence> mnemonics;

    ReadThePlan(
        game,
        [&](QWidget* weighings) {
            auto* button = weighings->findChild<QPushButton*>("cmdWholePlan");
            for (const QAbstractButton* other : weighings->findChildren<QAbstractButton*>()) {
                mnemonics << QKeySequence::mnemonic(other->text());
            }
            // Its letter clicks it a moment later, as a click shows it pressed, so here the keys
            // are those that press it at once: the focus on it, then Space.
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        },
        seen);

    QCOMPARE(mnemonics.count(QKeySequence("Alt+P")), 1);
    QVERIFY(seen.BackAtTheWeighings);
    QVERIFY(seen.FitsTheScreen);
    QVERIFY(!seen.Rows.isEmpty());
    QCOMPARE(seen.Rows.first().Name,
             QString("First Weighing: coins 1, 2, 3 and 4 against coins 5, 6, 7 and 8 (here your "
                     "game left the plan: you weighed coin 1 against coin 3)"));
    QVERIFY(seen.Rows.first().Bold);
    ExpectTheBoardsRows(game, seen);
}

QTEST_MAIN(WholePlanWindowTest)
#include "WholePlanWindowTest.moc"
