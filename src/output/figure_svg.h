// SPDX-License-Identifier: GPL-3.0-or-later
// The figure as an SVG file, apart from the other formats, so that the build
// can do without the library that writes it (RZ_WITH_QT_SVG=OFF, as for
// Windows, where no Qt SVG is built): figure_svg_qt.cpp or figure_svg_absent.cpp.
#pragma once

#include "figure/figure.h"

#include <QByteArray>

namespace rz {

// The resolution of the files: 96 dots per inch.
inline constexpr double kFileDpi = 96;

// Whether this build writes SVG files.
extern const bool kSvgAvailable;

// The SVG file of the area's size at 96 dpi (a page of W x H pixels), the
// letters as text; empty where the build writes no SVG.
QByteArray SvgBytes(const FigureInput& in);

} // namespace rz
