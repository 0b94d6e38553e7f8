// SPDX-License-Identifier: GPL-3.0-or-later
// Sets the decimal separator for one test and restores "." afterwards, so no
// test leaks its separator into the next.
#pragma once

#include "triangle/numtext.h"

#include <gtest/gtest.h>

namespace rz::test {

class SeparatorGuard {
public:
    explicit SeparatorGuard(char32_t separator) { EXPECT_TRUE(SetDecimalSeparator(separator)); }
    ~SeparatorGuard() { SetDecimalSeparator(U'.'); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;
};

} // namespace rz::test
