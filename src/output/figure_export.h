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
#include "output/print_page.h"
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

namespace rz {

enum class FigureFormat { Png, Svg, Pdf };

// How the figure goes out, beyond what it shows.
struct FigureOutput {
    qreal ratio = 1;      // PNG and the clipboard: device pixels per pixel
    double unitMm = 0;    // true size: millimetres on paper per unit of length; 0: 96 pixels an inch
    bool crop = false;    // only the figure's box (FigureView)
    QString title;        // the figure's name and description (SVG <title>, <desc>; PDF title)
    QString description;
    QString language;     // the language code of both ("de", ...)
};

// The white margin around the figure's box when it is cropped, in pixels.
inline constexpr int kCropMargin = 8;

// The part of the area the output shows, in the area's pixels: all of it;
// with `crop` the figure's extent (ExtentOf, the letters' cells as the
// canvas measures them) grown by kCropMargin on every side and cut to the
// area, or all of it again when nothing of the figure lies on the area.
// Raises what the layout raises.
QRect FigureView(const FigureInput& in, bool crop);

// Millimetres on paper per pixel: unitMm / in.scale at true size, 25.4 / 96
// otherwise.
double PixelMillimetres(const FigureInput& in, double unitMm);

// The largest page a PDF holds, in millimetres on either side (200 inches).
inline constexpr double kLargestPageMm = 5080;

// The type a file name asks for by its extension, case ignored: ".png",
// ".svg", ".pdf"; nothing for any other name.
std::optional<FigureFormat> FigureFormatOf(const QString& path);

// The pixels the drawing area shows for `in` after a repaint, at `ratio`
// device pixels per pixel (RGB32, the ratio set on the image).
QImage FigureImage(const FigureInput& in, qreal ratio);
// The same at out.ratio, cut to FigureView, its resolution that of
// PixelMillimetres times the ratio.
QImage FigureImage(const FigureInput& in, const FigureOutput& out);

// The figure as the vector operations DrawFigure made, ready to be painted
// onto any device (PaintFigurePicture).
std::unique_ptr<VectorPicture> FigurePicture(const FigureInput& in);

// Paints `picture`, made for an area of `area` pixels, onto `painter` as large
// as fits into `target` (the painter's coordinates), centred, keeping its
// proportions, clipped to the area; of the area only `view` (FigureView's
// rectangle, all of the area when empty).
void PaintFigurePicture(const VectorPicture& picture, QSize area, QPainter& painter, const QRectF& target,
                        const QRectF& view = {});

// The file's bytes: PNG of FigureImage; SVG (figure/figure_svg.h) or PDF of the
// view at PixelMillimetres per pixel, the letters as text. A PDF page larger
// than kLargestPageMm gives no bytes (FigurePaperSize tells before).
QByteArray FigureFileBytes(const FigureInput& in, FigureFormat format, const FigureOutput& out);
QByteArray FigureFileBytes(const FigureInput& in, FigureFormat format, qreal ratio);

// The view's size on paper in millimetres, at out.unitMm (96 dpi when 0).
QSizeF FigurePaperSize(const FigureInput& in, const FigureOutput& out);

// The clipboard's content: the image, and the same as "image/png".
std::unique_ptr<QMimeData> FigureMimeData(const FigureInput& in, const FigureOutput& out);
std::unique_ptr<QMimeData> FigureMimeData(const FigureInput& in, qreal ratio);

// Prints the figure on `page` (a printer's, output/print_page.h), centred in its printable area:
// fitted into it, or with out.unitMm at true size, cropped to the figure's
// box. TooLarge (nothing printed, the printer not started) when the box at
// true size is larger than the printable area; NotStarted when the printer
// could not be started.
enum class PrintOutcome { Printed, NotStarted, TooLarge };
PrintOutcome PrintFigure(const FigureInput& in, PrintPage& page, const FigureOutput& out);

// The file name as the system takes it: the bytes of QFile::encodeName on
// Linux, UTF-16 on Windows.
std::filesystem::path NativePath(const QString& path);

// The reason for the failure `error` (an errno value or kNotARegularFile) in
// `language` where the program has a text for it, else "error N" in
// `language` with `systemText` (the C library's, in its message language).
QString WriteFailureText(int error, const std::string& systemText, Language language);

// Writes `bytes` as the file `path`, whole or not at all (WriteWholeFile). On
// failure nothing is changed and the reason is returned, in `language`.
std::optional<QString> SaveWholeFile(const std::filesystem::path& path, const QByteArray& bytes, Language language);

// The report of a figure file that could not be written, as the window and
// the command line give it: English "'%1' cannot be saved: %2" with the file
// (as the system writes paths) and the reason SaveWholeFile returned.
// Control characters and the marks that change the writing direction in the
// file's name are shown escaped (ShownName).
QString CannotSaveText(Language language, const QString& file, const QString& reason);

// The marks that change the direction of the text around them (U+061C,
// U+200E, U+200F, U+202A..U+202E, U+2066..U+2069): a name holding them would
// show its parts in another order than its characters.
bool IsBidiControl(char16_t unit);

// `name` as a message shows it: line breaks and tabs as \n, \r, \t, other
// control characters, line and paragraph separators and direction marks as
// \uXXXX; everything else (lone surrogates too) as it stands.
QString ShownName(const QString& name);

} // namespace rz
