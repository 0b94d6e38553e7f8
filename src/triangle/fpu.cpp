// SPDX-License-Identifier: GPL-3.0-or-later
#include "fpu.h"

#include "errors/errors.h"

#include <cfenv>
#include <cmath>

namespace rz {
namespace fpu {

void Clear() noexcept
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // The x87 and SSE status flags directly: the library call saves and
    // reloads the whole x87 environment, many times slower, and the figure
    // clears them for every coordinate.
    asm volatile("fnclex" ::: "memory");
    unsigned int csr = 0;
    asm volatile("stmxcsr %0" : "=m"(csr)::"memory");
    csr &= ~0x3Fu;  // the six exception flags; masks and rounding unchanged
    asm volatile("ldmxcsr %0" ::"m"(csr) : "memory");
#else
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

void Check()
{
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised == 0)
        return;
    Clear();
    if (raised & FE_INVALID)
        throw EInvalidOp();
    if (raised & FE_DIVBYZERO)
        throw EZeroDivide();
    throw EOverflow();
}

double Store(Extended v)
{
    // The narrowing conversion sets FE_OVERFLOW when |v| exceeds the double range.
    const double d = Materialize(static_cast<double>(Materialize(v)));
    Check();
    return d;
}

} // namespace fpu

std::int32_t RoundCoord(Extended v)
{
    // v is already formed; flags left by earlier, unrelated work must not
    // count against this conversion. llrintl rounds in the current mode
    // (nearest, ties to even) on the full extended value and raises
    // FE_INVALID for a NaN or an out-of-range result.
    v = fpu::Materialize(v);
    fpu::Clear();
    const long long r = fpu::Materialize(std::llrintl(fpu::Materialize(v)));
    if (std::fetestexcept(FE_INVALID)) {
        fpu::Clear();
        throw EInvalidOp();
    }
    // Only the inexact flag can be left now, which no check looks at.
    // Low 32 bits as a signed value (well defined modulo 2^32 since C++20).
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned long long>(r)));
}

} // namespace rz
