// SPDX-License-Identifier: GPL-3.0-or-later
// Extended-precision arithmetic with faults raised where they happen.
//
// All intermediate arithmetic is done in `Extended` (x87 80-bit, 64-bit
// significand, round to nearest, ties to even; extended.h). Every fault stays
// masked; instead the code clears the exception flags before a computation and
// tests them afterwards, so that an invalid operation, a division by zero or
// an overflow ends the computation with EInvalidOp, EZeroDivide or EOverflow
// exactly at the step that caused it. Underflow and inexact results pass
// silently, as the masked hardware does.
//
//     fpu::Clear();
//     const double c = fpu::Store(Sqrt(a * a + b * b));  // may throw EOverflow
#pragma once

#include "extended.h"

#include <cfenv>
#include <cstdint>

namespace rz {

namespace fpu {

// The exception flags, of the processor (x87 and SSE) with the hardware
// Extended, of the software type's own per-thread flag word otherwise.
enum Flag : unsigned {
    kInvalid = 1u,
    kZeroDivide = 2u,
    kOverflow = 4u,
    kUnderflow = 8u,
    kInexact = 16u,
    kAllFlags = 31u,
};

// Forgets every pending exception flag.
void Clear() noexcept;

// Which of `flags` are pending.
unsigned Raised(unsigned flags) noexcept;

// Sets `flags` as if an operation had raised them.
void Raise(unsigned flags) noexcept;

// Keeps the caller's pending flags out of a computation's own test and puts
// them back when it ends, so the computation is neutral to the flags:
//     { FlagScope scope; v = ...; bad = Raised(kInvalid); }  // the caller's flags are back
class FlagScope {
public:
    FlagScope() noexcept;
    ~FlagScope();
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
#if RZ_SOFT_EXTENDED
    unsigned saved_ = 0;
#else
    // The x87 and SSE flags as they were (fnstsw, stmxcsr).
    unsigned savedX87_ = 0;
    unsigned savedSse_ = 0;
#endif
};

#if !RZ_SOFT_EXTENDED
namespace detail {
constexpr int HardwareMask(unsigned flags) noexcept
{
    return ((flags & kInvalid) ? FE_INVALID : 0) | ((flags & kZeroDivide) ? FE_DIVBYZERO : 0) |
           ((flags & kOverflow) ? FE_OVERFLOW : 0) | ((flags & kUnderflow) ? FE_UNDERFLOW : 0) |
           ((flags & kInexact) ? FE_INEXACT : 0);
}
constexpr unsigned FromHardware(int mask) noexcept
{
    return ((mask & FE_INVALID) ? kInvalid : 0u) | ((mask & FE_DIVBYZERO) ? kZeroDivide : 0u) |
           ((mask & FE_OVERFLOW) ? kOverflow : 0u) | ((mask & FE_UNDERFLOW) ? kUnderflow : 0u) |
           ((mask & FE_INEXACT) ? kInexact : 0u);
}
} // namespace detail

// The processor's flags: the same library calls as written out by hand.
inline unsigned Raised(unsigned flags) noexcept
{
    return detail::FromHardware(std::fetestexcept(detail::HardwareMask(flags)));
}
inline void Raise(unsigned flags) noexcept
{
    std::feraiseexcept(detail::HardwareMask(flags));
}
// The scope's saving and putting back is in fpu.cpp: by the processor's
// own instructions, since MinGW-w64's fesetexceptflag rewrites the SSE
// control word (its fault masks are lost and the faults would trap).
#endif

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
