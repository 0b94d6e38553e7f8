// SPDX-License-Identifier: GPL-3.0-or-later
// Extended-precision arithmetic with faults raised where they happen.
//
// All intermediate arithmetic is done in `Extended` (x87 80-bit, 64-bit
// significand, round to nearest, ties to even). The hardware keeps every fault
// masked; instead the code clears the exception flags before a computation and
// tests them afterwards, so that an invalid operation, a division by zero or
// an overflow ends the computation with EInvalidOp, EZeroDivide or EOverflow
// exactly at the step that caused it. Underflow and inexact results pass
// silently, as the masked hardware does.
//
//     fpu::Clear();
//     const double c = fpu::Store(std::sqrt(a * a + b * b));  // may throw EOverflow
#pragma once

#include <cfloat>
#include <cstdint>

namespace rz {

using Extended = long double;
static_assert(LDBL_MANT_DIG == 64, "Extended must be the x87 80-bit format (64-bit significand)");

namespace fpu {

// Forgets every pending exception flag.
void Clear() noexcept;

// The pending exception flags of the x87 unit and of SSE, kept to be put back.
struct Flags {
    unsigned x87 = 0;
    unsigned sse = 0;
};

// The flags pending now.
Flags PendingFlags() noexcept;

// Makes exactly `flags` pending again; the exception masks, the precision
// and the rounding mode stay as they are. (MinGW-w64's fesetexceptflag
// rewrites the SSE control word: its masks are lost and the faults would
// trap.)
void RestoreFlags(Flags flags) noexcept;

// Throws the error of the first pending fault (invalid, then zero-divide, then
// overflow) and clears the flags; returns normally when none is pending.
void Check();

// Keeps the compiler from moving the computation of v past the flag test.
template <class T>
inline T Materialize(T v) noexcept
{
    asm volatile("" : "+m"(v));
    return v;
}

// Tests the flags raised while computing v, then returns v unchanged.
inline Extended Checked(Extended v)
{
    v = Materialize(v);
    Check();
    return v;
}

// The square root by the x87 unit itself (fsqrt): correctly rounded in
// extended precision, and a negative argument raises the invalid-operation
// flag, as the C library on Linux does. (MinGW-w64's sqrtl, which the
// compiler calls for a negative argument, leaves the flag clear.)
inline Extended Sqrt(Extended v) noexcept
{
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    asm volatile("fsqrt" : "+t"(v));
    return v;
#else
    return __builtin_sqrtl(v);
#endif
}

// Rounds v to the nearest double, as storing into a double variable does.
// A magnitude beyond the double range raises EOverflow (so does any fault
// still pending from computing v); tiny values become subnormal or zero.
double Store(Extended v);

} // namespace fpu

// Rounds v (not first rounded to double) to the nearest 64-bit integer, ties
// to even, and returns its low 32 bits as a signed coordinate:
//     RoundCoord(2.5L) == 2, RoundCoord(3.5L) == 4, RoundCoord(-2.5L) == -2,
//     RoundCoord(3e9L) == 3000000000 - 2^32.
// A NaN, or a value that rounds outside -2^63 .. 2^63-1, raises EInvalidOp.
std::int32_t RoundCoord(Extended v);

} // namespace rz
