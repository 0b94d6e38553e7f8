// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixel_fill.h"

// x86: 32-byte stores where the processor has AVX2, else (and on Windows,
// whose compilers do not align the stack for 32-byte values) 16-byte SSE2
// stores, which every x86-64 processor has. Elsewhere a loop the compiler
// turns into vector stores.
#if (defined(__x86_64__) || defined(__SSE2__)) && (defined(__GNUC__) || defined(__clang__))
#define RZ_FILL_SSE2 1
#include <emmintrin.h>
#if !defined(_WIN32)
#define RZ_FILL_AVX2 1
#include <immintrin.h>
#else
#define RZ_FILL_AVX2 0
#endif
#else
#define RZ_FILL_SSE2 0
#define RZ_FILL_AVX2 0
#endif

namespace rz {

namespace {

#if RZ_FILL_SSE2
// 16 bytes a store, four stores a round.
void FillSse2(std::uint32_t* to, std::size_t count, std::uint32_t value)
{
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 4), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 8), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 12), v);
    }
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), v);
    for (; i < count; ++i)
        to[i] = value;
}
#else
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("tree-vectorize")))
#endif
void FillPlain(std::uint32_t* to, std::size_t count, std::uint32_t value)
{
    for (std::size_t i = 0; i < count; ++i)
        to[i] = value;
}
#endif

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

// Row after row, the rows' fills inlined (the same instruction set).
__attribute__((target("avx2"))) void FillRowsAvx2(std::uint32_t* to, std::size_t stride, std::size_t count,
                                                  std::size_t rows, std::uint32_t value)
{
    for (std::size_t r = 0; r < rows; ++r, to += stride)
        FillAvx2(to, count, value);
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

void FillRows32(std::uint32_t* to, std::size_t stride, std::size_t count, std::size_t rows, std::uint32_t value)
{
#if RZ_FILL_AVX2
    if (HasAvx2()) {
        FillRowsAvx2(to, stride, count, rows, value);
        return;
    }
#endif
    for (std::size_t r = 0; r < rows; ++r, to += stride) {
#if RZ_FILL_SSE2
        FillSse2(to, count, value);
#else
        FillPlain(to, count, value);
#endif
    }
}

PixelRunFill PixelRunFiller()
{
#if RZ_FILL_AVX2
    if (HasAvx2())
        return FillAvx2;
#endif
#if RZ_FILL_SSE2
    return FillSse2;
#else
    return FillPlain;
#endif
}

void FillPixels32(std::uint32_t* to, std::size_t count, std::uint32_t value)
{
#if RZ_FILL_AVX2
    if (HasAvx2()) {
        FillAvx2(to, count, value);
        return;
    }
#endif
#if RZ_FILL_SSE2
    FillSse2(to, count, value);
#else
    FillPlain(to, count, value);
#endif
}

} // namespace rz
