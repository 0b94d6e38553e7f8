// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "output/decimal_text.h"
#include "cli/console.h"
#include "language/figure_description.h"
#include "language/language.h"
#include "language/translations.h"
#include "output/figure_export.h"
#include "output/fit_scale.h"
#include "errors/errors.h"
#include "triangle/fpu.h"
#include "triangle/numtext.h"
#include "engine/window_engine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>

#ifndef RZ_VERSION
#error "RZ_VERSION (the project's version) must be defined"
#endif

namespace rz {

namespace {

// Turns the program's arguments into a figure file, a help or version text, or a one-line error,
// and yields the exit status. RunCommandLine() drives it: ParseCommandLine() checks the arguments
// and fills an ExportRequest, then ExportFigure() calculates the triangle, renders the file in
// memory and saves it. Status 2 stands for arguments that are refused, 1 for a failure in
// calculating, drawing or writing. Messages are looked up in the given language, and Line() keeps
// each error on one line. This constant bounds both sides of --size.
constexpr int kLargestSide = 8192;

// The legs of the options are read, and the figure's numbers written, with
// "." whatever the window's separator is in this process.
constexpr NumberFormat kOptionFormat;

// The English sources, the keys of the translations ("CommandLine" in
// translations/rz_<code>.ts).
constexpr const char* kUsage =  // %1 the program's name
    //: first line of --help; %1: the program's name; option names stay as they are
    QT_TRANSLATE_NOOP("CommandLine",
                      "Usage: %1 [--export FILE [--leg-a A] [--leg-b B] [--scale S|fit] [--leg-theorem] [--size "
                      "WxH] [--crop] [--unit-mm MM] [--ratio R]]");
constexpr const char* kAbout =  // what the program does with and without options
    //: --help: what the program does with and without options
    QT_TRANSLATE_NOOP("CommandLine",
                      "Without options the program opens its window. With --export it draws the figure into "
                      "FILE without a display and ends.");
// The options of the help's rows whose placeholder is a word of the language,
// as in the usage line; the option's name stays.
//: --help: the option's row; the option stays, its placeholder as in the usage line
constexpr const char* kExportName = QT_TRANSLATE_NOOP("CommandLine", "--export FILE");
//: --help: the option's row; the option stays, its placeholder as in the usage line
constexpr const char* kSizeName = QT_TRANSLATE_NOOP("CommandLine", "--size WxH");
constexpr const char* kExportFile =  // --export FILE
    //: --help: --export FILE
    QT_TRANSLATE_NOOP("CommandLine",
                      "draw the figure into FILE; the type follows the extension: .png, .svg or .pdf");
constexpr const char* kLegA =  // --leg-a A
    //: --help: --leg-a A
    QT_TRANSLATE_NOOP("CommandLine", "leg a (default 3)");
constexpr const char* kLegB =  // --leg-b B
    //: --help: --leg-b B
    QT_TRANSLATE_NOOP("CommandLine", "leg b (default 4)");
constexpr const char* kScale =  // --scale S
    //: --help: --scale S
    QT_TRANSLATE_NOOP("CommandLine", "scale in pixels per unit, a whole number from 5 to 100 (default 40)");
constexpr const char* kLegTheorem =  // --leg-theorem
    //: --help: --leg-theorem
    QT_TRANSLATE_NOOP("CommandLine", "the leg-theorem rectangles instead of the square over the hypotenuse");
constexpr const char* kSize =  // --size WxH
    //: --help: --size WxH
    QT_TRANSLATE_NOOP("CommandLine", "size of the drawing area in pixels (default 791x612)");
constexpr const char* kHelp =  // --help
    //: --help: --help
    QT_TRANSLATE_NOOP("CommandLine", "show this help and end");
constexpr const char* kVersion =  // --version
    //: --help: --version
    QT_TRANSLATE_NOOP("CommandLine", "show the version and end");
constexpr const char* kNumbers =  // the decimal point
    //: --help: the last line, about the decimal point
    QT_TRANSLATE_NOOP("CommandLine",
                      "Numbers are written with a decimal point (3.5), whatever the regional settings.");
constexpr const char* kMissingValue =  // %1 option
    //: %1: the option
    QT_TRANSLATE_NOOP("CommandLine", "%1: the value is missing");
constexpr const char* kUnknownOption =  // %1 option
    //: %1: the option
    QT_TRANSLATE_NOOP("CommandLine", "%1: unknown option");
constexpr const char* kUnexpectedValue =  // %1 option
    //: %1: the option
    QT_TRANSLATE_NOOP("CommandLine", "%1: takes no value");
constexpr const char* kUnexpectedArgument =  // %1 argument
    //: %1: the argument
    QT_TRANSLATE_NOOP("CommandLine", "'%1': unexpected argument");
constexpr const char* kNeedsExport =  // %1 option
    //: %1: the option
    QT_TRANSLATE_NOOP("CommandLine", "%1: only together with --export FILE");
constexpr const char* kFileType =  // %1 file
    //: %1: the file
    QT_TRANSLATE_NOOP("CommandLine", "--export: '%1' does not end in .png, .svg or .pdf");
constexpr const char* kNotANumber =  // %1 option, %2 value
    //: %1: the option, %2: the value
    QT_TRANSLATE_NOOP("CommandLine", "%1: '%2' is not a number (with a decimal point: 3.5)");
constexpr const char* kNotPositive =  // %1 option, %2 value
    //: %1: the option, %2: the value
    QT_TRANSLATE_NOOP("CommandLine", "%1: '%2' must be greater than 0");
constexpr const char* kBadScale =  // %1 value
    //: %1: the value
    QT_TRANSLATE_NOOP("CommandLine", "--scale: '%1' is not a whole number from 5 to 100");
constexpr const char* kBadSize =  // %1 value
    //: %1: the value
    QT_TRANSLATE_NOOP("CommandLine", "--size: '%1' is not WIDTHxHEIGHT with whole numbers from 1 to 8192");

// The command line's texts: context "CommandLine" of the translation files.
// Option names stay as they are in every language.
QString T(Language language, const char* source)
{
    return Translate(language, "CommandLine", source);
}

// A line for stderr: the program's name first, and one line whatever the
// file name or value quoted in it holds.
QString Line(const QString& text)
{
    return QString::fromLatin1(kProgramName) + QStringLiteral(": ") + OneLine(text);
}

// The texts of the worksheet options (true size, crop, fit, resolution) and
// of the failures of the figure's values: context "WorksheetCommandLine".
QString W(Language language, const char* source)
{
    return Translate(language, "WorksheetCommandLine", source);
}

// The options that take a value, by name.
const QStringList kValueOptions = {"export", "leg-a", "leg-b", "scale", "size", "unit-mm", "ratio"};

// A number with "." from `least` to `most`, or nothing.
std::optional<double> DecimalIn(const QString& text, double least, double most)
{
    // One to six digits, then optionally a point and one to six more. A sign, an exponent, ".5"
    // and "5." are refused.
    static const QRegularExpression kDecimal(QStringLiteral("^[0-9]{1,6}(\\.[0-9]{1,6})?$"));
    if (!kDecimal.match(text).hasMatch())
        return std::nullopt;
    const double value = text.toDouble();
    // Both ends belong to the range: for 1 to 8, "1" and "8" pass and "8.1" does not.
    if (!(value >= least && value <= most))
        return std::nullopt;
    return value;
}

// Why an arithmetic fault happened, in words.
QString Reason(Language language, const EMathError& e)
{
    // Tests the specific classes first; every other EMathError falls through to the last text.
    if (dynamic_cast<const EOverflow*>(&e) != nullptr)
        //: a reason
        return W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine", "floating-point overflow"));
    if (dynamic_cast<const EZeroDivide*>(&e) != nullptr)
        //: a reason
        return W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine", "division by zero"));
    //: a reason
    return W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine", "invalid floating-point operation"));
}


// Which option a failed parse is about, and what is wrong with it.
QString ParseFailure(const QCommandLineParser& parser, const QStringList& arguments, Language language)
{
    // An unknown option is reported ahead of the other causes, and only the first one is named.
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        // The parser gives names without dashes: "x" is shown as "-x", "foo" as "--foo".
        return T(language, kUnknownOption)
            .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    }
    // A value option as the last argument: its value is missing.
    const QString last = arguments.size() > 1 ? arguments.last() : QString();
    for (const QString& name : kValueOptions) {
        if (last == QStringLiteral("--") + name || last == QStringLiteral("-") + name)
            return T(language, kMissingValue).arg(QStringLiteral("--") + name);
    }
    // mid(1) leaves out the program's name. For "--crop=1" the part before the equals sign,
    // "--crop", goes into the message.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QStringLiteral("--")) && argument.contains(QLatin1Char('=')))
            return T(language, kUnexpectedValue).arg(argument.section(QLatin1Char('='), 0, 0));
    }
    // Whatever the cases above do not cover is shown in Qt's own words.
    return parser.errorText();
}

// A leg's text: a number greater than 0, read with ".". The recalculation
// reads it again; a number too large for it fails there, as in the window.
std::optional<QString> CheckLeg(const QString& option, const QString& text, Language language)
{
    try {
        // Greater than 0 as the recalculation stores it: 1e-400 is 0 there.
        const Extended read = StrToFloat(text.toStdString(), kOptionFormat);
        fpu::Clear();
        if (fpu::Store(read) > 0)
            return std::nullopt;
        return T(language, kNotPositive).arg(option, text);
    } catch (const EConvertError&) {
        return T(language, kNotANumber).arg(option, text);
    } catch (const EMathError&) {
        return std::nullopt;  // too large: the recalculation reports it
    }
}

QString HelpText(Language language)
{
    struct Row {
        const char* names;  // the option and its placeholder; translated in kOwn when marked there
        const char* context;
        const char* text;
    };
    constexpr const char* kOwn = "CommandLine";
    constexpr const char* kWorksheet = "WorksheetCommandLine";
    const Row rows[] = {
        {kExportName, kOwn, kExportFile},
        {"--leg-a A", kOwn, kLegA},
        {"--leg-b B", kOwn, kLegB},
        {"--scale S", kOwn, kScale},
        {"--scale fit", kWorksheet,
         //: help: --scale fit
         QT_TRANSLATE_NOOP("WorksheetCommandLine",
                           "the largest scale at which the whole figure fits the area, as in the window")},
        {"--leg-theorem", kOwn, kLegTheorem},
        {kSizeName, kOwn, kSize},
        //: help: --crop
        {"--crop", kWorksheet, QT_TRANSLATE_NOOP("WorksheetCommandLine", "cut the picture to the figure with a small margin")},
        {"--unit-mm MM", kWorksheet,
         //: help: --unit-mm MM
         QT_TRANSLATE_NOOP("WorksheetCommandLine",
                           "true size: one unit of length is MM millimetres on paper (PDF, SVG; for PNG its resolution)")},
        {"--ratio R", kWorksheet,
         //: help: --ratio R
         QT_TRANSLATE_NOOP("WorksheetCommandLine", "device pixels per pixel of the PNG, from 1 to 8 (default 1)")},
        {"--help", kOwn, kHelp},
        {"--version", kOwn, kVersion},
    };
    QString text = T(language, kUsage).arg(QString::fromLatin1(kProgramName)) + QStringLiteral("\n\n") +
                   T(language, kAbout) + QStringLiteral("\n\n");
    const auto names = [&](const Row& row) {
        if (row.names == kExportName || row.names == kSizeName)
            return Translate(language, kOwn, row.names);
        return QString::fromLatin1(row.names);
    };
    // The texts in one column, right of the longest option.
    qsizetype column = 16;
    for (const Row& row : rows)
        column = std::max(column, names(row).size());
    for (const Row& row : rows)
        text += QStringLiteral("  %1  %2\n")
                    .arg(names(row).leftJustified(column), Translate(language, row.context, row.text));
    text += QStringLiteral("\n") + T(language, kNumbers) + QStringLiteral("\n");
    return text;
}

// The recalculation's fields for the command line: the legs as given, the
// scale, the value captions nowhere.
class GivenFields final : public TriangleFields {
public:
    explicit GivenFields(const ExportRequest& request) : request_(request) {}
    // The parser admits 5 to 100, which fits 16 bits. With "--scale fit" this is still the
    // request's plain scale; ExportFigure() replaces it after the calculation.
    std::int16_t ScalePosition() const override { return static_cast<std::int16_t>(request_.scale); }
    std::string LegText(Leg leg) const override { return leg == Leg::A ? legA_ : legB_; }
    // Writes to this object's own copies, so the request keeps the legs as the user typed them and
    // error messages can quote them.
    void SetLegText(Leg leg, std::string_view text) override { (leg == Leg::A ? legA_ : legB_) = text; }
    void SetValueCaption(Value, std::string_view) override {}

private:
    // Only a reference: the request must outlive this object. It is declared ahead of the two legs
    // because their initialisers read it, and members are initialised in the order of declaration.
    const ExportRequest& request_;
    std::string legA_ = request_.legA;
    std::string legB_ = request_.legB;
};

// Qt's notes about the environment (no runtime directory, no session) are
// not the program's to pass on: stderr carries the one line of a failure.
void KeepQuietButSerious(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Debug, info and warning messages are dropped; critical and fatal ones go on to Qt's output.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, text);
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments, Language language)
{
    CommandLine result;
    const auto fail = [&](const QString& text) {
        result.action = CommandLine::Action::Fail;
        result.message = Line(text);
        result.exitCode = 2;
        return result;
    };

    QCommandLineParser parser;
    const QCommandLineOption exportFile(QStringLiteral("export"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption legA(QStringLiteral("leg-a"), QString(), QStringLiteral("A"));
    const QCommandLineOption legB(QStringLiteral("leg-b"), QString(), QStringLiteral("B"));
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("S"));
    const QCommandLineOption legTheorem(QStringLiteral("leg-theorem"));
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption crop(QStringLiteral("crop"));
    const QCommandLineOption unitMm(QStringLiteral("unit-mm"), QString(), QStringLiteral("MM"));
    const QCommandLineOption ratio(QStringLiteral("ratio"), QString(), QStringLiteral("R"));
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({exportFile, legA, legB, scale, legTheorem, size, crop, unitMm, ratio, help, version});
    if (!parser.parse(arguments))
        return fail(ParseFailure(parser, arguments, language));
    if (!parser.positionalArguments().isEmpty())
        return fail(T(language, kUnexpectedArgument).arg(parser.positionalArguments().first()));

    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        result.message = HelpText(language);
        result.exitCode = 0;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.message = QString::fromLatin1(kProgramName) + QStringLiteral(" ") + QStringLiteral(RZ_VERSION);
        result.exitCode = 0;
        return result;
    }
    if (!parser.isSet(exportFile)) {
        for (const QString& name : parser.optionNames())
            return fail(T(language, kNeedsExport).arg(QStringLiteral("--") + name));
        return fail(T(language, kMissingValue).arg(QStringLiteral("--export")));
    }

    ExportRequest& request = result.request;
    request.file = parser.value(exportFile);
    if (request.file.isEmpty())
        return fail(T(language, kMissingValue).arg(QStringLiteral("--export")));
    if (!FigureFormatOf(request.file) || QFileInfo(request.file).completeBaseName().isEmpty())
        return fail(T(language, kFileType).arg(request.file));

    if (parser.isSet(legA)) {
        if (auto wrong = CheckLeg(QStringLiteral("--leg-a"), parser.value(legA), language))
            return fail(*wrong);
        request.legA = parser.value(legA).toStdString();
    }
    if (parser.isSet(legB)) {
        if (auto wrong = CheckLeg(QStringLiteral("--leg-b"), parser.value(legB), language))
            return fail(*wrong);
        request.legB = parser.value(legB).toStdString();
    }
    if (parser.isSet(scale) && parser.value(scale) == QLatin1String("fit")) {
        request.fitScale = true;
    } else if (parser.isSet(scale)) {
        const QString text = parser.value(scale);
        static const QRegularExpression kWhole(QStringLiteral("^[0-9]{1,3}$"));
        const int value = kWhole.match(text).hasMatch() ? text.toInt() : 0;
        if (value < 5 || value > 100)
            return fail(T(language, kBadScale).arg(text));
        request.scale = value;
    }
    if (parser.isSet(size)) {
        const QString text = parser.value(size);
        static const QRegularExpression kSize(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
        const QRegularExpressionMatch m = kSize.match(text);
        const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
        const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
        if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide)
            return fail(T(language, kBadSize).arg(text));
        request.width = w;
        request.height = h;
    }
    if (parser.isSet(unitMm)) {
        const std::optional<double> mm = DecimalIn(parser.value(unitMm), 0.01, 1000);
        if (!mm)
            //: %1: the value given
            return fail(W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine",
                                                      "--unit-mm: '%1' is not a length from 0.01 to 1000 millimetres "
                                                      "(with a decimal point: 2.5)"))
                            .arg(parser.value(unitMm)));
        request.unitMm = *mm;
    }
    if (parser.isSet(ratio)) {
        const std::optional<double> r = DecimalIn(parser.value(ratio), 1, 8);
        if (!r)
            //: %1: the value given
            return fail(W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine", "--ratio: '%1' is not a number from 1 to 8"))
                            .arg(parser.value(ratio)));
        request.ratio = *r;
    }
    request.crop = parser.isSet(crop);
    request.legTheorem = parser.isSet(legTheorem);
    result.action = CommandLine::Action::Export;
    result.exitCode = 0;
    return result;
}

int ExportFigure(const ExportRequest& request, Language language, QString& error)
{
    const QString legA = QString::fromStdString(request.legA), legB = QString::fromStdString(request.legB);
    const auto failure = [&](const QString& text, int status) {
        error = Line(text);
        return status;
    };
    // Memory that could not be had, wherever: the file named, in the
    // user's language.
    const auto outOfMemory = [&] {
        return failure(
            CannotSaveText(language, QDir::toNativeSeparators(request.file), WriteFailureText(ENOMEM, {}, language)), 1);
    };
    // What no option explains, as the window's report says it.
    const auto otherFailure = [&] {
        try {
            throw;
        } catch (const std::bad_alloc&) {
            return outOfMemory();
        } catch (const EOutOfMemory&) {
            return outOfMemory();
        } catch (...) {
            return failure(QString::fromStdString(WithFullStop(CurrentExceptionText())), 1);
        }
    };

    // Each leg a number the recalculation can keep (a text that is none has
    // been refused already): read, then stored as a double.
    const std::pair<const char*, const QString*> legs[] = {{"--leg-a", &legA}, {"--leg-b", &legB}};
    for (const auto& [option, text] : legs) {
        try {
            fpu::Store(StrToFloat(text->toStdString(), kOptionFormat));
        } catch (const EMathError& e) {
            //: %1: the option; %2: its value; %3: the reason
            return failure(W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine", "%1: '%2' is too large for a number (%3)"))
                               .arg(QString::fromLatin1(option), *text, Reason(language, e)),
                           1);
        } catch (...) {
            return otherFailure();
        }
    }

    WindowEngine engine(kOptionFormat);
    try {
        GivenFields fields(request);
        engine.Recalculate(fields, request.legTheorem);
    } catch (const EMathError& e) {
        return failure(
            //: %1, %2: the legs given; %3: the reason
            W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine",
                                          "--leg-a %1 and --leg-b %2: the triangle cannot be calculated (%3)"))
                .arg(legA, legB, Reason(language, e)),
            1);
    } catch (...) {
        return otherFailure();
    }

    const FigureFormat format = FigureFormatOf(request.file).value_or(FigureFormat::Png);
    QByteArray bytes;
    const Result& values = *engine.Last();
    FigureInput in = values.Figure(request.width, request.height);
    try {
        if (request.fitScale)
            in.scale = FittingScale(in, FigureLetterCells());
        FigureOutput out;
        out.ratio = request.ratio;
        out.unitMm = request.unitMm;
        out.crop = request.crop;
        const FigureText text = DescribeFigure(
            language, FigureNumbersOf(values), request.legTheorem);
        out.title = text.name;
        out.description = text.description;
        out.language = QString::fromUtf8(LanguageCode(language).data());
        if (format == FigureFormat::Pdf && request.unitMm > 0) {
            const QSizeF paper = FigurePaperSize(in, out);
            if (paper.width() > kLargestPageMm || paper.height() > kLargestPageMm)
                //: %1: the value given; %2, %3: the page's width and height; %4: the largest side
                return failure(W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine",
                                                             "--unit-mm: at %1 mm per unit the page is %2 × %3 mm, "
                                                             "larger than the largest PDF page (%4 mm)"))
                                   .arg(DecimalText(request.unitMm, 2), DecimalText(paper.width(), 2),
                                        DecimalText(paper.height(), 2), DecimalText(kLargestPageMm, 2)),
                               2);
        }
        bytes = FigureFileBytes(in, format, out);
        if (bytes.isEmpty())  // the picture could not be made in memory
            throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    } catch (const EOutOfMemory&) {
        return outOfMemory();
    } catch (const EMathError&) {
        const QString scale = request.fitScale ? QStringLiteral("fit") : QString::number(request.scale);
        //: %1, %2: the legs given; %3: the scale; %4: the reason
        return failure(W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine", "--leg-a %1, --leg-b %2 and --scale %3: "
                                                                              "the figure is too large to draw (%4)"))
                           .arg(legA, legB, scale,
                                //: a reason
                                W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine",
                                                              "a coordinate lies beyond the 64-bit range"))),
                       1);
    } catch (...) {
        return otherFailure();
    }
    std::optional<QString> saving;
    try {
        saving = SaveWholeFile(ArgumentPath(request.file), bytes, language);
    } catch (...) {
        return otherFailure();
    }
    if (saving)
        return failure(CannotSaveText(language, QDir::toNativeSeparators(request.file), *saving), 1);
    return 0;
}

QString ArgumentText(const char* bytes)
{
#if defined(_WIN32)
    return QString::fromLocal8Bit(bytes);
#else
    // UTF-8 decoded strictly; every byte that is not part of a valid sequence
    // becomes U+DC80 + (byte - 0x80), a lone surrogate no valid text holds.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    QString text;
    while (*p != 0) {
        const unsigned char lead = *p;
        int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                      : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                length = 0;
                break;
            }
            code = (code << 6) | (p[i] & 0x3F);
        }
        const bool valid = length == 1 || (length == 2) ||
                           (length == 3 && code >= 0x800 && (code < 0xD800 || code > 0xDFFF)) ||
                           (length == 4 && code >= 0x10000 && code <= 0x10FFFF);
        if (length == 0 || !valid) {
            text += QChar(static_cast<char16_t>(0xDC00 + lead));
            ++p;
            continue;
        }
        // Every code point as it stands (QString::fromUcs4 would drop a
        // U+FEFF as a byte-order mark).
        if (code < 0x10000) {
            text += QChar(static_cast<char16_t>(code));
        } else {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        }
        p += length;
    }
    return text;
#endif
}

// The inverse of ArgumentText(). On Windows the text converts directly; elsewhere the units U+DC80
// to U+DCFF turn back into single bytes and the rest is written as UTF-8.
std::filesystem::path ArgumentPath(const QString& text)
{
#if defined(_WIN32)
    return std::filesystem::path(text.toStdWString());
#else
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // U+DCE9 gives byte 0xE9 again. A low surrogate right after a high one belongs to a real
        // character and is left alone.
        if (unit >= 0xDC80 && unit <= 0xDCFF && !(i > 0 && text[i - 1].isHighSurrogate())) {
            bytes += static_cast<char>(unit - 0xDC00);
            continue;
        }
        // A surrogate pair has to be converted as a whole, because neither half has a UTF-8 form
        // of its own.
        qsizetype end = i + 1;
        if (text[i].isHighSurrogate() && end < text.size() && text[end].isLowSurrogate())
            ++end;
        bytes += text.mid(i, end - i).toStdString();
        // Stands on the last unit converted; the loop's increment then steps past it.
        i = end - 1;
    }
    return std::filesystem::path(bytes);
#endif
}

QString OneLine(const QString& text)
{
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const bool pairedLow = text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate();
        const bool pairedHigh = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (unit == '\n')
            line += QStringLiteral("\\n");
        else if (unit == '\r')
            line += QStringLiteral("\\r");
        else if (unit == '\t')
            line += QStringLiteral("\\t");
        else if (unit >= 0xDC80 && unit <= 0xDCFF && !pairedLow)
            line += QStringLiteral("\\x%1").arg(unit - 0xDC00, 2, 16, QLatin1Char('0'));
        else if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || unit == 0x2028 || unit == 0x2029 ||
                 IsBidiControl(unit) || (text[i].isSurrogate() && !pairedLow && !pairedHigh))
            line += QStringLiteral("\\u%1").arg(static_cast<unsigned>(unit), 4, 16, QLatin1Char('0'));
        else
            line += text[i];
    }
    return line;
}

// Help, version and refused arguments are answered before any Qt application object exists; only
// an export creates one.
int RunCommandLine(int argc, char* argv[])
{
    const QStringList arguments = ProgramArguments(argc, argv);
    const Language language = MessageLanguage();
    const CommandLine command = ParseCommandLine(arguments, language);
    switch (command.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version: {
        // A full disk or a closed pipe behind stdout is a failure too.
        errno = 0;
        if (WriteLine(stdout, command.message))
            return 0;
        // Saved at once, before later calls can change errno. If the failed write left it at 0,
        // the report uses EIO, so there is a reason to name.
        const int error = errno != 0 ? errno : EIO;
        const QString reason = WriteFailureText(error, std::strerror(error), language);
        WriteLine(stderr, Line(Translate(language, "CommandLineOutput",
                                         //: after --help or --version; %1: the system's reason
                                         QT_TRANSLATE_NOOP("CommandLineOutput",
                                                           "the text cannot be written to the standard output: %1"))
                                   .arg(reason)));
        return 1;
    }
    case CommandLine::Action::Fail:
        WriteLine(stderr, command.message);
        return command.exitCode;
    case CommandLine::Action::Export:
        break;
    }
    // No display needed: Qt draws, measures and renders text off screen.
    UseHeadlessPlatform();
    // Installed ahead of the application object, as is the platform choice: the constructor loads
    // the platform and may already print notes.
    qInstallMessageHandler(KeepQuietButSerious);
    // Qt is shown the program's name alone, so it does not interpret or remove options meant for
    // this program. QGuiApplication keeps a reference to the count, so the variable must live as
    // long as app.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QString error;
    const int status = ExportFigure(command.request, language, error);
    if (status != 0)
        WriteLine(stderr, error);
    return status;
}

} // namespace rz
