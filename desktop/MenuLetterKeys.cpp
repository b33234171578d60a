// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#include "desktop/MenuLetterKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <array>
#include <string_view>

namespace quindle {

namespace {

// X11 and Wayland give the xkb keycode of the key as its native scan code: the Linux input
// code plus 8. The input codes of the letter keys are fixed by the key's place on the board,
// whatever layout is on: each row of letters is numbered on from its first key.
constexpr quint32 XkbFirstInputCode = 8;

struct LetterRow {
    quint32 FirstInputCode;
    std::string_view Letters;
};

constexpr std::array<LetterRow, 3> LetterRows{
    {{16, "QWERTYUIOP"}, {30, "ASDFGHJKL"}, {44, "ZXCVBNM"}}};

// The Latin letter printed on the key, or none for any other key.
QChar LetterOnKey(quint32 scanCode) {
    const quint32 code = scanCode - XkbFirstInputCode;
    for (const LetterRow& row : LetterRows) {
        if (scanCode >= XkbFirstInputCode && code >= row.FirstInputCode &&
            code - row.FirstInputCode < row.Letters.size()) {
            return QChar(row.Letters[code - row.FirstInputCode]);
        }
    }
    return {};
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
