// SPDX-FileCopyrightText: 2026 The Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include "board/Layout.h"

// The game is laid out in twips. This is the one place that turns them into Qt's logical
// pixels; Qt scales logical pixels for high-DPI screens.
namespace quindle::twips {

// 1440 twips to the inch at 96 logical pixels to the inch.
constexpr double PerPixel = 15.0;

inline int ToPixels(double twips) {
    return qRound(twips / PerPixel);
}

inline double ToPixelsF(double twips) {
    return twips / PerPixel;
}

inline QPoint Point(double left, double top) {
    return {ToPixels(left), ToPixels(top)};
}

inline QSize Size(double width, double height) {
    return {ToPixels(width), ToPixels(height)};
}

inline QRect Rect(const layout::Rect& r) {
    return {Point(r.Left, r.Top), Size(r.Width, r.Height)};
}

inline QRectF RectF(const layout::Rect& r) {
    return {ToPixelsF(r.Left), ToPixelsF(r.Top), ToPixelsF(r.Width), ToPixelsF(r.Height)};
}

}  // namespace quindle::twips
