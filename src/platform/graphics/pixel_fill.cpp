// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_fill.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define RZ_FILL_AVX2 1
#include <immintrin.h>
#else
#define RZ_FILL_AVX2 0
#endif

namespace rz {

namespace {

void FillPlain(std::uint32_t* to, std::size_t count, std::uint32_t value)
{
    for (std::size_t i = 0; i < count; ++i)
        to[i] = value;
}

#if RZ_FILL_AVX2
// 32 bytes a store, four stores a round.
__attribute__((target("avx2"))) void FillAvx2(std::uint32_t* to, std::size_t count, std::uint32_t value)
{
    const __m256i v = _mm256_set1_epi32(static_cast<int>(value));
    std::size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), v);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i + 8), v);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i + 16), v);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i + 24), v);
    }
    for (; i + 8 <= count; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), v);
    if (i < count && count >= 8) {
        // The last few pixels: one store ending at the run's end.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + count - 8), v);
        return;
    }
    for (; i < count; ++i)
        to[i] = value;
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

void FillPixels32(std::uint32_t* to, std::size_t count, std::uint32_t value)
{
#if RZ_FILL_AVX2
    if (HasAvx2()) {
        FillAvx2(to, count, value);
        return;
    }
#endif
    FillPlain(to, count, value);
}

} // namespace rz
