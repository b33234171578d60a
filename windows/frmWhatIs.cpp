/*
 * Builds the window that tells the player the aim of the game, with the text on a printed page and
 * an OK button over its lower part.
 */
#include "frmWhatIs.h"

#include "PrintedPage.h"
#include "Twips.h"

namespace quindle {

frmWhatIs::frmWhatIs(QWidget* parent) : HelpWindow(parent, "frmWhatIs", "The Game", 4680, 3780) {
    auto* pic1 = new PrintedPage(this);
    pic1->setGeometry(twips::Rect({120, 120, 4455, 3495}));
    pic1->Print({
        "Before you lie 12 coins, all of identical appearance and",
        "condition.  All but one weigh exactly the same and the odd",
        "coin could weigh less OR more than the others.",
        "",
        "Your job is to, with the aid of a simple balancing scale, ",
        "discover which is the odd coin.  You don't need  to know",
        "whether it is heavier or lighter, nor the actual weight of",
        "any of the coins.  Simply place some coins on the left side",
        "of the scale and an equal number on the right and then",
        "weigh them.  The results will lead you to rule some of the",
        "coins out.  Through a series of weighings and by process of",
        "elimination, you must determine which is the odd coin.",
    });
    // Here the place is measured from the window: 3120 + 495 = 3615, which is also the page's
    // bottom edge, 120 + 3495. The page comes first because later siblings stack above earlier
    // ones.
    AddOkButton(this, {1680, 3120, 1215, 495});
}

}  // namespace quindle
