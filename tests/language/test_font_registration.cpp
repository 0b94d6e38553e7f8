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
    }
    void TearDown() override
    {
        font_.Release();
        for (int id : foreign_)
            QFontDatabase::removeApplicationFont(id);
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

    DisplayFontRegistration font_;
    QTemporaryDir dir_;
    std::vector<int> foreign_;
};

TEST_F(FontRegistrationTest, MissingFamilyIsRegisteredForTheProcessAndReleasedAtClose)
{
    font_.Check();
    ASSERT_TRUE(font_.Added());
    ASSERT_NE(font_.Handle(), -1);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(font_.Handle()), QStringList{"Kovrex7t"});
    const QFont font("Kovrex7t");
    EXPECT_EQ(QFontInfo(font).family(), "Kovrex7t");
    // Qt lists the registration among its families; the check does not take
    // it for an installed font.
    EXPECT_TRUE(FamilyListed("Kovrex7t"));
    EXPECT_FALSE(FontFamilyInstalled("Kovrex7t"));

    const int handle = font_.Handle();
    font_.Release();
    EXPECT_FALSE(FamilyListed("Kovrex7t"));
    EXPECT_FALSE(font_.Added());
    EXPECT_EQ(font_.Handle(), handle);
    // A second close releases nothing more.
    font_.Release();
    EXPECT_FALSE(font_.Added());
}

TEST_F(FontRegistrationTest, LaterActivationsKeepTheOneRegistration)
{
    font_.Check();
    const int handle = font_.Handle();
    font_.Check();
    font_.Check();
    EXPECT_TRUE(font_.Added());
    EXPECT_EQ(font_.Handle(), handle);
    // One release removes the family: there was no second registration.
    font_.Release();
    EXPECT_FALSE(FamilyListed("Kovrex7t"));
    // After the release a new activation registers again.
    font_.Check();
    EXPECT_TRUE(font_.Added());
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

        DisplayFontRegistration font;
        font.Check();
        EXPECT_FALSE(font.Added());
        EXPECT_EQ(font.Handle(), -1);
        // Closing releases nothing: the installed font stays.
        font.Release();
        EXPECT_EQ(QFontDatabase::applicationFontFamilies(foreign), QStringList{spelling});
        EXPECT_TRUE(FamilyListed(spelling));

        QFontDatabase::removeApplicationFont(foreign);
        foreign_.clear();
    }
}

TEST_F(FontRegistrationTest, MissingResourceIsReportedAndNothingIsRegistered)
{
    // An earlier registration leaves a handle that the failure must not touch.
    font_.Check();
    font_.Release();
    const int earlier = font_.Handle();

    font_.SetResourceDirectory(dir_.path());  // empty
    try {
        font_.Check();
        ADD_FAILURE() << "no error";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), "Ressource kovrex7t nicht gefunden");
    }
    EXPECT_FALSE(font_.Added());
    EXPECT_EQ(font_.Handle(), earlier);
    EXPECT_FALSE(FamilyListed("Kovrex7t"));

    // Through the application's error report, as the window's handler runs it.
    TApplication application;
    application.SetTitle(QStringLiteral("Rechtwinkliges Zuvazaz"));
    std::vector<std::pair<QString, QString>> reports;
    application.SetErrorReport([&](const QString& caption, const QString& text) {
        reports.emplace_back(caption, text);
    });
    application.Guard([this] { font_.Check(); });
    application.Guard([this] { font_.Check(); });
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, "Rechtwinkliges Zuvazaz");
    EXPECT_EQ(reports[0].second, "Ressource kovrex7t nicht gefunden.");
    EXPECT_FALSE(font_.Added());

    // With the resource back the next activation works.
    font_.SetResourceDirectory(QString());
    font_.Check();
    EXPECT_TRUE(font_.Added());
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
        // A registration made and released before: its handle is replaced.
        font_.SetResourceDirectory(QString());
        font_.Check();
        font_.Release();
        ASSERT_NE(font_.Handle(), -1);
        font_.SetResourceDirectory(ResourceDirectoryWith(QStringLiteral("KOVREX7T"), content));
        EXPECT_NO_THROW(font_.Check());
        EXPECT_FALSE(font_.Added());
        EXPECT_EQ(font_.Handle(), -1);
        EXPECT_FALSE(FamilyListed("Kovrex7t"));
        EXPECT_FALSE(font_.Load("kovrex7t"));
    }
}

TEST_F(FontRegistrationTest, ResourceNameIgnoresLetterCase)
{
    // The program's own resource is stored as KOVREX7T.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/RT_RCDATA/KOVREX7T")));
    font_.SetResourceDirectory(ResourceDirectoryWith(QStringLiteral("kOvReX7t"), DisplayFontData()));
    font_.Check();  // looks for "kovrex7t"
    ASSERT_TRUE(font_.Added());
    EXPECT_TRUE(FamilyListed("Kovrex7t"));
    EXPECT_THROW(font_.Load("kovrex7"), EResNotFound);
    EXPECT_THROW(font_.Load("kovrex7tt"), EResNotFound);
    EXPECT_TRUE(font_.Added());
}

// What other programs see: the system's font configuration does not list
// the family while the process has it registered.
TEST_F(FontRegistrationTest, OtherProgramsDoNotSeeTheFont)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    const QString fcList = QStandardPaths::findExecutable(QStringLiteral("fc-list"));
    if (fcList.isEmpty())
        GTEST_SKIP() << "fc-list is not installed";
    font_.Check();
    ASSERT_TRUE(font_.Added());
    QProcess process;
    process.start(fcList, {QStringLiteral(":"), QStringLiteral("family")});
    ASSERT_TRUE(process.waitForFinished(10000));
    const QString families = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_FALSE(families.isEmpty());
    EXPECT_FALSE(families.contains(QStringLiteral("Kovrex7t"), Qt::CaseInsensitive));
}

} // namespace
} // namespace rz
