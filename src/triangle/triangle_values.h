// SPDX-License-Identifier: GPL-3.0-or-later
// The first half of the recalculation: read the scale and the two legs,
// replace missing or non-positive legs by their defaults, compute and show
// the seven derived values.
#pragma once

#include "triangle/numtext.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rz {

// Pixels per unit of length, taken from the scale control at the start of
// every recalculation and read by the figure drawing.
extern std::int32_t Scale;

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

// The values the drawing continues with, as stored doubles.
struct TriangleValues {
    std::int32_t scale = 0;
    double a = 0, b = 0, c = 0, area = 0, alpha = 0, p = 0, q = 0, h = 0;
};

// Steps 1 to 11 of the recalculation, in their order. Errors (EConvertError,
// EOverflow, ...) end it at the step that raised them; what was written
// before stays written. The legs are read and the values written in `format`;
// without one, in WindowNumberFormat().
TriangleValues ComputeTriangleValues(TriangleFields& fields, const NumberFormat& format);
TriangleValues ComputeTriangleValues(TriangleFields& fields);

} // namespace rz
