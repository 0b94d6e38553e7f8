// SPDX-License-Identifier: GPL-3.0-or-later
// The program's defaults and limits, in one place: the legs that stand in for
// an empty, zero or negative leg, the scale's start and range, and the size
// of the drawing area. The window's layout, the command line, its help texts
// and the manual page take them from here.
#pragma once

#include <cstdint>

namespace rz::defaults {

inline constexpr const char* kLegAText = "3";
inline constexpr const char* kLegBText = "4";
inline constexpr double kLegA = 3.0;
inline constexpr double kLegB = 4.0;

inline constexpr std::int32_t kScale = 40;
inline constexpr std::int32_t kScaleMin = 5;
inline constexpr std::int32_t kScaleMax = 100;

inline constexpr int kAreaWidth = 791;
inline constexpr int kAreaHeight = 612;

} // namespace rz::defaults
