// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of reference_layouts.inc: layouts computed by tools/figure/layout_reference.py
// with exact rational arithmetic, independently of the code under test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rz::test {

struct ReferenceLayout {
    std::string name;
    int width, height;
    std::int32_t scale;
    double b, c;
    double q, p, h;   // q, p', h'
    int failingStep;  // the step whose conversion fails first; 0 when none does
    std::vector<std::int32_t> origin;   // x0, y0, xB, xF, yC, yD
    std::vector<std::int32_t> squareA;  // its second and third point
    std::vector<std::int32_t> squareB;  // its second and third point
    std::vector<std::int32_t> arc;      // top and bottom of the bounding rectangle
    std::vector<std::int32_t> letters;  // x of "B", x and y of "C"
};

inline const std::vector<ReferenceLayout>& ReferenceLayouts()
{
    static const std::vector<ReferenceLayout> rows = {
#include "reference_layouts.inc"
    };
    return rows;
}

} // namespace rz::test
