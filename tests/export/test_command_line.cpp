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
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

#include <algorithm>

namespace rz::test {
namespace {

// One run of the program and what it must leave behind. The rows are plain data, so a new option
// or error needs only a new row; lang comes last with a default so that most rows can leave it
// out.
struct Row {
    const char* name;
    // Each entry reaches the program as one argument with no shell between, so an empty value or
    // one with a line break arrives unchanged.
    QStringList arguments;
    // 0 means the file was made. 2 is for a command line that is refused, such as an unknown
    // option or a scale of 4. 1 is for a request that was understood but cannot be carried out: a
    // leg or result that overflows, or a file that cannot be saved. RunCommand gives -1 after a
    // crash or a timeout, which matches no row.
    int exitCode;
    const char* stderrLine;  // the one line on stderr, empty for none
    const char* file;        // the file made, or nullptr for none
    // RunCommand removes LC_ALL, LC_MESSAGES and LANGUAGE from the child's environment and sets
    // LANG to this, so the tester's own locale cannot change the expected text. C.UTF-8 gives the
    // English messages.
    const char* lang = "C.UTF-8";
};

// Put before the expected text of every row with an error, so the table itself leaves the
// program's name out.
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
    // A leg or a result the figure cannot have: the option, the value and why.
    {"leg_too_large", {"--export", "f.png", "--leg-a", "1e1234"}, 1, "--leg-a: '1e1234' is too large for a number (floating-point overflow)", nullptr},
    {"leg_beyond_a_double", {"--export", "f.png", "--leg-b", "1e400"}, 1, "--leg-b: '1e400' is too large for a number (floating-point overflow)", nullptr},
    {"leg_too_large_german", {"--export", "f.png", "--leg-a", "1e400"}, 1, "--leg-a: '1e400' ist zu groß für eine Zahl (Gleitkommaüberlauf)", nullptr, "de_DE.UTF-8"},
    {"area_too_large", {"--export", "f.png", "--leg-a", "1e155", "--leg-b", "1e155"}, 1, "--leg-a 1e155 and --leg-b 1e155: the triangle cannot be calculated (floating-point overflow)", nullptr},
    {"area_too_large_french", {"--export", "f.png", "--leg-a", "1e155", "--leg-b", "1e155"}, 1, "--leg-a 1e155 et --leg-b 1e155 : le triangle ne peut pas être calculé (dépassement de capacité en virgule flottante)", nullptr, "fr_FR.UTF-8"},
    {"coordinate_beyond_range", {"--export", "f.svg", "--leg-a", "1e18", "--leg-b", "1e18"}, 1, "--leg-a 1e18, --leg-b 1e18 and --scale 40: the figure is too large to draw (a coordinate lies beyond the 64-bit range)", nullptr},
    {"coordinate_beyond_range_fitted", {"--export", "f.pdf", "--leg-a", "1e18", "--leg-b", "1e18", "--scale", "fit"}, 1, "--leg-a 1e18, --leg-b 1e18 and --scale fit: the figure is too large to draw (a coordinate lies beyond the 64-bit range)", nullptr},
    {"coordinate_beyond_range_russian", {"--export", "f.png", "--leg-a", "1e18", "--leg-b", "1e18"}, 1, "--leg-a 1e18, --leg-b 1e18 и --scale 40: фигура слишком велика для рисования (координата выходит за пределы 64-битного диапазона)", nullptr, "ru_RU.UTF-8"},
    // The worksheet options.
    {"worksheet_options", {"--export", "w.pdf", "--scale", "fit", "--crop", "--unit-mm", "10", "--ratio", "2"}, 0, "", "w.pdf"},
    {"scale_fit_png", {"--export", "w.png", "--leg-a", "9", "--leg-b", "40", "--scale", "fit", "--size", "400x300"}, 0, "", "w.png"},
    {"unit_mm_decimal", {"--export", "w.svg", "--unit-mm", "2.5"}, 0, "", "w.svg"},
    {"unit_mm_zero", {"--export", "f.pdf", "--unit-mm", "0"}, 2, "--unit-mm: '0' is not a length from 0.01 to 1000 millimetres (with a decimal point: 2.5)", nullptr},
    {"unit_mm_comma", {"--export", "f.pdf", "--unit-mm", "2,5"}, 2, "--unit-mm: '2,5' ist keine Länge von 0.01 bis 1000 Millimetern (mit Dezimalpunkt: 2.5)", nullptr, "de_DE.UTF-8"},
    {"unit_mm_too_large", {"--export", "f.pdf", "--unit-mm", "1000.5"}, 2, "--unit-mm: '1000.5' is not a length from 0.01 to 1000 millimetres (with a decimal point: 2.5)", nullptr},
    {"unit_mm_missing", {"--export", "f.pdf", "--unit-mm"}, 2, "--unit-mm: the value is missing", nullptr},
    {"page_too_large", {"--export", "f.pdf", "--unit-mm", "300"}, 2, "--unit-mm: at 300 mm per unit the page is 5932.5 × 4590 mm, larger than the largest PDF page (5080 mm)", nullptr},
    {"page_too_large_cropped_fits", {"--export", "f.pdf", "--unit-mm", "300", "--crop"}, 0, "", "f.pdf"},
    {"ratio_too_large", {"--export", "f.png", "--ratio", "9"}, 2, "--ratio: '9' is not a number from 1 to 8", nullptr},
    {"ratio_below_one", {"--export", "f.png", "--ratio", "0.5"}, 2, "--ratio: '0.5' is not a number from 1 to 8", nullptr},
    {"ratio_spanish", {"--export", "f.png", "--ratio", "x"}, 2, "--ratio: 'x' no es un número de 1 a 8", nullptr, "es_ES.UTF-8"},
    {"scale_neither_number_nor_fit", {"--export", "f.png", "--scale", "Fit"}, 2, "--scale: 'Fit' is not a whole number from 5 to 100", nullptr},
    {"crop_with_value", {"--export", "f.png", "--crop=yes"}, 2, "--crop: takes no value", nullptr},
    {"unwritable_place", {"--export", "no/such/folder/f.png"}, 1, "'no/such/folder/f.png' cannot be saved: ", nullptr},
    {"german", {"--export", "f.png", "--scale", "3"}, 2, "--scale: '3' ist keine ganze Zahl von 5 bis 100", nullptr, "de_DE.UTF-8"},
    {"russian", {"--export", "f.png", "--leg-a", "0"}, 2, "--leg-a: '0' должно быть больше 0", nullptr, "ru_RU.UTF-8"},
    {"spanish", {"--colour"}, 2, "--colour: opción desconocida", nullptr, "es_ES.UTF-8"},
};
// clang-format on

TEST(CommandLine, OptionsAndErrors)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    // The limits in numbers: 2e-324 is less than half the smallest double and rounds to 0, while
    // 5e-324 rounds to that smallest double and is accepted. Legs of 1e155 multiply to 1e310,
    // beyond the double's 1.8e308. A leg of 1e18 at scale 40 gives 4e19, beyond the 64-bit 9.2e18.
    // The page in page_too_large is 791 / 40 × 300 = 5932.5 mm by 612 / 40 × 300 = 4590 mm.
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // A new folder for each row, because the check of the files made counts everything found
        // in it; it is also the child's working folder, so the relative names in the table land
        // there.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const Outcome run = RunProgram(row.arguments, QString::fromLatin1(row.lang), dir.path());
        EXPECT_EQ(run.exitCode, row.exitCode) << run.err.toStdString();
        const QString expected = QString::fromUtf8(row.stderrLine);
        // A row without an error text demands silence: a warning on stderr fails it even when the
        // file was made.
        if (expected.isEmpty()) {
            EXPECT_EQ(run.err, QString());
        } else {
            // One line, the program's name first; the system's reason
            // after a file that cannot be saved.
            EXPECT_TRUE(run.err.endsWith(QLatin1Char('\n')));
            // This count is what the rows with a line break in a value rely on: the message has to
            // show it as the two characters \n, since a raw one would make a second line.
            EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
            const QString line = run.err.trimmed();
            // The reason after this text comes from the system, so only the start is compared. The
            // test looks for the English words; a row with a translated save error would be
            // compared in full.
            if (expected.contains(QStringLiteral("cannot be saved")))
                EXPECT_TRUE(line.startsWith(P + expected)) << line.toStdString();
            else
                EXPECT_EQ(line, P + expected);
        }
        EXPECT_EQ(run.out, QString());
        // Hidden entries and folders are listed too, so a leftover working file with a leading dot
        // would be noticed, after a success as well as after an error.
        const QStringList made = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (row.file)
            EXPECT_EQ(made, QStringList{QString::fromLatin1(row.file)});
        else
            EXPECT_TRUE(made.isEmpty()) << made.join(' ').toStdString();
    }
}

// RunCommand takes DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM out of the environment, so neither
// option can lean on a display. Both answers belong on stdout with exit code 0, and stderr stays
// empty.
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
    // Besides the option names this looks for the note on the decimal point and the default size
    // 791x612, so a changed default has to be changed here too.
    for (const char* option : {"--export FILE", "--leg-a A", "--leg-b B", "--scale S", "--leg-theorem",
                               "--size WxH", "--help", "--version", "decimal point (3.5)", "791x612",
                               "--scale fit", "--crop", "--unit-mm MM", "--ratio R"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(option))) << option;

    // Austria instead of Germany: the language part of the locale decides, not the country.
    const Outcome german = RunProgram({QStringLiteral("--help")}, QStringLiteral("de_AT.UTF-8"), dir.path());
    EXPECT_TRUE(german.out.startsWith(QStringLiteral("Aufruf: rechtwinkliges-zuvazaz [--export DATEI")));
    EXPECT_TRUE(german.out.contains(QStringLiteral("Dezimalpunkt")));
}

TEST(CommandLine, LanguageFollowsTheMessageLocale)
{
    struct Env {
        const char *all, *messages, *lang;
        // The position that IndexOf gives the language, so reordering the languages changes these
        // numbers.
        int language;
    };
    // LC_ALL goes before LC_MESSAGES and that before LANG, and an empty value counts as not set:
    // with "", "nl_BE" and "de_DE.UTF-8" the second one decides and gives 5. A bare "la" is
    // enough, but "deu" is not taken for "de" and gives 2, the same as C, an unlisted language or
    // nothing at all.
    const Env envs[] = {
        {"", "", "fr_CA.UTF-8", 1}, {"", "nl_BE", "de_DE.UTF-8", 5}, {"ru_RU.UTF-8", "es_ES", "de_DE", 4},
        {"", "", "la", 3},          {"", "", "C.UTF-8", 2},         {"", "", "it_IT.UTF-8", 2},
        {"", "", "", 2},            {"", "", "deu", 2},
    };
    // The loop changes these variables in the test process itself, not in a child, so the guard is
    // set up before the first change.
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
    // A set keeps equal texts once, so its size at the end equals the number of languages only if
    // no two of them give the same help.
    QSet<QString> helps;
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageCode(language));
        // The parser is called directly with the language as an argument, so this needs neither a
        // child process nor an installed locale.
        const CommandLine help = ParseCommandLine({prog, QStringLiteral("--help")}, language);
        ASSERT_EQ(help.action, CommandLine::Action::Help);
        const QStringList lines = help.message.split(QLatin1Char('\n'));
        // The checks below index up to lines[17]; stopping here keeps a shorter help from being
        // read past its end.
        ASSERT_GE(lines.size(), 18);
        EXPECT_TRUE(lines[0].contains(prog + QStringLiteral(" [--export "))) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("[--leg-theorem]"))) << lines[0].toStdString();
        EXPECT_GT(lines[2].size(), 40) << "what the program does";
        QSet<QString> rowTexts;
        for (int row = 4; row < 16; ++row) {
            EXPECT_TRUE(lines[row].startsWith(QStringLiteral("  --"))) << lines[row].toStdString();
            // The text of a row starts at column 20, after the option and its padding. For a row
            // that ends sooner mid() gives an empty string, which the length check then reports.
            const QString text = lines[row].mid(20);
            EXPECT_GT(text.size(), 4) << lines[row].toStdString();
            rowTexts.insert(text);
        }
        // Two rows with the same text collapse into one entry, which shows an explanation copied
        // to the wrong option.
        EXPECT_EQ(rowTexts.size(), 12) << "each option its own text";
        EXPECT_TRUE(lines[17].contains(QStringLiteral("3.5"))) << lines[17].toStdString();
        helps.insert(help.message);

        const CommandLine nan = ParseCommandLine(
            {prog, QStringLiteral("--export"), QStringLiteral("f.png"), QStringLiteral("--leg-a"), QStringLiteral("x7")},
            language);
        EXPECT_TRUE(nan.message.startsWith(prog + QStringLiteral(": --leg-a"))) << nan.message.toStdString();
        EXPECT_TRUE(nan.message.contains(QStringLiteral("'x7'"))) << nan.message.toStdString();
        // The value x7 holds no percent sign, so one in the message would be a placeholder such as
        // %1 that was never filled in.
        EXPECT_FALSE(nan.message.contains(QLatin1Char('%'))) << nan.message.toStdString();
    }
    EXPECT_EQ(helps.size(), kLanguageCount);
}

// The placeholders of --export and --size are words of the language, the
// same in the usage line and in the option's row (German: DATEI, BxH), and
// the rows' texts start in one column.
TEST(CommandLine, EveryLanguagesHelpNamesThePlaceholdersAlike)
{
    const QString prog = QStringLiteral("rechtwinkliges-zuvazaz");
    // Gathers the word for the file from each language; the count at the end shows whether it was
    // really translated.
    QSet<QString> files;
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageCode(language));
        const QStringList lines =
            ParseCommandLine({prog, QStringLiteral("--help")}, language).message.split(QLatin1Char('\n'));
        // Each \S+ takes one word without spaces, so a placeholder must not contain any. From the
        // German line "[--export DATEI ... [--size BxH]" the groups are DATEI and BxH.
        const QRegularExpression usage(QStringLiteral(R"(\[--export (\S+) .*\[--size (\S+)\])"));
        const QRegularExpressionMatch m = usage.match(lines[0]);
        ASSERT_TRUE(m.hasMatch()) << lines[0].toStdString();
        const QString file = m.captured(1);
        const QString size = m.captured(2);
        files.insert(file);
        // -1 means no row measured yet. The --export row sets the column, and the --size and
        // --help rows are then held against it.
        qsizetype column = -1;
        for (const QString& row : {QStringLiteral("--export ") + file, QStringLiteral("--size ") + size}) {
            // The space after the placeholder makes it match as a whole word, so a row whose
            // placeholder merely begins like the one in the usage line is not found.
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&](const QString& l) { return l.startsWith(QStringLiteral("  ") + row + QLatin1Char(' ')); });
            ASSERT_NE(line, lines.end()) << "no row " << row.toStdString();
            // The search starts right behind the option and its placeholder, so the first
            // character that is not a space begins the text. "--export DATEI" has 14 characters
            // and an indent of 2, so it starts at 16.
            const qsizetype text = line->indexOf(QRegularExpression(QStringLiteral("\\S")), 2 + row.size());
            if (column < 0)
                column = text;
            EXPECT_EQ(text, column) << line->toStdString();
        }
        const auto help = std::find_if(lines.begin(), lines.end(),
                                       [](const QString& l) { return l.startsWith(QStringLiteral("  --help ")); });
        ASSERT_NE(help, lines.end());
        // 8 is the indent of 2 plus the 6 characters of --help, the same starting point as for the
        // two rows above.
        EXPECT_EQ(help->indexOf(QRegularExpression(QStringLiteral("\\S")), 8), column) << help->toStdString();
        // Exact words are checked for German alone; for the other languages it is enough that the
        // usage line and the rows agree.
        if (language == Language::German) {
            EXPECT_EQ(file, QStringLiteral("DATEI"));
            EXPECT_EQ(size, QStringLiteral("BxH"));
        }
    }
    EXPECT_GE(files.size(), 6) << "the file's placeholder translated";
}

// In every language the help's rows give the defaults and limits that the
// program works with (triangle/defaults.h), and the scale's error its range.
TEST(CommandLine, EveryLanguagesHelpGivesTheProgramsDefaults)
{
    const QString prog = QStringLiteral("rechtwinkliges-zuvazaz");
    const auto number = [](auto n) { return QString::number(n); };
    // The option is the start of its row. --size stands without its placeholder because that
    // differs between languages, while "--scale S" needs its letter to be told from the row for
    // --scale fit.
    const struct {
        const char* option;
        QStringList numbers;
    } rows[] = {
        {"--leg-a A", {QString::fromLatin1(defaults::kLegAText)}},
        {"--leg-b B", {QString::fromLatin1(defaults::kLegBText)}},
        {"--scale S", {number(defaults::kScaleMin), number(defaults::kScaleMax), number(defaults::kScale)}},
        {"--size", {number(defaults::kAreaWidth) + QLatin1Char('x') + number(defaults::kAreaHeight)}},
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
            // Only the text from column 20 on is searched, so a number has to stand in the
            // explanation and not in the option's name. Its position is left free, since the word
            // order differs between languages.
            for (const QString& n : row.numbers)
                EXPECT_TRUE(line->mid(20).contains(n)) << line->toStdString() << " lacks " << n.toStdString();
        }
        // 0 lies below the range, and the message repeats the refused value. As neither 5 nor 100
        // is contained in "0", the limits found below must come from the message's own text.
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
    // The same legs, scale and view go to all three formats; only the SVG gets a size of its own,
    // so the PNG shows the default size.
    const QStringList common = {"--leg-a", "3", "--leg-b", "4", "--scale", "40", "--leg-theorem"};
    // Asserted rather than expected, because everything below reads the files these three runs
    // leave in the shared folder.
    ASSERT_EQ(RunProgram(QStringList{"--export", "f.png"} + common, "C", dir.path()).exitCode, 0);
    ASSERT_EQ(RunProgram(QStringList{"--export", "f.svg", "--size", "300x200"} + common, "C", dir.path()).exitCode, 0);
    ASSERT_EQ(RunProgram(QStringList{"--export", "f.pdf"} + common, "C", dir.path()).exitCode, 0);

    const QImage png(dir.filePath("f.png"), "PNG");
    // No --size was given, so this is the default area. The size is settled first, so the pixel
    // comparison below is about the drawing alone.
    ASSERT_EQ(png.size(), QSize(791, 612));
    // The expected picture is drawn in the test process and the other one comes from the program's
    // file, so the two must agree in every pixel once both are RGB32.
    EXPECT_TRUE(SamePixels(FigureImage({791, 612, 40, 4, 5, true}, 1.0), png));

    QFile svgFile(dir.filePath("f.svg"));
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svg = svgFile.readAll();
    EXPECT_TRUE(svg.startsWith("<?xml"));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    // 300x200 differs from the default 791x612, so this view box can only come from --size.
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 300, 200));

    QFile pdf(dir.filePath("f.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with this signature; the check covers the type of the file, not its
    // drawing.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

// The options are read with a point and the figure's numbers written with
// one: the command line's own format, whatever separator a window of the same
// process uses (there is no process-wide one to follow).
TEST(CommandLine, KeepsThePointBesideTheWindowsSeparator)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("f.svg"));
    // Legs 2.5 and 6 give the hypotenuse √(6.25 + 36) = 6.5, so an input and a calculated number
    // both have a fraction in which a comma would show. Parsing and export run in this process, so
    // no child has to start.
    const CommandLine parsed = ParseCommandLine(
        {QStringLiteral("rechtwinkliges-zuvazaz"), QStringLiteral("--export"), file, QStringLiteral("--leg-a"),
         QStringLiteral("2.5"), QStringLiteral("--leg-b"), QStringLiteral("6")},
        Language::English);
    // The request is used only once the action is known to be Export; otherwise the parser's
    // message tells why.
    ASSERT_EQ(parsed.action, CommandLine::Action::Export) << parsed.message.toStdString();
    QString error;
    // ExportFigure returns the exit code, 0 for a saved file, and hands its error text back
    // through the last argument, which is shown if this fails.
    ASSERT_EQ(ExportFigure(parsed.request, Language::English, error), 0) << error.toStdString();
    QFile svg(file);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // c = 6.5: the title names the legs and the hypotenuse as the labels would with ".".
    EXPECT_TRUE(svg.readAll().contains("legs 2.5 and 6 and hypotenuse 6.5"));
}

} // namespace
} // namespace rz::test
