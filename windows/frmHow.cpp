#include "frmHow.h"

#include "PrintedPage.h"
#include "Twips.h"

namespace quindle {

frmHow::frmHow(QWidget* parent) : HelpWindow(parent, "frmHow", "How To Play Quindle", 4830, 6540) {
    move(twips::Point(360, 450));
    auto* pic1 = new PrintedPage(this);
    pic1->setGeometry(twips::Rect({240, 120, 4335, 6255}));
    pic1->Print({
        "First, place the coins you wish to compare on the two sides",
        "of the scale, as explained below.  Next, click the Weigh",
        "Coins button.  The results will appear on the right.  After",
        "examining the results select a new set of coins to compare",
        "and weigh them.  After the third weighing you will be",
        "asked to guess which is the odd coin.",
        "",
        "Color coding the coins, as explained below, will help you",
        "to keep track of the coins as you begin to rule some out.",
        "",
        "In each new game, a new coin is selected at random and it's",
        "weight is assigned at random as well.  Regardless of which",
        "coin is the odd one and whether it is lighter or heavier",
        "than the others, it IS possible to discover the odd coin",
        "after three weighings.  Good luck.",
        "",
        "To move coins to and from the scale:",
        "     1 - Click the Left, Right, Off, or All Off button.",
        "     2 - Click the coin(s) that you wish to move.",
        "",
        "To color code individual coins:",
        "     1 - Click on any of the colored buttons on the upper.",
        "         right.",
        "     2 - Click on the coin(s) you wish to change to that color.",
        "",
        "You can color code all the coins on the left side of the",
        "scale by clicking on the colored buttons that lie just",
        "above the left button.  The colored buttons above the Right",
        "and Off buttons function similarly.",
    });
    AddOkButton(pic1, {1680, 5760, 1095, 495});
}

}  // namespace quindle
