// SPDX-License-Identifier: GPL-3.0-or-later
// The figure as an SVG 1.1 document of its own exact shapes: the polygons
// with their integer vertices, the rectangle, the line, the arc and the
// letters as text, replayed from a vector picture, everything clipped to the
// area (what lies outside it, such as the background's frame, is left out),
// with the figure's description as <title> and <desc>.
#pragma once

#include "figure/canvas.h"
#include "platform/graphics/vector_canvas.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

namespace rz {

struct SvgPage {
    QSize area;          // the area the picture was drawn for, W x H pixels
    QRectF view;         // the part shown, in the area's corner coordinates (0, 0, W, H: all of it)
    double pixelMm = 0;  // millimetres per pixel on paper; 0: the size in pixels (96 dpi)
    QString title;       // <title>, one line
    QString description; // <desc>
    QString language;    // xml:lang of the texts ("de", "ru", ...); none when empty
};

// The document, UTF-8. The user coordinates are the area's corner
// coordinates (the viewBox is `view`); the shapes sit in a group moved by
// half a pixel, so that their coordinates are the canvas's own. An empty
// area or view gives an empty document of the view's size.
QByteArray SvgOfPicture(const VectorPicture& picture, TPoint at, const SvgPage& page);

} // namespace rz
