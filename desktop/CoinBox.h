// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "board/BoardTypes.h"
#include "board/view/Keys.h"

namespace quindle {

// picCoin(i): a coin's box, holding its oval and its greyed number. A click anywhere on the box
// is the coin's click.
class CoinBox final : public QWidget {
    Q_OBJECT

  public:
    CoinBox(CoinIndex coin, QWidget* parent);

    CoinIndex Coin() const { return coin_; }
    Colour Fill() const { return fill_; }
    void SetFill(Colour fill);
    // Its paint's mark, each side of its number, while the player wants the paints marked.
    void SetMarked(bool marked);
    bool Marked() const { return marked_; }
    // The coin's click, as a press from the keyboard or assistive technology makes it.
    void Click() { emit clicked(coin_); }

  signals:
    void clicked(CoinIndex coin);
    // An arrow key on the focused coin.
    void arrowPressed(CoinIndex coin, keys::Arrow arrow);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    CoinIndex coin_;
    Colour fill_ = Colour::Yellow;
    bool marked_ = false;
};

}  // namespace quindle
