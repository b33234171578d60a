// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/MenuLetterKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <array>

namespace quindle {

namespace {

// X11 and Wayland give the xkb keycode of the key as its native scan code: the Linux input
// code plus 8. The input codes of the letter keys are fixed by the key's place on the board,
// whatever layout is on.
constexpr unsigned XkbFirstInputCode = 8;
constexpr std::array<char, 51> LetterOfInputCode{
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 0,   0,   0,   0,   0,   0,   'Q',
    'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 0, 0,   0,   0,   'A', 'S', 'D', 'F',
    'G', 'H', 'J', 'K', 'L', 0,   0,   0,   0,   0, 'Z', 'X', 'C', 'V', 'B', 'N', 'M'};

// The Latin letter printed on the key, or none for any other key.
QChar LetterOnKey(quint32 scanCode) {
    const quint32 code = scanCode - XkbFirstInputCode;
    if (scanCode < XkbFirstInputCode || code >= LetterOfInputCode.size()) {
        return {};
    }
    return QChar(LetterOfInputCode[code]);
}

bool IsItemsLetter(const QMenu* menu, QChar letter) {
    for (const QAction* action : menu->actions()) {
        if (action->isVisible() && action->isEnabled() &&
            QKeySequence::mnemonic(action->text())[0].key() == letter.toUpper().unicode()) {
            return true;
        }
    }
    return false;
}

// The key that types a letter no item has is handed on to the menu as the one its place
// names, so that the menu's own matching, with all it does, chooses the item.
class LetterKeys final : public QObject {
  public:
    explicit LetterKeys(QMenu* menu) : QObject(menu) { menu->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* menu = static_cast<QMenu*>(watched);
        if (key->text().size() != 1 || IsItemsLetter(menu, key->text().front())) {
            return false;
        }
        const QChar letter = LetterOnKey(key->nativeScanCode());
        if (letter.isNull() || letter == key->text().front().toUpper()) {
            return false;
        }
        QKeyEvent named(QEvent::KeyPress, Qt::Key_A + (letter.unicode() - 'A'), key->modifiers(),
                        QString(letter.toLower()));
        QCoreApplication::sendEvent(menu, &named);
        return true;
    }
};

}  // namespace

void TakeLettersByKey(QMenu* menu) {
    new LetterKeys(menu);
}

}  // namespace quindle
