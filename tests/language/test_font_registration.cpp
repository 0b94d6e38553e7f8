// SPDX-License-Identifier: GPL-3.0-or-later
// The private registration of the display font: the activation check, the
// release at close, and their failures.
#include "language/embedded_font.h"

#include "platform/controls/application.h"
#include "process_start.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace rz {
namespace {

QByteArray DisplayFontData()
{
    QFile file(QStringLiteral(":/RT_RCDATA/KOVREX7T"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The font data with every "Kovrex7t" of its name table spelt `family`
// (same length): a font that looks installed under another letter case.
QByteArray RenamedFont(const QString& family)
{
    auto utf16be = [](const QString& s) {
        QByteArray bytes;
        for (QChar c : s) {
            bytes.append(static_cast<char>(c.unicode() >> 8));
            bytes.append(static_cast<char>(c.unicode() & 0xFF));
        }
        return bytes;
    };
    QByteArray data = DisplayFontData();
    data.replace(utf16be(QStringLiteral("Kovrex7t")), utf16be(family));
    return data;
}

bool FamilyListed(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseSensitive);
}

class FontRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(DisplayFontData().isEmpty());
        if (QFontDatabase::families().contains(QStringLiteral("Kovrex7t"), Qt::CaseInsensitive))
            GTEST_SKIP() << "a font family Kovrex7t is installed on this system";
        FontAdded = false;
        FontHandle = -1;
    }
    void TearDown() override
    {
        ReleaseDisplayFont();
        for (int id : foreign_)
            QFontDatabase::removeApplicationFont(id);
        SetFontResourceDirectory(QString());
        FontAdded = false;
        FontHandle = -1;
    }

    // A font registered by someone else than the display font's code.
    int AddForeignFont(const QByteArray& data)
    {
        const int id = QFontDatabase::addApplicationFontFromData(data);
        if (id != -1)
            foreign_.push_back(id);
        return id;
    }

    // A resource directory holding one file.
    QString ResourceDirectoryWith(const QString& name, const QByteArray& content)
    {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            ADD_FAILURE() << "cannot write " << name.toStdString();
        return dir_.path();
    }

    QTemporaryDir dir_;
    std::vector<int> foreign_;
};

TEST_F(FontRegistrationTest, MissingFamilyIsRegisteredForTheProcessAndReleasedAtClose)
{
    CheckDisplayFont();
    ASSERT_TRUE(FontAdded);
    ASSERT_NE(FontHandle, -1);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(FontHandle), QStringList{"Kovrex7t"});
    const QFont font("Kovrex7t");
    EXPECT_EQ(QFontInfo(font).family(), "Kovrex7t");
    // Qt lists the registration among its families; the check does not take
    // it for an installed font.
    EXPECT_TRUE(FamilyListed("Kovrex7t"));
    EXPECT_FALSE(FontFamilyInstalled("Kovrex7t"));

    const int handle = FontHandle;
    ReleaseDisplayFont();
    EXPECT_FALSE(FamilyListed("Kovrex7t"));
    EXPECT_FALSE(FontAdded);
    EXPECT_EQ(FontHandle, handle);
    // A second close releases nothing more.
    ReleaseDisplayFont();
    EXPECT_FALSE(FontAdded);
}

TEST_F(FontRegistrationTest, LaterActivationsKeepTheOneRegistration)
{
    CheckDisplayFont();
    const int handle = FontHandle;
    CheckDisplayFont();
    CheckDisplayFont();
    EXPECT_TRUE(FontAdded);
    EXPECT_EQ(FontHandle, handle);
    // One release removes the family: there was no second registration.
    ReleaseDisplayFont();
    EXPECT_FALSE(FamilyListed("Kovrex7t"));
    // After the release a new activation registers again.
    CheckDisplayFont();
    EXPECT_TRUE(FontAdded);
    EXPECT_TRUE(FamilyListed("Kovrex7t"));
}

TEST_F(FontRegistrationTest, InstalledFamilyInAnyLetterCaseRegistersNothing)
{
    for (const QString& spelling : {QStringLiteral("Kovrex7t"), QStringLiteral("KOVREX7T"),
                                   QStringLiteral("kovrex7t"), QStringLiteral("kOvReX7T")}) {
        SCOPED_TRACE(spelling.toStdString());
        const int foreign = AddForeignFont(RenamedFont(spelling));
        ASSERT_NE(foreign, -1);
        ASSERT_EQ(QFontDatabase::applicationFontFamilies(foreign), QStringList{spelling});

        FontAdded = true;   // reset by the check
        CheckDisplayFont();
        EXPECT_FALSE(FontAdded);
        EXPECT_EQ(FontHandle, -1);
        // Closing releases nothing: the installed font stays.
        ReleaseDisplayFont();
        EXPECT_EQ(QFontDatabase::applicationFontFamilies(foreign), QStringList{spelling});
        EXPECT_TRUE(FamilyListed(spelling));

        QFontDatabase::removeApplicationFont(foreign);
        foreign_.clear();
    }
}

TEST_F(FontRegistrationTest, MissingResourceIsReportedAndNothingIsRegistered)
{
    // An earlier registration leaves a handle that the failure must not touch.
    CheckDisplayFont();
    ReleaseDisplayFont();
    const int earlier = FontHandle;

    SetFontResourceDirectory(dir_.path());  // empty
    try {
        CheckDisplayFont();
        ADD_FAILURE() << "no error";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), "Ressource kovrex7t nicht gefunden");
    }
    EXPECT_FALSE(FontAdded);
    EXPECT_EQ(FontHandle, earlier);
    EXPECT_FALSE(FamilyListed("Kovrex7t"));

    // Through the application's error report, as the window's handler runs it.
    TApplication application;
    application.SetTitle(QStringLiteral("Rechtwinkliges Zuvazaz"));
    std::vector<std::pair<QString, QString>> reports;
    application.SetErrorReport([&](const QString& caption, const QString& text) {
        reports.emplace_back(caption, text);
    });
    application.Guard([] { CheckDisplayFont(); });
    application.Guard([] { CheckDisplayFont(); });
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, "Rechtwinkliges Zuvazaz");
    EXPECT_EQ(reports[0].second, "Ressource kovrex7t nicht gefunden.");
    EXPECT_FALSE(FontAdded);

    // With the resource back the next activation works.
    SetFontResourceDirectory(QString());
    CheckDisplayFont();
    EXPECT_TRUE(FontAdded);
}

TEST_F(FontRegistrationTest, RefusedRegistrationIsNotCountedAsAdded)
{
    const QByteArray font = DisplayFontData();
    const std::pair<const char*, QByteArray> broken[] = {
        {"empty", QByteArray()},
        {"not a font", QByteArray("this is no TrueType font at all")},
        {"first twelve bytes", font.left(12)},
    };
    for (const auto& [what, content] : broken) {
        SCOPED_TRACE(what);
        SetFontResourceDirectory(ResourceDirectoryWith(QStringLiteral("KOVREX7T"), content));
        FontAdded = true;
        FontHandle = 5;
        EXPECT_NO_THROW(CheckDisplayFont());
        EXPECT_FALSE(FontAdded);
        EXPECT_EQ(FontHandle, -1);
        EXPECT_FALSE(FamilyListed("Kovrex7t"));
        EXPECT_FALSE(LoadEmbeddedFont("kovrex7t"));
    }
}

TEST_F(FontRegistrationTest, ResourceNameIgnoresLetterCase)
{
    // The program's own resource is stored as KOVREX7T.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/RT_RCDATA/KOVREX7T")));
    SetFontResourceDirectory(ResourceDirectoryWith(QStringLiteral("kOvReX7t"), DisplayFontData()));
    ASSERT_TRUE(LoadEmbeddedFont("KOVREX7T"));
    FontAdded = true;   // so that TearDown releases it
    EXPECT_TRUE(FamilyListed("Kovrex7t"));
    EXPECT_THROW(LoadEmbeddedFont("kovrex7"), EResNotFound);
    EXPECT_THROW(LoadEmbeddedFont("kovrex7tt"), EResNotFound);
}

// What other programs see: the system's font configuration does not list
// the family while the process has it registered.
TEST_F(FontRegistrationTest, OtherProgramsDoNotSeeTheFont)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    const QString fcList = QStandardPaths::findExecutable(QStringLiteral("fc-list"));
    if (fcList.isEmpty())
        GTEST_SKIP() << "fc-list is not installed";
    CheckDisplayFont();
    ASSERT_TRUE(FontAdded);
    QProcess process;
    process.start(fcList, {QStringLiteral(":"), QStringLiteral("family")});
    ASSERT_TRUE(process.waitForFinished(10000));
    const QString families = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_FALSE(families.isEmpty());
    EXPECT_FALSE(families.contains(QStringLiteral("Kovrex7t"), Qt::CaseInsensitive));
}

} // namespace
} // namespace rz
