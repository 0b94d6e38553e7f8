// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens, and the check for a display before Qt starts.
#include "desktop/startup.h"

#include "environment_guard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    const test::EnvironmentGuard guard{"QT_QPA_PLATFORM", "DISPLAY", "LC_ALL"};
    qputenv("LC_ALL", "C");  // the English line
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
}

// The platforms Qt will try, and whether one of them has a display, for the
// environments a desktop session can give.
TEST(DisplayAvailable, FollowsThePlatformQtWillChoose)
{
    const test::EnvironmentGuard guard{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                       "XDG_RUNTIME_DIR"};
    struct Row {
        const char* platform;  // QT_QPA_PLATFORM, nullptr for unset
        const char* display;
        const char* wayland;
        const char* session;
        std::vector<std::string> candidates;
        bool available;
        const char* platformAfter;  // QT_QPA_PLATFORM afterwards
    };
    const Row rows[] = {
        {nullptr, ":0", nullptr, nullptr, {"xcb"}, true, nullptr},
        {nullptr, nullptr, nullptr, nullptr, {"xcb"}, false, nullptr},
        {nullptr, ":0", nullptr, "x11", {"xcb"}, true, nullptr},
        // A Wayland session: Qt tries Wayland first, X11 after it.
        {nullptr, nullptr, "wayland-1", "wayland", {"wayland", "xcb"}, true, nullptr},
        {nullptr, ":0", nullptr, "wayland", {"wayland", "xcb"}, true, nullptr},
        {nullptr, nullptr, nullptr, "wayland", {"wayland", "xcb"}, false, nullptr},
        // Only a compositor, no session type: Qt alone would try X11 and fail.
        {nullptr, nullptr, "wayland-1", nullptr, {"xcb"}, true, "wayland"},
        {"xcb", nullptr, "wayland-1", nullptr, {"xcb"}, false, "xcb"},
        {"wayland", nullptr, nullptr, nullptr, {"wayland"}, false, "wayland"},
        {"wayland-egl;xcb:foo", ":0", nullptr, nullptr, {"wayland-egl", "xcb"}, true, "wayland-egl;xcb:foo"},
        {"offscreen", nullptr, nullptr, nullptr, {"offscreen"}, true, "offscreen"},
    };
    const auto set = &test::EnvironmentGuard::Set;
    for (const Row& row : rows) {
        set("QT_QPA_PLATFORM", row.platform);
        set("DISPLAY", row.display);
        set("WAYLAND_DISPLAY", row.wayland);
        set("XDG_SESSION_TYPE", row.session);
        set("XDG_RUNTIME_DIR", "/nonexistent");
        const std::string what = std::string(row.platform ? row.platform : "-") + " " +
                                 (row.display ? row.display : "-") + " " +
                                 (row.wayland ? row.wayland : "-") + " " +
                                 (row.session ? row.session : "-");
        EXPECT_EQ(QtPlatformCandidates(), row.candidates) << what;
        std::string why;
        EXPECT_EQ(DisplayAvailable(why), row.available) << what;
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(row.platformAfter)) << what;
    }
}

} // namespace
} // namespace rz
