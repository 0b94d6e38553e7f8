// SPDX-License-Identifier: GPL-3.0-or-later
// A build without an SVG writer: SVG files are refused where they are asked
// for (the command line, the file dialog), and no bytes are made.
#include "output/figure_svg.h"

namespace rz {

const bool kSvgAvailable = false;

QByteArray SvgBytes(const FigureInput&)
{
    return {};
}

} // namespace rz
