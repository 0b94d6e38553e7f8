// SPDX-License-Identifier: GPL-3.0-or-later
// The values a recalculation shows, as one table: which value, what its
// caption is, how its text is formed. The window's value labels, what a
// screen reader is told, the figure's description, the command line and
// the tests all read this table; nothing else says which value goes where.
//
//   row  value  key      caption (line of a     caption   value    text
//                        language's section)    label     label
//   0    c      "c"      5  "Hypotenuse"        Label3    Label10  "5"
//   1    area   "area"   6  "Flächeninhalt"     Label4    Label11  "6"
//   2    alpha  "alpha"  7  "Alpha"             Label5    Label12  "36.87°"
//   3    beta   "beta"   8  "Beta"              Label6    Label13  "53.13°"
//   4    h      "h"      9  "Höhe auf c"        Label7    Label14  "2.4"
//   5    p      "p"      10 "Abschnitt p"       Label8    Label15  "1.8"
//   6    q      "q"      11 "Abschnitt q"       Label9    Label16  "3.2"
//
// The rows are in the order the window shows them, top to bottom; the
// recalculation computes and writes them in its own order (c, area, alpha,
// beta, p, q, h), which triangle/triangle_values.h gives.
#pragma once

#include "triangle/numtext.h"
#include "triangle/triangle_values.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace rz {

using Value = TriangleFields::Value;
using Leg = TriangleFields::Leg;

// How a value's text is formed: the general format with four significant
// digits (FloatToStrF ffGeneral, precision 4, digits 2), an angle followed
// directly by the degree sign.
enum class ValueFormat { Length, Degrees };

struct ValueRow {
    Value value;
    // The value's name where it is written out for a program or a test
    // (the command line's columns): plain ASCII.
    std::string_view key;
    // The line of a language's section of the text table that captions it
    // (1-based within the section, as the language switch counts).
    int captionLine;
    // The layout names of its caption label and its value label.
    std::string_view captionLabel;
    std::string_view valueLabel;
    ValueFormat format;
    // Where the recalculation stores its number.
    double TriangleValues::*number;
};

inline constexpr std::size_t kValueCount = 7;

// The table, in the window's order.
inline constexpr std::array<ValueRow, kValueCount> kValueRows = {{
    {Value::C, "c", 5, "Label3", "Label10", ValueFormat::Length, &TriangleValues::c},
    {Value::Area, "area", 6, "Label4", "Label11", ValueFormat::Length, &TriangleValues::area},
    {Value::Alpha, "alpha", 7, "Label5", "Label12", ValueFormat::Degrees, &TriangleValues::alpha},
    {Value::Beta, "beta", 8, "Label6", "Label13", ValueFormat::Degrees, &TriangleValues::beta},
    {Value::H, "h", 9, "Label7", "Label14", ValueFormat::Length, &TriangleValues::h},
    {Value::P, "p", 10, "Label8", "Label15", ValueFormat::Length, &TriangleValues::p},
    {Value::Q, "q", 11, "Label9", "Label16", ValueFormat::Length, &TriangleValues::q},
}};

// The row of `value`.
const ValueRow& RowOf(Value value);

// The index of `value` in the table's order (0 for c .. 6 for q).
constexpr std::size_t IndexOf(Value value)
{
    for (std::size_t i = 0; i < kValueRows.size(); ++i) {
        if (kValueRows[i].value == value)
            return i;
    }
    return kValueRows.size();
}

// The text of `v` as the row's label shows it, in `format`:
//     ValueText(RowOf(Value::Alpha), 36.869897645844, {}) == "36.87°"
std::string ValueText(const ValueRow& row, Extended v, const NumberFormat& format);

// A length as the value labels write one ("3", "2.4", "1.235E4"): the legs
// in the figure's description.
std::string LengthText(double v, const NumberFormat& format);

} // namespace rz
