// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "desktop/CoinBox.h"
#include "desktop/KeptGame.h"
#include "desktop/frmCoins.h"
#include "tests/desktop/ModalAnswer.h"
#include "tests/support/DealSource.h"

namespace quindle::testing {

// The real main window with a chosen odd coin, shown and active, and ways to click its controls
// by their names. Its game is kept in a folder of its own, or in the one given, where an earlier
// window may have kept one. The game runs quietly on every platform: a warning from Qt fails the
// test, but for the offscreen platform's notices that it has no window manager to pass size hints
// to, nor one to raise a menu's popup or give it the keyboard.
struct GameWindow {
    explicit GameWindow(CoinIndex odd = 12, bool heavy = true, const QString& folder = {})
        : source(odd, heavy),
          kept(folder.isEmpty() ? ownFolder.path() : folder),
          window(source, kept) {
        QTest::failOnWarning(
            QRegularExpression("^(?!This plugin does not support "
                               "(propagateSizeHints|raise|grabbing the keyboard))"));
        window.show();
        QVERIFY(WaitUntilActive(&window));
    }

    template <typename Widget = QWidget>
    Widget* Find(const QString& name) {
        auto* found = window.findChild<Widget*>(name);
        if (found == nullptr) {
            qFatal("no control named %s", qPrintable(name));
        }
        return found;
    }

    void Click(const QString& name) { QTest::mouseClick(Find(name), Qt::LeftButton); }

    // Alt and a button's mnemonic letter. The button answers with an animated click that lands
    // a moment later; this returns once it has.
    void PressMnemonic(Qt::Key key, const QString& button) {
        QSignalSpy clicked(Find<QAbstractButton>(button), &QAbstractButton::clicked);
        QTest::keyClick(&window, key, Qt::AltModifier);
        QUINDLE_TRY_COMPARE(clicked.count(), 1);
    }

    void ClickCoin(CoinIndex i) { Click(QStringLiteral("picCoin(%1)").arg(i)); }

    void Lay(std::initializer_list<CoinIndex> left, std::initializer_list<CoinIndex> right) {
        Click("cmdLeft");
        for (CoinIndex i : left) {
            ClickCoin(i);
        }
        Click("cmdRight");
        for (CoinIndex i : right) {
            ClickCoin(i);
        }
    }

    // Three weighings of coin 1 against coin 3, each waited for, so that Guess is shown.
    void PlayToGuessing() {
        for (int n = 0; n < WeighingsPerGame; ++n) {
            Lay({1}, {3});
            Click("cmdWeigh");
            QUINDLE_TRY_COMPARE(Board().Game().Weighings, n + 1);
        }
        QVERIFY(Find("cmdGuess")->isVisible());
    }

    // Modal and over the main window, which a compositor needs to know to keep it on top and
    // focused, and to give the focus back when it closes.
    bool OwnsModally(const QWidget* modal) const {
        return modal->isModal() &&
               modal->windowHandle()->transientParent() == window.windowHandle();
    }

    const CoinBoard& Board() const { return window.Board(); }

    DealSource source;
    QTemporaryDir ownFolder;
    KeptGame kept;
    frmCoins window;
};

struct SeenMessage {
    QString Title;
    QString Text;
};

// Answers the next message box with OK and remembers what it said.
inline void AcceptNextMessage(SeenMessage& seen) {
    AnswerNextModal([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        seen = {box->windowTitle(), box->text()};
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

}  // namespace quindle::testing
