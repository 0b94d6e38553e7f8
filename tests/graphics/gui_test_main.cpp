// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest main with a QGuiApplication (fonts and the palette need one),
// on the offscreen platform unless one is chosen.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
