// SPDX-License-Identifier: GPL-3.0-or-later
// The figure out of the window: as the drawing area's pixels (PNG, the
// clipboard), as vector drawings (SVG, PDF) and on a printer's page, each
// drawn by DrawFigure from the same input as the area's own figure.
//
// Every function draws the whole figure first and raises what DrawFigure
// raises (EInvalidOp for a coordinate beyond the 64-bit range) before any
// byte is made or any device is touched.
#pragma once

#include "figure/figure.h"
#include "language/language.h"
#include "platform/graphics/vector_canvas.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>

#include <filesystem>
#include <memory>
#include <string>
#include <optional>

class QMimeData;
class QPainter;
class QPrinter;

namespace rz {

enum class FigureFormat { Png, Svg, Pdf };

// The type a file name asks for by its extension, case ignored: ".png",
// ".svg", ".pdf"; nothing for any other name.
std::optional<FigureFormat> FigureFormatOf(const QString& path);

// Whether this build writes files of `format` (SVG may be left out of it).
bool FigureFormatAvailable(FigureFormat format);

// The pixels the drawing area shows for `in` after a repaint, at `ratio`
// device pixels per pixel (RGB32, the ratio set on the image).
QImage FigureImage(const FigureInput& in, qreal ratio);

// The figure as the vector operations DrawFigure made, ready to be painted
// onto any device (PaintFigurePicture).
std::unique_ptr<VectorPicture> FigurePicture(const FigureInput& in);

// Paints `picture`, made for an area of `area` pixels, onto `painter` as large
// as fits into `target` (the painter's coordinates), centred, keeping its
// proportions, clipped to the area.
void PaintFigurePicture(const VectorPicture& picture, QSize area, QPainter& painter, const QRectF& target);

// The file's bytes: PNG of FigureImage at `ratio` (its resolution 96 dpi
// times the ratio); SVG or PDF of the area's size at 96 dpi (a page of
// W x H pixels), the letters as text. Empty for a format this build does
// not write.
QByteArray FigureFileBytes(const FigureInput& in, FigureFormat format, qreal ratio);

// The clipboard's content: the image, and the same as "image/png".
std::unique_ptr<QMimeData> FigureMimeData(const FigureInput& in, qreal ratio);

// Prints the figure on one page of `printer`, fitted into its printable area
// and centred. False when the printer could not be started (nothing printed).
bool PrintFigure(const FigureInput& in, QPrinter& printer);

// The file name as the system takes it: the bytes of QFile::encodeName on
// Linux, UTF-16 on Windows.
std::filesystem::path NativePath(const QString& path);

// The reason for the failure `error` (an errno value or kNotARegularFile) in
// `language` where the program has a text for it,
// else `systemText` (the C library's, in its message language).
QString WriteFailureText(int error, const std::string& systemText, Language language);

// Writes `bytes` as the file `path`, whole or not at all (WriteWholeFile). On
// failure nothing is changed and the reason is returned, in `language`.
std::optional<QString> SaveWholeFile(const std::filesystem::path& path, const QByteArray& bytes, Language language);

// The report of a figure file that could not be written, as the window and
// the command line give it: English "'%1' cannot be saved: %2" with the file
// (as the system writes paths) and the reason SaveWholeFile returned.
QString CannotSaveText(Language language, const QString& file, const QString& reason);

// The reason for CannotSaveText where this build writes no SVG: English
// "this build of the program does not write SVG files".
QString NoSvgText(Language language);

} // namespace rz
