// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator follows the system locale. The environment of each
// run (set by CTest) says which separator to expect.
#include "platform/controls/decimal_separator.h"
#include "triangle/numtext.h"

#include <gtest/gtest.h>

namespace rz {
namespace {

char32_t Expected()
{
    const QByteArray expected = qgetenv("RZ_EXPECTED_SEPARATOR");
    return expected.isEmpty() ? U'.' : static_cast<char32_t>(expected[0]);
}

TEST(DecimalSeparatorOf, OneCharacterOrThePoint)
{
    EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), U',');
    EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), U'.');
    EXPECT_EQ(DecimalSeparatorOf(QLocale::c()), U'.');
    // Arabic (Egypt) writes U+066B, one character.
    EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::Arabic, QLocale::Egypt)), U'\u066B');
}

TEST(SystemSeparator, TheFormatOfTheUsersSettings)
{
    EXPECT_EQ(SystemNumberFormat().Separator(), Expected());
    EXPECT_EQ(FloatToStrF(36.87, TFloatFormat::ffGeneral, 4, 2, SystemNumberFormat()),
              Expected() == U',' ? "36,87" : "36.87");
}

} // namespace
} // namespace rz
