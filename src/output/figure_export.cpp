// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/figure_export.h"

#include "output/decimal_text.h"
#include "errors/errors.h"
#include "figure/figure_svg.h"
#include "output/fit_scale.h"
#include "output/whole_file.h"
#include "language/translations.h"
#include "platform/graphics/qimage_bitmap.h"
#include "platform/graphics/qt_canvas.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPagedPaintDevice>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace rz {

namespace {

// Turns a FigureInput into an image, file bytes, clipboard data or a printed page, and saves bytes
// to disk with a translated reason on failure. PNG and clipboard start from FigureImage, which
// draws pixels at a device ratio. PDF and printing start from FigurePicture, a vector picture that
// PaintFigurePicture scales into a target rectangle, while SVG is built from the input by
// FigureSvg. FigureView and PixelMillimetres settle which part of the area shows and how large a
// pixel becomes.
constexpr double kFileDpi = 96;

QSize AreaOf(const FigureInput& in)
{
    return QSize(in.width, in.height);
}

// Keeps a copy of the picture DrawFigure hands to its area, and where.
class PictureKeeper final : public TBitmapArea {
public:
    // Copies the picture, so that it can be used after DrawFigure has returned; a further call
    // would replace the copy.
    void Draw(std::int32_t x, std::int32_t y, const TBitmap& source) override
    {
        const auto* picture = dynamic_cast<const VectorPicture*>(&source);
        if (picture == nullptr)
            throw EInternalError("not a picture of the vector picture factory");
        kept = std::make_unique<VectorPicture>(*picture);
        at = {x, y};
    }

    std::unique_ptr<VectorPicture> kept;
    TPoint at;
};

} // namespace

// Only the text after the last dot counts, in any case: "a.b.PNG" gives Png, "figure" and
// "figure.jpg" give nothing.
std::optional<FigureFormat> FigureFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return FigureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return FigureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return FigureFormat::Pdf;
    return std::nullopt;
}

QImage FigureImage(const FigureInput& in, qreal ratio)
{
    QImageBitmapFactory factory(ratio);
    // The ratio is read back from the factory, so that image size, painter scale and resolution
    // agree with the bitmaps it makes.
    ratio = factory.DevicePixelRatio();
    // Rounded up so that no part of an edge pixel is lost: 101 pixels at ratio 1.5 are 151.5,
    // hence 152.
    QImage image(static_cast<int>(std::ceil(in.width * ratio)), static_cast<int>(std::ceil(in.height * ratio)),
                 QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // From here a painter on the image works in figure pixels; Qt multiplies by the ratio.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        // The enclosing block ends the painter before the image's resolution is set and the image
        // is returned.
        QPainter painter;
        BeginImagePainting(painter, image);
        QPainterCanvas area(painter, AreaOf(in));
        DrawFigure(in, factory, area);
    }
    // An inch is 0.0254 m: ratio 1 gives 96 / 0.0254 = 3780 dots per metre after rounding, ratio 2
    // gives 7559.
    const int dotsPerMeter = static_cast<int>(std::lround(kFileDpi * ratio / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

QRect FigureView(const FigureInput& in, bool crop)
{
    // A negative width or height counts as 0, which makes the area empty.
    const QRect area(0, 0, std::max(in.width, 0), std::max(in.height, 0));
    if (!crop)
        return area;
    const FigureExtent e = ExtentOf(in, FigureLetterCells());
    // The four bounds are held in 64 bits; once clipped to the area and found not to cross, they
    // fit the int casts below.
    const std::int64_t left = std::max<std::int64_t>(e.left - kCropMargin, 0);
    const std::int64_t top = std::max<std::int64_t>(e.top - kCropMargin, 0);
    // QRect::right() is the last column inside, so an area 400 wide clips at 399; bottom() works
    // alike.
    const std::int64_t right = std::min<std::int64_t>(e.right + kCropMargin, area.right());
    const std::int64_t bottom = std::min<std::int64_t>(e.bottom + kCropMargin, area.bottom());
    // Bounds cross when the extent lies wholly outside the area or the area is empty; the whole
    // area is then the view.
    if (left > right || top > bottom)
        return area;
    // This QRect constructor includes both corners: from 10 to 19 the width is 10.
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

// The scale is in pixels per unit of length: 10 mm per unit at scale 40 make a pixel 0.25 mm.
// Without a positive unit size and scale, a pixel has its 96 dpi size, about 0.2646 mm.
double PixelMillimetres(const FigureInput& in, double unitMm)
{
    if (unitMm > 0 && in.scale > 0)
        return unitMm / in.scale;
    return 25.4 / kFileDpi;
}

// A view of 400 by 300 pixels at 0.25 mm each needs 100 by 75 mm of paper.
QSizeF FigurePaperSize(const FigureInput& in, const FigureOutput& out)
{
    const double mm = PixelMillimetres(in, out.unitMm);
    const QRect view = FigureView(in, out.crop);
    return QSizeF(view.width() * mm, view.height() * mm);
}

// Draws the whole area first and cuts afterwards, so a cropped image holds the same pixels as the
// uncropped one.
QImage FigureImage(const FigureInput& in, const FigureOutput& out)
{
    QImage image = FigureImage(in, out.ratio);
    if (image.isNull())
        return image;
    // Taken from the image, not from out.ratio, because the factory decides the ratio really used.
    const qreal ratio = image.devicePixelRatio();
    if (out.crop) {
        const QRect view = FigureView(in, true);
        // Device pixels that the view covers only in part are kept: near edges round down, far
        // edges up. The + 1 goes from the last pixel to the edge behind it, the - 1 back again.
        // Columns 10 to 19 at ratio 1.5 become floor(15) to ceil(30) - 1, that is 15 to 29.
        const QRect pixels(QPoint(static_cast<int>(std::floor(view.left() * ratio)),
                                  static_cast<int>(std::floor(view.top() * ratio))),
                           QPoint(static_cast<int>(std::ceil((view.right() + 1) * ratio)) - 1,
                                  static_cast<int>(std::ceil((view.bottom() + 1) * ratio)) - 1));
        // QImage::copy fills places outside the image with blank pixels, so the rectangle is held
        // inside it.
        image = image.copy(pixels.intersected(image.rect()));
        image.setDevicePixelRatio(ratio);
    }
    // Replaces the 96 dpi value with the size asked for: at ratio 2 and 0.25 mm per figure pixel,
    // 1000 * 2 / 0.25 = 8000 dots per metre.
    const int dotsPerMeter = static_cast<int>(std::lround(1000 * ratio / PixelMillimetres(in, out.unitMm)));
    // At ratio 1 a pixel wider than 2000 mm would round to 0 dots per metre; 1 is the least that
    // is set.
    image.setDotsPerMeterX(std::max(dotsPerMeter, 1));
    image.setDotsPerMeterY(std::max(dotsPerMeter, 1));
    return image;
}

// Runs the same DrawFigure as the image does, but with a factory for vector pictures and a keeper
// in place of a canvas. The result is never null, so callers dereference it without a check.
std::unique_ptr<VectorPicture> FigurePicture(const FigureInput& in)
{
    VectorPictureFactory pictures;
    PictureKeeper keeper;
    DrawFigure(in, pictures, keeper);
    if (!keeper.kept)  // an area without pixels: nothing to show
        keeper.kept = std::make_unique<VectorPicture>();
    // The move is needed: a member of a local object is not moved implicitly on return, and a
    // unique_ptr cannot be copied.
    return std::move(keeper.kept);
}

void PaintFigurePicture(const VectorPicture& picture, QSize area, QPainter& painter, const QRectF& target,
                        const QRectF& view)
{
    // Returns before save(), so there is nothing to restore.
    if (area.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // An empty view stands for the whole area. The final true combines the transform with the one
    // the painter already has instead of replacing it.
    painter.setTransform(
        FigureDeviceTransform(view.isEmpty() ? QRectF(0, 0, area.width(), area.height()) : view, target), true);
    VectorCanvas canvas(painter, area);
    canvas.Draw(0, 0, picture);
    painter.restore();
}

namespace {


// The letters' font as every device draws them (the screen, PDF, the
// printer): the family the system stands in for the one asked for, at the
// screen's pixel height for the points, in the window-text colour.
SvgFont SystemSvgFont(std::string_view family, int points)
{
    // Only family and pixel height are replaced; the other attributes stay those of the canvas's
    // default font.
    QFont asked = DefaultCanvasFont();
    asked.setFamily(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    asked.setPixelSize(FontPixelHeight(points));
    // Resolved before anything is measured, so that the family name, the metrics and the weight
    // all describe the same font.
    const QFont font = ResolvedFont(asked);
    // The width function below captures a copy of the metrics, because it is called after this
    // function has returned.
    const QFontMetrics metrics(font);
    return {font.family().toStdString(),
            font.pixelSize(),
            metrics.ascent(),
            metrics.height(),
            [metrics](std::string_view text) {
                return metrics.horizontalAdvance(
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            },
            font.bold(),
            static_cast<TColor>(WindowTextColor().rgb() & 0xFFFFFF)};
}

// The crop reaches the SVG as the origin and size of its page, in figure pixels.
QByteArray SvgBytes(const FigureInput& in, const FigureOutput& out)
{
    const QRect view = FigureView(in, out.crop);
    SvgPage page;
    page.x = view.x();
    page.y = view.y();
    page.width = view.width();
    page.height = view.height();
    // Stays 0 when no unit size is asked for, where PixelMillimetres alone would give the 96 dpi
    // size.
    page.pixelMm = out.unitMm > 0 ? PixelMillimetres(in, out.unitMm) : 0;
    const SvgWords words{out.title.toStdString(), out.description.toStdString(), out.language.toStdString()};
    const std::string svg = FigureSvg(in, SystemSvgFont, words, page);
    return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
}


// Qt's PDF writer gives the page whole points, counted from its top-left
// corner. The page's box is set to the exact size here, below the same top
// edge, in as many bytes as it had, so that no offset in the file moves.
void SetExactPageBox(QByteArray& pdf, double widthPt, double heightPt, double qtHeightPt)
{
    static const QByteArray kKey = "/MediaBox [";
    const qsizetype from = pdf.indexOf(kKey);
    // The box is changed only when the key occurs exactly once; otherwise the file keeps Qt's
    // page.
    if (from < 0 || pdf.indexOf(kKey, from + 1) >= 0)
        return;
    const qsizetype start = from + kKey.size();
    const qsizetype end = pdf.indexOf(']', start);
    if (end < 0)
        return;
    // A PDF box lists left, bottom, right, top, with y upwards, so the surplus height is cut by
    // raising the bottom. For 100 by 75 mm on a page 213 points high this gives "0 0.4016 283.4646
    // 213".
    QByteArray box = QStringLiteral("0 %1 %2 %3")
                         .arg(DecimalText(qtHeightPt - heightPt, 4), DecimalText(widthPt, 4), DecimalText(qtHeightPt, 4))
                         .toLatin1();
    // A longer text would shift the bytes after it and break the file's offsets, so Qt's box
    // stays.
    if (box.size() > end - start)
        return;
    // Spaces before the closing bracket mean nothing in a PDF array and fill the old length
    // exactly.
    box += QByteArray(end - start - box.size(), ' ');
    pdf.replace(start, end - start, box);
}

// Gives empty bytes when the paper exceeds kLargestPageMm in either direction or the painter
// cannot begin.
QByteArray PdfBytes(const FigureInput& in, const FigureOutput& out)
{
    const std::unique_ptr<VectorPicture> picture = FigurePicture(in);
    const QRect view = FigureView(in, out.crop);
    const QSizeF paper = FigurePaperSize(in, out);
    if (paper.width() > kLargestPageMm || paper.height() > kLargestPageMm)
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QString::fromLatin1(kProgramTitle));
    pdf.setTitle(out.title.isEmpty() ? QString::fromLatin1(kProgramTitle) : out.title);
    constexpr int kResolution = 1200;
    pdf.setResolution(kResolution);
    // One page of the view's size, in portrait whatever its shape (a custom
    // size keeps its width and height as given): Qt's whole points, at
    // least as large, then the exact size.
    const double widthPt = paper.width() * 72 / 25.4, heightPt = paper.height() * 72 / 25.4;
    // The 1e-6 absorbs floating-point error: a width meant as 72 points but computed a hair above
    // it stays 72 instead of becoming 73.
    const QSizeF qtPage(std::ceil(widthPt - 1e-6), std::ceil(heightPt - 1e-6));
    pdf.setPageLayout(QPageLayout(QPageSize(qtPage, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    const double dots = kResolution / 72.0;
    // The target is the exact size, at 1200 / 72 dots per point from the top-left corner. What
    // Qt's rounded-up page has beyond it lies at the right and bottom, where SetExactPageBox cuts
    // it off.
    PaintFigurePicture(*picture, AreaOf(in), painter, QRectF(0, 0, widthPt * dots, heightPt * dots), view);
    // Ending the painter writes the rest of the PDF, its cross-reference table included; the bytes
    // can be edited only after that.
    painter.end();
    buffer.close();
    SetExactPageBox(bytes, widthPt, heightPt, qtPage.height());
    return bytes;
}

// Empty bytes stand for a null image or a failed encoding. The PNG also carries the image's dots
// per metre.
QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace

QByteArray FigureFileBytes(const FigureInput& in, FigureFormat format, const FigureOutput& out)
{
    switch (format) {
    case FigureFormat::Png:
        return PngBytes(FigureImage(in, out));
    case FigureFormat::Svg:
        return SvgBytes(in, out);
    case FigureFormat::Pdf:
        return PdfBytes(in, out);
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

// Everything but the ratio keeps the defaults of FigureOutput.
QByteArray FigureFileBytes(const FigureInput& in, FigureFormat format, qreal ratio)
{
    FigureOutput out;
    out.ratio = ratio;
    return FigureFileBytes(in, format, out);
}

std::unique_ptr<QMimeData> FigureMimeData(const FigureInput& in, qreal ratio)
{
    FigureOutput out;
    out.ratio = ratio;
    return FigureMimeData(in, out);
}

// Offers one rendering twice, as a Qt image and as encoded PNG, so a receiver can take either
// form.
std::unique_ptr<QMimeData> FigureMimeData(const FigureInput& in, const FigureOutput& out)
{
    const QImage image = FigureImage(in, out);
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), PngBytes(image));
    return data;
}

// Without a unit size the whole area is fitted to the printable area. With one, the figure is
// printed at that size, cropped whatever out.crop says, and centred; if it does not fit, TooLarge
// is returned before any printing begins.
PrintOutcome PrintFigure(const FigureInput& in, PrintPage& page, const FigureOutput& out)
{
    const std::unique_ptr<VectorPicture> picture = FigurePicture(in);
    // The painter's origin is the printable area's top-left corner.
    const QRectF printable = page.Device().pageLayout().paintRect(QPageLayout::Millimeter);
    // Dots per millimetre: 600 dpi give about 23.6.
    const double dots = page.Resolution() / 25.4;
    QRectF view(FigureView(in, false));
    QRectF target(0, 0, printable.width() * dots, printable.height() * dots);
    if (out.unitMm > 0) {
        view = FigureView(in, true);
        const double mm = PixelMillimetres(in, out.unitMm);
        const QSizeF paper(view.width() * mm, view.height() * mm);
        // A hundredth of a millimetre of rounding in the printer's page.
        if (paper.width() > printable.width() + 0.01 || paper.height() > printable.height() + 0.01)
            return PrintOutcome::TooLarge;
        // Half the free space goes on each side: a figure 100 mm wide on 190 mm starts at 45 mm.
        target = QRectF((printable.width() - paper.width()) / 2 * dots, (printable.height() - paper.height()) / 2 * dots,
                        paper.width() * dots, paper.height() * dots);
    }
    // Set before the painter begins, since that starts the print job which bears the name.
    page.SetDocName(out.title.isEmpty() ? QString::fromLatin1(kProgramTitle) : out.title);
    QPainter painter;
    if (!painter.begin(&page.Device()))
        return PrintOutcome::NotStarted;
    PaintFigurePicture(*picture, AreaOf(in), painter, target, view);
    // A failing end() is reported as NotStarted too.
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::NotStarted;
}

// Windows paths are wide text, so no character passes through a code page; elsewhere encodeName
// gives the bytes Qt itself uses for file names.
std::filesystem::path NativePath(const QString& path)
{
#if defined(_WIN32)
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString WriteFailureText(int error, const std::string& systemText, Language language)
{
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it in English; the
    // lookup follows after the switch. Null means that no case matched.
    const char* text = nullptr;
    switch (error) {
    //: the disk or file system is full
    case ENOSPC: text = QT_TRANSLATE_NOOP("FileWriting", "no space left on the disk"); break;
#if defined(EDQUOT)
    //: the user's share of the disk is full
    case EDQUOT: text = QT_TRANSLATE_NOOP("FileWriting", "the disk quota is used up"); break;
#endif
    //: mounted read-only, or a write-protected medium
    case EROFS: text = QT_TRANSLATE_NOOP("FileWriting", "the file system is read-only"); break;
    //: the user may not write the file or create files in the folder
    case EACCES: text = QT_TRANSLATE_NOOP("FileWriting", "permission denied"); break;
    //: the system does not allow the operation to this user
    case EPERM: text = QT_TRANSLATE_NOOP("FileWriting", "operation not permitted"); break;
    //: a folder of the path does not exist
    case ENOENT: text = QT_TRANSLATE_NOOP("FileWriting", "no such file or folder"); break;
    case ENOTDIR: text = QT_TRANSLATE_NOOP("FileWriting", "a part of the path is not a folder"); break;
    //: the name given is that of a folder
    case EISDIR: text = QT_TRANSLATE_NOOP("FileWriting", "this is a folder"); break;
    case ENAMETOOLONG: text = QT_TRANSLATE_NOOP("FileWriting", "the file name is too long"); break;
#if defined(ELOOP)
    case ELOOP: text = QT_TRANSLATE_NOOP("FileWriting", "too many levels of symbolic links"); break;
#endif
    //: the disk or the network file system failed
    case EIO: text = QT_TRANSLATE_NOOP("FileWriting", "input/output error"); break;
    case ENOMEM: text = QT_TRANSLATE_NOOP("FileWriting", "not enough memory"); break;
#if defined(ETXTBSY)
    case ETXTBSY: text = QT_TRANSLATE_NOOP("FileWriting", "the file is in use by a running program"); break;
#endif
    case EFBIG: text = QT_TRANSLATE_NOOP("FileWriting", "the file is too large"); break;
    case EBUSY: text = QT_TRANSLATE_NOOP("FileWriting", "the file or folder is busy"); break;
    case kNotARegularFile:
        //: the name is that of something other than a file
        text = QT_TRANSLATE_NOOP("FileWriting", "not a regular file (a pipe, socket or device)");
        break;
    default: break;
    }
    // The system's text is preferred, with strerror for an empty one. Both values go into a single
    // arg call, so a "%1" inside the system's text is not replaced.
    if (text == nullptr)
        //: an error the program has no words of its own for: %1 its number, %2 the system's text
        //: for it
        return Translate(language, "FileWriting", QT_TRANSLATE_NOOP("FileWriting", "error %1 (%2)"))
            .arg(QString::number(error), systemText.empty() ? QString::fromLocal8Bit(std::strerror(error))
                                                            : QString::fromLocal8Bit(systemText));
    return Translate(language, "FileWriting", text);
}

// Nothing returned means the file was written; a text is the reason why it was not.
std::optional<QString> SaveWholeFile(const std::filesystem::path& path, const QByteArray& bytes, Language language)
{
    const std::optional<WriteFailure> failure =
        WriteWholeFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!failure)
        return std::nullopt;
    return WriteFailureText(failure->error, failure->reason, language);
}

// The name is escaped for display, and one arg call fills both places, so a file called "a%2.png"
// keeps its "%2".
QString CannotSaveText(Language language, const QString& file, const QString& reason)
{
    //: report: a figure file could not be written; %1: the file, %2: the system's reason
    return Translate(language, "SaveFigure", QT_TRANSLATE_NOOP("SaveFigure", "'%1' cannot be saved: %2"))
        .arg(ShownName(file), reason);
}

// Covers the direction marks, the embeddings and overrides (0x202A to 0x202E) and the isolates
// (0x2066 to 0x2069), which can change the order in which surrounding text is displayed.
bool IsBidiControl(char16_t unit)
{
    return unit == 0x061C || unit == 0x200E || unit == 0x200F || (unit >= 0x202A && unit <= 0x202E) ||
           (unit >= 0x2066 && unit <= 0x2069);
}

QString ShownName(const QString& name)
{
    QString shown;
    for (const QChar c : name) {
        // Works on UTF-16 units; surrogates lie in none of the tested ranges, so characters beyond
        // 0xFFFF pass unchanged.
        const char16_t unit = c.unicode();
        if (unit == '\n')
            shown += QStringLiteral("\\n");
        else if (unit == '\r')
            shown += QStringLiteral("\\r");
        else if (unit == '\t')
            shown += QStringLiteral("\\t");
        else if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || unit == 0x2028 || unit == 0x2029 || IsBidiControl(unit))
            shown += QStringLiteral("\\u%1").arg(static_cast<unsigned>(unit), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace rz
