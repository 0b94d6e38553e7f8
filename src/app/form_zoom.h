// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom as numbers: the steps the user goes through, a length,
// place or size of the layout at a zoom, and the largest zoom at which the
// window's frame fits the room of its screen.
//
// At zoom 1 every function gives its argument back unchanged: the window as
// designed, pixel for pixel.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>

namespace rz::zoom {

// The steps of zooming in and out, from 80 % to 200 %.
std::span<const double> Steps();
inline constexpr double kSmallestStep = 0.8;
inline constexpr double kLargestStep = 2.0;
// Below this no screen makes the window smaller: its texts would be unreadable.
inline constexpr double kSmallestFit = 0.5;

// `zoom` when it is a finite number in [kSmallestFit, kLargestStep], else the
// nearest end of that range (1 for a number that is none).
double ValidZoom(double zoom);

// The next step above (`direction` > 0) or below `zoom`; beyond the last
// step in that direction, the last step or `zoom` itself if it lies further
// out already (a screen's fit below the smallest step).
double StepFrom(double zoom, int direction);

// A length of the layout at `zoom`, rounded to the nearest pixel.
int Zoomed(int length, double zoom);
// A size, each side on its own.
QSize Zoomed(QSize size, double zoom);
// A place: its edges at `zoom`, so that places that meet in the layout still
// meet when zoomed.
QRect Zoomed(QRect rect, double zoom);

// The top-left corner of a frame of `outer` size around a centre given twice
// (in whole pixels, so a centre between two pixels is exact): the corner's
// coordinates rounded down where the centre and the size leave a half pixel.
// The corner c of a frame of size s comes back: CornerAround(2 * c + s, s) is c.
QPoint CornerAround(QPoint twiceCentre, QSize outer);

// Where the window's frame may lie on its screen: `available` is the screen's
// area without panels and docks, `desktop` the area the window is centred on
// (the whole virtual desktop). A frame centred on the desktop stays inside
// the available area while it is no larger than the room.
QSize FrameRoom(const QRect& available, const QRect& desktop);

// The largest zoom at which a client area of `client` in the frame `frame`
// fits `room`: a hundredth, at most kLargestStep (1 or more where the window
// fits as designed), at least kSmallestFit.
double FitZoom(QSize client, const QMargins& frame, QSize room);

} // namespace rz::zoom
