// SPDX-License-Identifier: GPL-3.0-or-later
#include "fpu.h"

#include "errors/errors.h"

#include <cfenv>
#include <cmath>
#include <cstdint>

namespace rz {
namespace fpu {

#if !RZ_SOFT_EXTENDED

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

FlagScope::FlagScope() noexcept
{
    std::uint16_t status = 0;
    asm volatile("fnstsw %0" : "=m"(status)::"memory");
    unsigned int csr = 0;
    asm volatile("stmxcsr %0" : "=m"(csr)::"memory");
    savedX87_ = status & 0x3Fu;
    savedSse_ = csr & 0x3Fu;
    Clear();
}

FlagScope::~FlagScope()
{
    // The x87 environment (control, status and tag words and the last
    // instruction's pointers, 28 bytes) with the status flags replaced;
    // fnstenv masks every fault as it stores, fldenv brings the stored
    // control word back.
    struct X87Environment {
        std::uint16_t control, unused0, status, unused1, tags, unused2;
        std::uint32_t instruction;
        std::uint16_t selector, opcode;
        std::uint32_t operand;
        std::uint16_t operandSelector, unused3;
    } environment;
    static_assert(sizeof(X87Environment) == 28);
    asm volatile("fnstenv %0" : "=m"(environment)::"memory");
    environment.status = static_cast<std::uint16_t>((environment.status & ~0x3Fu) | savedX87_);
    asm volatile("fldenv %0" ::"m"(environment) : "memory");
    unsigned int csr = 0;
    asm volatile("stmxcsr %0" : "=m"(csr)::"memory");
    csr = (csr & ~0x3Fu) | savedSse_;
    asm volatile("ldmxcsr %0" ::"m"(csr) : "memory");
}

#else // RZ_SOFT_EXTENDED

void Clear() noexcept
{
    detail::SoftFlags() = 0;
}

unsigned Raised(unsigned flags) noexcept
{
    return detail::SoftFlags() & flags;
}

void Raise(unsigned flags) noexcept
{
    detail::SoftFlags() |= flags & kAllFlags;
}

FlagScope::FlagScope() noexcept : saved_(detail::SoftFlags())
{
    detail::SoftFlags() = 0;
}

FlagScope::~FlagScope()
{
    detail::SoftFlags() = saved_;
}

#endif // RZ_SOFT_EXTENDED

void Check()
{
    const unsigned raised = Raised(kInvalid | kZeroDivide | kOverflow);
    if (raised == 0)
        return;
    Clear();
    if (raised & kInvalid)
        throw EInvalidOp();
    if (raised & kZeroDivide)
        throw EZeroDivide();
    throw EOverflow();
}

double Store(Extended v)
{
    // The narrowing conversion sets the overflow flag when |v| exceeds the
    // double range.
    const double d = Materialize(static_cast<double>(Materialize(v)));
    Check();
    return d;
}

} // namespace fpu

std::int32_t RoundCoord(Extended v)
{
    // v is already formed; flags left by earlier, unrelated work must not
    // count against this conversion. The conversion rounds in the current
    // mode (nearest, ties to even) on the full extended value and raises the
    // invalid flag for a NaN or an out-of-range result.
    v = fpu::Materialize(v);
    fpu::Clear();
    const long long r = fpu::Materialize(RoundToInt64(fpu::Materialize(v)));
    if (fpu::Raised(fpu::kInvalid)) {
        fpu::Clear();
        throw EInvalidOp();
    }
    // Only the inexact flag can be left now, which no check looks at.
    // Low 32 bits as a signed value (well defined modulo 2^32 since C++20).
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned long long>(r)));
}

} // namespace rz
