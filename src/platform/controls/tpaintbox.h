// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing area. Its paint event runs OnPaint, which draws a bitmap and
// copies it onto the area with Canvas().Draw.
//
// OnPaint runs for the paints the window system and the window ask for (the
// area shown, exposed, resized, or update() and repaint() called on it), not
// for what only changes the area's own look: a change of its focus shows or
// hides the focus mark by copying the kept figure with or without it; the
// window becoming active or inactive and a new font or style repaint
// nothing. After a new zoom the next paint runs OnRedraw instead, where it
// is set and a figure is kept.
//
// The area keeps the last figure copied onto it: a paint whose OnPaint fails
// or copies nothing shows that figure again (the window's white where nothing
// was ever copied). A Draw made outside a paint event shows the new figure at
// once, by a repaint that only copies it and does not run OnPaint again. A
// bitmap that covers the whole area becomes the kept figure itself, its image
// shared rather than copied.
//
// One image: as an ImageLender (platform/graphics/qimage_bitmap.h) the area
// lends the kept figure's image to the next bitmap of its size, which draws
// the new figure into that memory (made white only where the old figure was
// not) and is then shared back as the new kept figure. While the bitmap
// draws, the area holds no figure of its own; no paint comes in between (the
// drawing runs to its end on the one thread). A drawing that ends without
// showing its bitmap gives the image back: the old figure unchanged if
// nothing had been drawn yet, else the part drawn, and FigureSpoilt() says so
// until the next figure is shown (the window then draws the old figure again
// from its values).
//
// Both figures are white outside what their bitmaps painted: a new figure is
// shown by repainting only where the old or the new one painted, as long as
// the screen shows the kept figure everywhere else (at zoom and pixel ratio 1,
// after a whole paint and no change of the figure outside what was shown).
#pragma once

#include "figure/canvas.h"
#include "platform/graphics/qimage_bitmap.h"

#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace rz {

class TPaintBox : public QWidget, public ImageLender {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);
    ~TPaintBox() override;

    // The area's canvas, in the area's pixels. Draw copies a bitmap made by
    // QImageBitmapFactory (rz::EInternalError for any other); the drawing
    // operations paint onto the kept figure, shown by the next paint.
    TCanvas& Canvas();

    // True while the paint event runs OnPaint.
    bool InPaint() const { return inPaint_; }

    // What the area shows, at the device pixel ratio of the last bitmap.
    const QImage& Surface() const;

    // At rest (a second after the last paint) the kept figure is held as
    // 8-bit indices into its own colours, a quarter of its size, where it
    // has at most 256 colours; whatever needs it (a paint, the focus mark,
    // Surface) unpacks it first, the same pixels. True while it is packed.
    bool FigurePackedAtRest() const { return !packed_.isNull(); }

    // The window's zoom: the area is `zoom` times as large on the screen as
    // in the layout, and its canvas keeps the layout's pixels, `layoutSize`
    // of them. The figure's bitmaps are made at FigureRatio(), so each of
    // their device pixels is one of the screen's. At zoom 1 the layout size
    // is the area's size.
    void SetZoom(double zoom, QSize layoutSize);
    double Zoom() const { return zoom_; }
    // The size of the area in the canvas's pixels.
    QSize LayoutSize() const { return zoom_ == 1.0 ? size() : layoutSize_; }
    // Device pixels per canvas pixel: the screen's ratio times the zoom.
    qreal FigureRatio() const { return devicePixelRatioF() * zoom_; }

    std::function<void()> OnPaint;
    // Draws the figure last drawn anew (at the new zoom's ratio), without
    // what OnPaint does besides; run by the first paint after SetZoom.
    std::function<void()> OnRedraw;

    // Where the focus mark is drawn: a band along the area's edge.
    QRegion FocusBand() const;

    // The kept figure lent to a bitmap of exactly its size and ratio (see
    // above), and given back.
    QImage Lend(QSize size, qreal ratio, QRect& stale) override;
    void GiveBack(QImage&& image, bool changed) override;
    // True when a drawing given the kept figure's image failed after it had
    // begun to draw into it: the area shows that part until the next figure.
    bool FigureSpoilt() const { return spoilt_; }

protected:
    // With the keyboard focus (which it takes only when given a focus
    // policy), a dashed frame in the highlight colour is drawn over the
    // area's edge; without it the area shows the figure alone.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class AreaCanvas;
    friend class AreaCanvas;
    bool ShareFigure(QPoint at, const QImage& image, QRect painted);
    void MatchRatio(qreal ratio);
    QImage& SurfaceForDrawing();
    void ShowSurfaceNow();
    void CopyNow(const QRegion& region);

    void Unpack() const;
    void PackAtRest();

    std::unique_ptr<AreaCanvas> canvas_;
    mutable QImage surface_;
    // The kept figure's pixels that are not white (the rest are), and those
    // of a figure lent out.
    QRect surfaceStale_;
    QRect lentStale_;
    bool lentOut_ = false;
    bool spoilt_ = false;
    // Where the kept figure changed since it was last shown (device pixels),
    // a count of its changes, and whether the screen shows it everywhere
    // (then a new figure is shown by repainting only where it changed).
    QRect pendingChange_;
    quint64 surfaceVersion_ = 0;
    bool screenShowsSurface_ = false;
    mutable QImage packed_;
    QTimer restTimer_;
    bool inPaint_ = false;
    bool copyOnly_ = false;
    bool redrawDue_ = false;
    double zoom_ = 1.0;
    QSize layoutSize_;
};

} // namespace rz
