// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's command line, run as a user runs it, without a display:
// every option and every error as one table, then what the files hold.
#include "export_fixture.h"
#include "environment_guard.h"
#include "process_start.h"

#include "cli/command_line.h"
#include "language/language.h"
#include "triangle/defaults.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSvgRenderer>

#include <algorithm>

namespace rz::test {
namespace {

struct Outcome {
    int exitCode = -1;
    QString out, err;
};

Outcome RunProgram(const QStringList& arguments, const QString& lang, const QString& workDir)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral(RZ_PROGRAM), arguments);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

struct Row {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* stderrLine;  // the one line on stderr, empty for none
    const char* file;        // the file made, or nullptr for none
    const char* lang = "C.UTF-8";
};

const QString P = QStringLiteral("rechtwinkliges-zuvazaz: ");

// clang-format off
const Row kRows[] = {
    {"png_defaults", {"--export", "f.png"}, 0, "", "f.png"},
    {"svg_all_options", {"--export", "f.svg", "--leg-a", "2.5", "--leg-b", "6", "--scale", "30", "--leg-theorem", "--size", "640x480"}, 0, "", "f.svg"},
    {"pdf_upper_case_extension", {"--export", "F.PDF", "--scale", "5"}, 0, "", "F.PDF"},
    {"point_under_a_comma_locale", {"--export", "g.png", "--leg-a", "1.5"}, 0, "", "g.png", "de_DE.UTF-8"},
    {"last_value_counts", {"--export", "h.png", "--scale", "7", "--scale", "50"}, 0, "", "h.png"},
    {"missing_file", {"--export"}, 2, "--export: the value is missing", nullptr},
    {"empty_file", {"--export", ""}, 2, "--export: the value is missing", nullptr},
    {"unknown_type", {"--export", "f.jpg"}, 2, "--export: 'f.jpg' does not end in .png, .svg or .pdf", nullptr},
    {"only_an_extension", {"--export", ".png"}, 2, "--export: '.png' does not end in .png, .svg or .pdf", nullptr},
    {"no_export", {"--leg-a", "5"}, 2, "--leg-a: only together with --export FILE", nullptr},
    {"missing_leg", {"--export", "f.png", "--leg-a"}, 2, "--leg-a: the value is missing", nullptr},
    {"leg_not_a_number", {"--export", "f.png", "--leg-b", "vier"}, 2, "--leg-b: 'vier' is not a number (with a decimal point: 3.5)", nullptr},
    {"leg_with_a_comma", {"--export", "f.png", "--leg-a", "1,5"}, 2, "--leg-a: '1,5' ist keine Zahl (mit Dezimalpunkt: 3.5)", nullptr, "de_DE.UTF-8"},
    {"leg_zero", {"--export", "f.png", "--leg-a", "0"}, 2, "--leg-a: '0' must be greater than 0", nullptr},
    {"leg_negative", {"--export", "f.png", "--leg-b", "-4"}, 2, "--leg-b: '-4' must be greater than 0", nullptr},
    {"leg_that_stores_as_zero", {"--export", "f.png", "--leg-a", "1e-400"}, 2, "--leg-a: '1e-400' must be greater than 0", nullptr},
    {"leg_below_the_double_range", {"--export", "f.png", "--leg-b", "2e-324"}, 2, "--leg-b: '2e-324' must be greater than 0", nullptr},
    {"smallest_double_leg", {"--export", "f.png", "--leg-b", "5e-324"}, 0, "", "f.png"},
    {"name_with_a_line_break", {"--export", "a\nb/f.png"}, 1, "'a\\nb/f.png' cannot be saved: no such file or folder", nullptr},
    {"value_with_a_line_break", {"--export", "f.png", "--leg-a", "1\n2"}, 2, "--leg-a: '1\\n2' is not a number (with a decimal point: 3.5)", nullptr},
    {"scale_too_small", {"--export", "f.png", "--scale", "4"}, 2, "--scale: '4' is not a whole number from 5 to 100", nullptr},
    {"scale_too_large", {"--export", "f.png", "--scale", "101"}, 2, "--scale: '101' is not a whole number from 5 to 100", nullptr},
    {"scale_not_whole", {"--export", "f.png", "--scale", "40.5"}, 2, "--scale: '40.5' is not a whole number from 5 to 100", nullptr},
    {"size_without_height", {"--export", "f.png", "--size", "800x"}, 2, "--size: '800x' is not WIDTHxHEIGHT with whole numbers from 1 to 8192", nullptr},
    {"size_zero", {"--export", "f.png", "--size", "0x100"}, 2, "--size: '0x100' is not WIDTHxHEIGHT with whole numbers from 1 to 8192", nullptr},
    {"size_too_large", {"--export", "f.png", "--size", "9000x10"}, 2, "--size: '9000x10' is not WIDTHxHEIGHT with whole numbers from 1 to 8192", nullptr},
    {"flag_with_value", {"--export", "f.png", "--leg-theorem=yes"}, 2, "--leg-theorem: takes no value", nullptr},
    {"unknown_option", {"--export", "f.png", "--colour", "red"}, 2, "--colour: unknown option", nullptr},
    {"stray_argument", {"f.png"}, 2, "'f.png': unexpected argument", nullptr},
    {"leg_too_large", {"--export", "f.png", "--leg-a", "1e1234"}, 1, "Gleitkommaüberlauf.", nullptr},
    {"area_too_large", {"--export", "f.png", "--leg-a", "1e155", "--leg-b", "1e155"}, 1, "Gleitkommaüberlauf.", nullptr},
    {"coordinate_beyond_range", {"--export", "f.svg", "--leg-a", "1e18", "--leg-b", "1e18"}, 1, "Ungültige Gleitkommaoperation.", nullptr},
    {"unwritable_place", {"--export", "no/such/folder/f.png"}, 1, "'no/such/folder/f.png' cannot be saved: ", nullptr},
    {"german", {"--export", "f.png", "--scale", "3"}, 2, "--scale: '3' ist keine ganze Zahl von 5 bis 100", nullptr, "de_DE.UTF-8"},
    {"russian", {"--export", "f.png", "--leg-a", "0"}, 2, "--leg-a: '0' должно быть больше 0", nullptr, "ru_RU.UTF-8"},
    {"spanish", {"--colour"}, 2, "--colour: opción desconocida", nullptr, "es_ES.UTF-8"},
};
// clang-format on

TEST(CommandLine, OptionsAndErrors)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const Outcome run = RunProgram(row.arguments, QString::fromLatin1(row.lang), dir.path());
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err.toStdString();
        const QString expected = QString::fromUtf8(row.stderrLine);
        if (expected.isEmpty()) {
            EXPECT_EQ(run.err, QString());
        } else {
            // One line; the program's name before its own messages, the
            // report's text alone.
            EXPECT_TRUE(run.err.endsWith(QLatin1Char('\n')));
            EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
            const QString line = run.err.trimmed();
            if (row.exitCode == 1 && !expected.contains(QStringLiteral("cannot be saved")))
                EXPECT_EQ(line, expected);
            else
                EXPECT_TRUE(line.startsWith(P + expected)) << line.toStdString();
        }
        EXPECT_EQ(run.out, QString());
        const QStringList made = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (row.file)
            EXPECT_EQ(made, QStringList{QString::fromLatin1(row.file)});
        else
            EXPECT_TRUE(made.isEmpty()) << made.join(' ').toStdString();
    }
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    QTemporaryDir dir;
    const Outcome version = RunProgram({QStringLiteral("--version")}, QStringLiteral("C"), dir.path());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("rechtwinkliges-zuvazaz %1\n").arg(QStringLiteral(RZ_TEST_VERSION)));
    EXPECT_EQ(version.err, QString());

    const Outcome help = RunProgram({QStringLiteral("--help")}, QStringLiteral("C"), dir.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, QString());
    for (const char* option : {"--export FILE", "--leg-a A", "--leg-b B", "--scale S", "--leg-theorem",
                               "--size WxH", "--help", "--version", "decimal point (3.5)", "791x612"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(option))) << option;

    const Outcome german = RunProgram({QStringLiteral("--help")}, QStringLiteral("de_AT.UTF-8"), dir.path());
    EXPECT_TRUE(german.out.startsWith(QStringLiteral("Aufruf: rechtwinkliges-zuvazaz [--export DATEI")));
    EXPECT_TRUE(german.out.contains(QStringLiteral("Dezimalpunkt")));
}

TEST(CommandLine, LanguageFollowsTheMessageLocale)
{
    struct Env {
        const char *all, *messages, *lang;
        int language;
    };
    const Env envs[] = {
        {"", "", "fr_CA.UTF-8", 1}, {"", "nl_BE", "de_DE.UTF-8", 5}, {"ru_RU.UTF-8", "es_ES", "de_DE", 4},
        {"", "", "la", 3},          {"", "", "C.UTF-8", 2},         {"", "", "it_IT.UTF-8", 2},
        {"", "", "", 2},            {"", "", "deu", 2},
    };
    const test::EnvironmentGuard guard{"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const Env& e : envs) {
        qputenv("LC_ALL", e.all);
        qputenv("LC_MESSAGES", e.messages);
        qputenv("LANG", e.lang);
        EXPECT_EQ(IndexOf(MessageLanguage()), e.language) << e.all << "/" << e.messages << "/" << e.lang;
    }
}

// In every language the help names every option with a text of its own, the
// usage line keeps the option names and the last line the decimal point; the
// errors name the option and the value. (That no translation is empty or
// lacks a placeholder, the translation files' own test checks.)
TEST(CommandLine, EveryLanguageHelpsAndReportsInFull)
{
    const QString prog = QStringLiteral("rechtwinkliges-zuvazaz");
    QSet<QString> helps;
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageCode(language));
        const CommandLine help = ParseCommandLine({prog, QStringLiteral("--help")}, language);
        ASSERT_EQ(help.action, CommandLine::Action::Help);
        const QStringList lines = help.message.split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 14);
        EXPECT_TRUE(lines[0].contains(prog + QStringLiteral(" [--export "))) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("[--leg-theorem]"))) << lines[0].toStdString();
        EXPECT_GT(lines[2].size(), 40) << "what the program does";
        QSet<QString> rowTexts;
        for (int row = 4; row < 12; ++row) {
            EXPECT_TRUE(lines[row].startsWith(QStringLiteral("  --"))) << lines[row].toStdString();
            const QString text = lines[row].mid(20);
            EXPECT_GT(text.size(), 4) << lines[row].toStdString();
            rowTexts.insert(text);
        }
        EXPECT_EQ(rowTexts.size(), 8) << "each option its own text";
        EXPECT_TRUE(lines[13].contains(QStringLiteral("3.5"))) << lines[13].toStdString();
        helps.insert(help.message);

        const CommandLine nan = ParseCommandLine(
            {prog, QStringLiteral("--export"), QStringLiteral("f.png"), QStringLiteral("--leg-a"), QStringLiteral("x7")},
            language);
        EXPECT_TRUE(nan.message.startsWith(prog + QStringLiteral(": --leg-a"))) << nan.message.toStdString();
        EXPECT_TRUE(nan.message.contains(QStringLiteral("'x7'"))) << nan.message.toStdString();
        EXPECT_FALSE(nan.message.contains(QLatin1Char('%'))) << nan.message.toStdString();
    }
    EXPECT_EQ(helps.size(), kLanguageCount);
}

// In every language the help's rows give the defaults and limits that the
// program works with (triangle/defaults.h), and the scale's error its range.
TEST(CommandLine, EveryLanguagesHelpGivesTheProgramsDefaults)
{
    const QString prog = QStringLiteral("rechtwinkliges-zuvazaz");
    const auto number = [](auto n) { return QString::number(n); };
    const struct {
        const char* option;
        QStringList numbers;
    } rows[] = {
        {"--leg-a A", {QString::fromLatin1(defaults::kLegAText)}},
        {"--leg-b B", {QString::fromLatin1(defaults::kLegBText)}},
        {"--scale S", {number(defaults::kScaleMin), number(defaults::kScaleMax), number(defaults::kScale)}},
        {"--size WxH", {number(defaults::kAreaWidth) + QLatin1Char('x') + number(defaults::kAreaHeight)}},
    };
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageCode(language));
        const QStringList lines =
            ParseCommandLine({prog, QStringLiteral("--help")}, language).message.split(QLatin1Char('\n'));
        for (const auto& row : rows) {
            const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
                return l.startsWith(QStringLiteral("  ") + QString::fromLatin1(row.option) + QLatin1Char(' '));
            });
            ASSERT_NE(line, lines.end()) << row.option;
            for (const QString& n : row.numbers)
                EXPECT_TRUE(line->mid(20).contains(n)) << line->toStdString() << " lacks " << n.toStdString();
        }
        const CommandLine scale = ParseCommandLine(
            {prog, QStringLiteral("--export"), QStringLiteral("f.png"), QStringLiteral("--scale"), QStringLiteral("0")},
            language);
        for (const auto n : {defaults::kScaleMin, defaults::kScaleMax})
            EXPECT_TRUE(scale.message.contains(number(n))) << scale.message.toStdString();
    }
}

// What the files hold: the type the extension names, the size asked for,
// the view and the legs.
TEST(CommandLine, FilesHoldTheFigureAskedFor)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList common = {"--leg-a", "3", "--leg-b", "4", "--scale", "40", "--leg-theorem"};
    ASSERT_EQ(RunProgram(QStringList{"--export", "f.png"} + common, "C", dir.path()).exitCode, 0);
    ASSERT_EQ(RunProgram(QStringList{"--export", "f.svg", "--size", "300x200"} + common, "C", dir.path()).exitCode, 0);
    ASSERT_EQ(RunProgram(QStringList{"--export", "f.pdf"} + common, "C", dir.path()).exitCode, 0);

    const QImage png(dir.filePath("f.png"), "PNG");
    ASSERT_EQ(png.size(), QSize(791, 612));
    EXPECT_TRUE(SamePixels(FigureImage({791, 612, 40, 4, 5, true}, 1.0), png));

    QFile svgFile(dir.filePath("f.svg"));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svg = svgFile.readAll();
    EXPECT_TRUE(svg.startsWith("<?xml"));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 300, 200));

    QFile pdf(dir.filePath("f.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

} // namespace
} // namespace rz::test
