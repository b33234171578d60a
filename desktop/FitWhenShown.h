// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace quindle {

// Fits a button's or a label's caption into its room, in twips, the first time the control is
// shown, as it reads then: a control the first view hides costs the start nothing. Guess is the
// only bold caption of the window, and fitting it at once loaded the bold face of the font:
// two fifths of what the game added to Qt's own start-up.
void FitWhenShown(QWidget* control, int roomTwips);

}  // namespace quindle
