// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator follows the system locale, and is read again when Qt
// announces a change of the regional settings. The environment of each run
// (set by CTest) says which separator to expect.
#include "platform/controls/application.h"
#include "platform/controls/decimal_separator.h"
#include "triangle/numtext.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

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

TEST(SystemSeparator, StartAndLocaleChangeReadTheUsersSettings)
{
    TApplication app;
    app.Initialize();
    EXPECT_EQ(DecimalSeparator(), Expected());
    EXPECT_EQ(FloatToStrF(36.87, TFloatFormat::ffGeneral, 4, 2),
              Expected() == U',' ? "36,87" : "36.87");

    // Something else has set another separator; the announced change of the
    // regional settings brings the system's back.
    SetDecimalSeparator(U';');
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(DecimalSeparator(), Expected());
}

} // namespace
} // namespace rz
