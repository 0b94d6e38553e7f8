// SPDX-License-Identifier: GPL-3.0-or-later
// What the recalculation reads and writes of the window, and the values it
// hands on to the drawing. The recalculation itself is the engine's
// (engine/recalculation.h), with the table of shown values beside it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rz {

// What the recalculation needs of the window.
class TriangleFields {
public:
    enum class Leg { A, B };  // Edit1, Edit2
    // Label10 .. Label16: c, area, alpha, beta, h, p, q.
    enum class Value { C, Area, Alpha, Beta, H, P, Q };

    virtual ~TriangleFields() = default;
    virtual std::int16_t ScalePosition() const = 0;            // UpDown1.Position
    virtual std::string LegText(Leg leg) const = 0;            // UTF-8
    virtual void SetLegText(Leg leg, std::string_view text) = 0;
    virtual void SetValueCaption(Value value, std::string_view text) = 0;
};

// The values the drawing continues with, as stored doubles, and the scale
// the recalculation read (pixels per unit of length). Beta is never stored
// by the recalculation: `beta` is 90 - alpha rounded to a double, for those
// who want the number (its label's text is formed before the rounding).
struct TriangleValues {
    std::int32_t scale = 0;
    double a = 0, b = 0, c = 0, area = 0, alpha = 0, beta = 0, p = 0, q = 0, h = 0;
};

} // namespace rz
