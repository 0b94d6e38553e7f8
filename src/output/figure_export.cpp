// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/figure_export.h"

#include "output/figure_svg.h"

#include "errors/errors.h"
#include "language/translations.h"
#include "platform/graphics/qimage_bitmap.h"
#include "platform/graphics/qt_canvas.h"
#include "language/translations.h"
#include "output/whole_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace rz {

namespace {


QSize AreaOf(const FigureInput& in)
{
    return QSize(in.width, in.height);
}

// Keeps a copy of the picture DrawFigure hands to its area, and where.
class PictureKeeper final : public TBitmapArea {
public:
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
    ratio = factory.DevicePixelRatio();
    QImage image(static_cast<int>(std::ceil(in.width * ratio)), static_cast<int>(std::ceil(in.height * ratio)),
                 QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QPainterCanvas area(painter, AreaOf(in));
        DrawFigure(in, factory, area);
    }
    const int dotsPerMeter = static_cast<int>(std::lround(kFileDpi * ratio / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

std::unique_ptr<VectorPicture> FigurePicture(const FigureInput& in)
{
    VectorPictureFactory pictures;
    PictureKeeper keeper;
    DrawFigure(in, pictures, keeper);
    if (!keeper.kept)  // an area without pixels: nothing to show
        keeper.kept = std::make_unique<VectorPicture>();
    return std::move(keeper.kept);
}

void PaintFigurePicture(const VectorPicture& picture, QSize area, QPainter& painter, const QRectF& target)
{
    if (area.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(FigureDeviceTransform(area, target), true);
    VectorCanvas canvas(painter, area);
    canvas.Draw(0, 0, picture);
    painter.restore();
}

namespace {

QByteArray PdfBytes(const FigureInput& in)
{
    const std::unique_ptr<VectorPicture> picture = FigurePicture(in);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QString::fromLatin1(kProgramTitle));
    pdf.setTitle(QString::fromLatin1(kProgramTitle));
    pdf.setResolution(static_cast<int>(kFileDpi));
    const QSizeF page(in.width * 72 / kFileDpi, in.height * 72 / kFileDpi);
    // One page of the area's size, in portrait whatever its shape (a custom
    // size keeps its width and height as given).
    pdf.setPageLayout(QPageLayout(QPageSize(page, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    PaintFigurePicture(*picture, AreaOf(in), painter, QRectF(0, 0, pdf.width(), pdf.height()));
    painter.end();
    return bytes;
}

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

bool FigureFormatAvailable(FigureFormat format)
{
    return format != FigureFormat::Svg || kSvgAvailable;
}

QByteArray FigureFileBytes(const FigureInput& in, FigureFormat format, qreal ratio)
{
    switch (format) {
    case FigureFormat::Png:
        return PngBytes(FigureImage(in, ratio));
    case FigureFormat::Svg:
        return SvgBytes(in);
    case FigureFormat::Pdf:
        return PdfBytes(in);
    }
    return {};
}

std::unique_ptr<QMimeData> FigureMimeData(const FigureInput& in, qreal ratio)
{
    const QImage image = FigureImage(in, ratio);
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    data->setData(QStringLiteral("image/png"), PngBytes(image));
    return data;
}

bool PrintFigure(const FigureInput& in, QPrinter& printer)
{
    const std::unique_ptr<VectorPicture> picture = FigurePicture(in);
    printer.setDocName(QString::fromLatin1(kProgramTitle));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the printable area's top-left corner.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    PaintFigurePicture(*picture, AreaOf(in), painter, QRectF(0, 0, page.width(), page.height()));
    return painter.end();
}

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
    const char* text = nullptr;
    switch (error) {
    case ENOSPC: text = QT_TRANSLATE_NOOP("FileWriting", "no space left on the disk"); break;
#if defined(EDQUOT)
    case EDQUOT: text = QT_TRANSLATE_NOOP("FileWriting", "the disk quota is used up"); break;
#endif
    case EROFS: text = QT_TRANSLATE_NOOP("FileWriting", "the file system is read-only"); break;
    case EACCES: text = QT_TRANSLATE_NOOP("FileWriting", "permission denied"); break;
    case EPERM: text = QT_TRANSLATE_NOOP("FileWriting", "operation not permitted"); break;
    case ENOENT: text = QT_TRANSLATE_NOOP("FileWriting", "no such file or folder"); break;
    case ENOTDIR: text = QT_TRANSLATE_NOOP("FileWriting", "a part of the path is not a folder"); break;
    case EISDIR: text = QT_TRANSLATE_NOOP("FileWriting", "this is a folder"); break;
    case ENAMETOOLONG: text = QT_TRANSLATE_NOOP("FileWriting", "the file name is too long"); break;
#if defined(ELOOP)
    case ELOOP: text = QT_TRANSLATE_NOOP("FileWriting", "too many levels of symbolic links"); break;
#endif
    case EIO: text = QT_TRANSLATE_NOOP("FileWriting", "input/output error"); break;
    case ENOMEM: text = QT_TRANSLATE_NOOP("FileWriting", "not enough memory"); break;
#if defined(ETXTBSY)
    case ETXTBSY: text = QT_TRANSLATE_NOOP("FileWriting", "the file is in use by a running program"); break;
#endif
    case EFBIG: text = QT_TRANSLATE_NOOP("FileWriting", "the file is too large"); break;
    case EBUSY: text = QT_TRANSLATE_NOOP("FileWriting", "the file or folder is busy"); break;
    case kNotARegularFile:
        text = QT_TRANSLATE_NOOP("FileWriting", "not a regular file (a pipe, socket or device)");
        break;
    default: break;
    }
    if (text == nullptr)
        return systemText.empty() ? QString::fromLatin1(std::strerror(error)) : QString::fromLocal8Bit(systemText);
    return Translate(language, "FileWriting", text);
}

std::optional<QString> SaveWholeFile(const std::filesystem::path& path, const QByteArray& bytes, Language language)
{
    const std::optional<WriteFailure> failure =
        WriteWholeFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!failure)
        return std::nullopt;
    return WriteFailureText(failure->error, failure->reason, language);
}

QString CannotSaveText(Language language, const QString& file, const QString& reason)
{
    return Translate(language, "SaveFigure", QT_TRANSLATE_NOOP("SaveFigure", "'%1' cannot be saved: %2"))
        .arg(file, reason);
}

QString NoSvgText(Language language)
{
    return Translate(language, "SaveFigure",
                     QT_TRANSLATE_NOOP("SaveFigure", "this build of the program does not write SVG files"));
}

} // namespace rz
