// Where the window opens, and the check for a display before Qt starts.
#include "startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace rz {
namespace {

TEST(CentredPosition, CentresTheOuterSizeClampedToZero)
{
    struct Row {
        QRect desktop;
        QSize frame;
        QPoint expected;
    };
    const Row rows[] = {
        {{0, 0, 1920, 1080}, {994, 714}, {463, 183}},
        {{0, 0, 1281, 1025}, {984, 684}, {148, 170}},  // integer division
        {{0, 0, 800, 600}, {994, 714}, {0, 0}},        // smaller than the window
        {{0, 0, 1000, 600}, {994, 714}, {3, 0}},       // one edge only
        {{0, 0, 3840, 1080}, {984, 684}, {1428, 198}}, // two monitors side by side
    };
    for (const Row& row : rows)
        EXPECT_EQ(CentredPosition(row.desktop, row.frame), row.expected)
            << row.desktop.width() << "x" << row.desktop.height();
}

TEST(DisplayAvailable, SaysInOneLineHowToRunWithoutADisplay)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("DISPLAY");
    std::string why;
    EXPECT_FALSE(DisplayAvailable(why));
    EXPECT_NE(why.find("no display"), std::string::npos) << why;
    EXPECT_NE(why.find("xvfb-run"), std::string::npos) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;

    qputenv("DISPLAY", ":31999");  // named: Qt tries it (tests/e2e checks what follows)
    EXPECT_TRUE(DisplayAvailable(why));

    // Another platform is taken on trust.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EXPECT_TRUE(DisplayAvailable(why));

    qputenv("QT_QPA_PLATFORM", platform);
    if (display.isNull())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", display);
}

} // namespace
} // namespace rz
