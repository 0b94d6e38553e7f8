// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of 32-bit pixels set to one value, with the widest stores the
// processor has (as the raster engine's own fill does), so that making a
// figure's image white or filling a span costs few instructions.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rz {

// Sets `count` pixels from `to` on to `value`.
void FillPixels32(std::uint32_t* to, std::size_t count, std::uint32_t value);

// FillPixels32's own function for this processor, for callers that fill
// many short runs.
using PixelRunFill = void (*)(std::uint32_t* to, std::size_t count, std::uint32_t value);
PixelRunFill PixelRunFiller();

// Sets `count` pixels on each of `rows` rows to `value`, the first row from
// `to` on, each next one `stride` pixels further.
void FillRows32(std::uint32_t* to, std::size_t stride, std::size_t count, std::size_t rows, std::uint32_t value);

} // namespace rz
