// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "board/view/Controls.h"

// How a caption or a record's text is fitted into its control, in every language, alike in both
// front ends: a text that fits is drawn as it is; one a little too wide is condensed, by the
// least amount that fits, but never so far that its letters crowd. Wider still, the words must
// be shorter: the translation, not the window, gives way, and the tests say which.
namespace quindle::fitting {

// A text is never drawn narrower than this share of its own width: past it, letters of the
// game's font begin to touch.
constexpr double NarrowestShare = 0.8;

// A push button's caption keeps this far from each side, clear of the button's edge.
constexpr int ButtonInset = 45;

// The share of its own width a text is drawn at in its room: 1 where it fits, else the share
// that fills the room exactly, but never less than NarrowestShare.
double Share(double width, double room);

// Whether a text of this width, condensed as far as Share allows, fits its room.
bool Fits(double width, double room);

// How wide, in twips, a control of this kind with this place may draw its caption on one line.
int CaptionRoom(controls::Kind kind, const layout::Rect& place);

// How far apart, in twips, a record of this many lines draws them: a line's height where all of
// them fit inside the panel's frame. More lines (a balance whose left list pushes the right one
// onto a line of its own makes five) are drawn closer, by the least amount that lets the last
// line end inside the frame, but never closer than NarrowestShare of a line's height.
int RecordLinePitch(std::size_t lines);

}  // namespace quindle::fitting
