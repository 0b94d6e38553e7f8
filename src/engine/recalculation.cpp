// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/recalculation.h"

#include "engine/value_rows.h"
#include "triangle/defaults.h"
#include "triangle/fpu.h"
#include "triangle/numtext.h"

namespace rz {

namespace {

// The extended constant nearest to pi (64-bit significand).
constexpr Extended kPi = ExtendedScaled(0xC90FDAA22168C235ULL, -62);  // 0xC.90FDAA22168C235p-2

// The value's label gets its text as the value's row forms it.
void Show(TriangleFields& fields, TriangleFields::Value value, Extended v, const NumberFormat& format)
{
    fields.SetValueCaption(value, ValueText(RowOf(value), v, format));
}

// Reads a leg; a value that is not greater than zero (zero, -0, negative, or
// positive but below the double range) is replaced by the default, which is
// written back so the field shows the value used.
double ReadLeg(TriangleFields& fields, TriangleFields::Leg leg, const char* default_text,
               double default_value, const NumberFormat& format)
{
    const Extended read = StrToFloat(fields.LegText(leg), format);
    fpu::Clear();
    const double v = fpu::Store(read);
    if (v > 0)
        return v;
    fields.SetLegText(leg, default_text);
    return default_value;
}

} // namespace

TriangleValues ComputeTriangleValues(TriangleFields& fields, const NumberFormat& format)
{

    TriangleValues r;
    // 1. The scale as the up-down control's 16-bit position, widened.
    r.scale = static_cast<std::int32_t>(fields.ScalePosition());

    // 2. Empty fields get their defaults (a text of blanks is not empty).
    if (fields.LegText(Leg::A).empty())
        fields.SetLegText(Leg::A, defaults::kLegAText);
    if (fields.LegText(Leg::B).empty())
        fields.SetLegText(Leg::B, defaults::kLegBText);

    // 3., 4. Leg a is finished, write-back included, before b is read.
    const double a = ReadLeg(fields, Leg::A, defaults::kLegAText, defaults::kLegA, format);
    const double b = ReadLeg(fields, Leg::B, defaults::kLegBText, defaults::kLegB, format);
    r.a = a;
    r.b = b;
    const Extended ea = a;
    const Extended eb = b;

    // Each step starts with clear flags and stores (and so checks) its result,
    // so a fault ends the calculation at the step that caused it.

    // 5. Hypotenuse.
    fpu::Clear();
    const double c = fpu::Store(Sqrt(ea * ea + eb * eb));
    r.c = c;
    Show(fields, Value::C, c, format);

    // 6. Area.
    fpu::Clear();
    const double area = fpu::Store((ea * eb) / 2);
    r.area = area;
    Show(fields, Value::Area, area, format);

    // 7. Alpha in degrees: times 180 first, then divided by pi.
    fpu::Clear();
    const Extended x = fpu::Checked(ea / c);
    const double alpha = fpu::Store((ArcSin(x) * 180) / kPi);
    r.alpha = alpha;
    Show(fields, Value::Alpha, alpha, format);

    // 8. Beta, formed in extended precision and formatted without a store.
    fpu::Clear();
    const Extended beta = fpu::Checked(90 - static_cast<Extended>(alpha));
    r.beta = static_cast<double>(beta);
    Show(fields, Value::Beta, beta, format);

    // 9., 10. The segments of the hypotenuse.
    fpu::Clear();
    const double p = fpu::Store((ea * ea) / c);
    r.p = p;
    Show(fields, Value::P, p, format);

    fpu::Clear();
    const double q = fpu::Store((eb * eb) / c);
    r.q = q;
    Show(fields, Value::Q, q, format);

    // 11. The height, from the stored segments; its label is written last.
    fpu::Clear();
    const double h = fpu::Store(Sqrt(static_cast<Extended>(p) * q));
    r.h = h;
    Show(fields, Value::H, h, format);
    return r;
}

} // namespace rz
