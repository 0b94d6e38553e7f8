// SPDX-License-Identifier: GPL-3.0-or-later
// SVG through Qt SVG's generator.
#include "output/figure_svg.h"

#include "errors/errors.h"
#include "output/figure_export.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace rz {

// Makes SVG bytes by replaying the figure's vector picture through QSvgGenerator into a memory
// buffer, with the device, size and view box set before the painter begins.
const bool kSvgAvailable = true;

QByteArray SvgBytes(const FigureInput& in)
{
    const std::unique_ptr<VectorPicture> picture = FigurePicture(in);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(static_cast<int>(kFileDpi));
    svg.setSize(QSize(in.width, in.height));
    svg.setViewBox(QRectF(0, 0, in.width, in.height));
    svg.setTitle(QString::fromLatin1(kProgramTitle));
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    PaintFigurePicture(*picture, QSize(in.width, in.height), painter, QRectF(0, 0, in.width, in.height));
    // The generator writes its document when painting ends, so the bytes are complete only from
    // here on.
    painter.end();
    return bytes;
}

} // namespace rz
