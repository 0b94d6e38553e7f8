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

} // namespace rz
