// SPDX-License-Identifier: GPL-3.0-or-later
// The first half of the recalculation: read the scale and the two legs,
// replace missing or non-positive legs by their defaults, compute and show
// the seven derived values, each as its row of engine/value_rows.h forms it.
#pragma once

#include "triangle/numtext.h"
#include "triangle/triangle_values.h"

namespace rz {

// Steps 1 to 11 of the recalculation, in their order:
//  1. the scale := the up-down's 16-bit position, widened;
//  2. an empty leg text (length zero; blanks are not empty) becomes "3"
//     for a, then "4" for b;
//  3. leg a read and stored as a double; not > 0 (0, -0, negative, below
//     the double range) -> the field gets "3" and a = 3; 4. the same for b
//     with "4" (a, write-back included, is done before b is read);
//  5. c (Label10), 6. area (Label11), 7. alpha (Label12), 8. beta
//     (Label13, from the stored alpha, never stored), 9. p (Label15),
//     10. q (Label16), 11. h (Label14, from the stored p and q), each
//     label written as soon as its value is stored.
// Errors (EConvertError, EOverflow, ...) end it at the step that raised
// them; what was written before stays written. The legs are read and the
// values written in `format`, the caller's.
TriangleValues ComputeTriangleValues(TriangleFields& fields, const NumberFormat& format);

} // namespace rz
