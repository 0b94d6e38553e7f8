// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form_zoom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rz::zoom {

namespace {

// Must stay ascending, since StepFrom takes the first match from either end. The ends must equal
// kSmallestStep and kLargestStep, which are written separately.
constexpr std::array<double, 8> kSteps{0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0};
// Zooms that differ by less are the same step.
constexpr double kSameZoom = 1e-6;

// Only the client area grows with the zoom; the frame's margins are added afterwards at their own
// size.
bool Fits(QSize client, const QMargins& frame, QSize room, double zoom)
{
    const QSize outer = Zoomed(client, zoom).grownBy(frame);
    return outer.width() <= room.width() && outer.height() <= room.height();
}

} // namespace

std::span<const double> Steps()
{
    return kSteps;
}

double ValidZoom(double zoom)
{
    // Tested before the clamp, which would pass a NaN through. An infinite value also becomes 1,
    // not an end of the range.
    if (!std::isfinite(zoom))
        return 1.0;
    return std::clamp(zoom, kSmallestFit, kLargestStep);
}

double StepFrom(double zoom, int direction)
{
    if (direction > 0) {
        for (double step : kSteps) {
            // Without the tolerance, a zoom a rounding error below 1.1 would step up to 1.1 again
            // and seem not to move.
            if (step > zoom + kSameZoom)
                return step;
        }
        return std::max(zoom, kSteps.back());
    }
    // A direction of 0 also comes here and counts as down.
    for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it) {
        if (*it < zoom - kSameZoom)
            return *it;
    }
    // At 0.67, a screen's fit, no step is smaller; the minimum keeps 0.67, so zooming out never
    // enlarges.
    return std::min(zoom, kSteps.front());
}

int Zoomed(int length, double zoom)
{
    if (zoom == 1.0)
        return length;
    return static_cast<int>(std::lround(length * zoom));
}

QSize Zoomed(QSize size, double zoom)
{
    return {Zoomed(size.width(), zoom), Zoomed(size.height(), zoom)};
}

QRect Zoomed(QRect rect, double zoom)
{
    if (zoom == 1.0)
        return rect;
    // The far edges are left + width and top + height, because QRect::right() is one less. At 1.5,
    // a place at 1 of width 1 covers 2 to 3 and its neighbour starts at 3; scaling the width alone
    // would give 2 and overlap.
    const int left = Zoomed(rect.left(), zoom);
    const int top = Zoomed(rect.top(), zoom);
    const int right = Zoomed(rect.left() + rect.width(), zoom);
    const int bottom = Zoomed(rect.top() + rect.height(), zoom);
    return {left, top, right - left, bottom - top};
}

QPoint CornerAround(QPoint twiceCentre, QSize outer)
{
    // Integer division rounds towards zero, but negative desktop coordinates must round down too:
    // -3 gives -2, not -1.
    const auto half = [](int twice) { return twice >= 0 ? twice / 2 : -((-twice + 1) / 2); };
    return {half(twiceCentre.x() - outer.width()), half(twiceCentre.y() - outer.height())};
}

QSize FrameRoom(const QRect& available, const QRect& desktop)
{
    if (!desktop.contains(available)) {
        // A screen beside the one the desktop is centred on: its own area.
        return available.size();
    }
    // Twice the smaller distance from the desktop's centre line to the
    // available area's edges, in each direction.
    const auto room = [](int deskStart, int deskLength, int start, int length) {
        // With a desktop 1920 wide and a 60-pixel panel at the left, this is 2 * (960 - 60) = 1800
        // and the other side 1920, so the room is 1800. For an odd length the two halves round so
        // that neither side is overestimated.
        const int before = 2 * (deskStart + deskLength / 2 - start);
        const int after = 2 * (start + length - (deskStart + (deskLength + 1) / 2));
        // An area wholly on one side of the centre line gives 0, which FitZoom answers with
        // kSmallestFit.
        return std::max(0, std::min(before, after));
    };
    return {room(desktop.left(), desktop.width(), available.left(), available.width()),
            room(desktop.top(), desktop.height(), available.top(), available.height())};
}

double FitZoom(QSize client, const QMargins& frame, QSize room)
{
    if (Fits(client, frame, room, kLargestStep))
        return kLargestStep;
    const int width = room.width() - frame.left() - frame.right();
    const int height = room.height() - frame.top() - frame.bottom();
    double zoom = kLargestStep;
    // An empty side sets no limit and must not be divided by.
    if (client.width() > 0)
        zoom = std::min(zoom, static_cast<double>(width) / client.width());
    if (client.height() > 0)
        zoom = std::min(zoom, static_cast<double>(height) / client.height());
    // In hundredths, downwards until the rounded sizes fit, from a little
    // above the ratio of the sizes (rounding may let a larger zoom fit).
    const int smallest = static_cast<int>(std::lround(kSmallestFit * 100));
    const int largest = static_cast<int>(std::lround(kLargestStep * 100));
    // For 984x684 in a room of 1000x700 without a frame, the ratio 1.016 starts the search at 102;
    // 1004 pixels are too wide, 101 gives 994x691 and fits.
    int hundredths = std::clamp(static_cast<int>(std::floor(zoom * 100 + kSameZoom)) + 1, smallest, largest);
    // The search ends at kSmallestFit even if that does not fit.
    while (hundredths > smallest && !Fits(client, frame, room, hundredths / 100.0))
        --hundredths;
    return hundredths / 100.0;
}

} // namespace rz::zoom
