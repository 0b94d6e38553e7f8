// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "cli/command_line_texts.h"
#include "language/figure_description.h"
#include "language/language.h"
#include "language/translations.h"
#include "output/figure_export.h"
#include "output/fit_scale.h"
#include "errors/errors.h"
#include "triangle/fpu.h"
#include "triangle/numtext.h"
#include "triangle/triangle_values.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <optional>

#ifndef RZ_VERSION
#error "RZ_VERSION (the project's version) must be defined"
#endif

namespace rz {

namespace {

constexpr const char* kProgram = "rechtwinkliges-zuvazaz";
constexpr int kLargestSide = 8192;

const command_line_texts::CommandLineTexts& Texts(int language)
{
    return command_line_texts::kCommandLine[language >= 0 && language < 7 ? language
                                                                            : command_line_texts::kEnglish];
}

QString T(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString Line(const QString& text)
{
    return QString::fromLatin1(kProgram) + QStringLiteral(": ") + text;
}

// The texts of the worksheet options (true size, crop, fit, resolution) and
// of the failures of the figure's values, in Qt's translation files.
constexpr const char* kWorksheet = "WorksheetCommandLine";

QString W(int language, const char* source)
{
    return Translate(LanguageAt(language), kWorksheet, source);
}

// The options that take a value, by name.
const QStringList kValueOptions = {"export", "leg-a", "leg-b", "scale", "size", "unit-mm", "ratio"};

// A number with "." from `least` to `most`, or nothing.
std::optional<double> DecimalIn(const QString& text, double least, double most)
{
    static const QRegularExpression kDecimal(QStringLiteral("^[0-9]{1,6}(\\.[0-9]{1,6})?$"));
    if (!kDecimal.match(text).hasMatch())
        return std::nullopt;
    const double value = text.toDouble();
    if (!(value >= least && value <= most))
        return std::nullopt;
    return value;
}

// Why an arithmetic fault happened, in words.
QString Reason(int language, const EMathError& e)
{
    if (dynamic_cast<const EOverflow*>(&e) != nullptr)
        return W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine", "floating-point overflow"));
    if (dynamic_cast<const EZeroDivide*>(&e) != nullptr)
        return W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine", "division by zero"));
    return W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine", "invalid floating-point operation"));
}

// A length in millimetres as the messages give it: at most two decimals.
QString Millimetres(double mm)
{
    QString s = QString::number(mm, 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

// Which option a failed parse is about, and what is wrong with it.
QString ParseFailure(const QCommandLineParser& parser, const QStringList& arguments,
                     const command_line_texts::CommandLineTexts& t)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().first();
        return T(t.unknownOption).arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    }
    // A value option as the last argument: its value is missing.
    const QString last = arguments.size() > 1 ? arguments.last() : QString();
    for (const QString& name : kValueOptions) {
        if (last == QStringLiteral("--") + name || last == QStringLiteral("-") + name)
            return T(t.missingValue).arg(QStringLiteral("--") + name);
    }
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QStringLiteral("--")) && argument.contains(QLatin1Char('=')))
            return T(t.unexpectedValue).arg(argument.section(QLatin1Char('='), 0, 0));
    }
    return parser.errorText();
}

// A leg's text: a number greater than 0, read with ".". The recalculation
// reads it again; a number too large for it fails there, as in the window.
std::optional<QString> CheckLeg(const QString& option, const QString& text,
                                const command_line_texts::CommandLineTexts& t)
{
    try {
        if (StrToFloat(text.toStdString()) > 0)
            return std::nullopt;
        return T(t.notPositive).arg(option, text);
    } catch (const EConvertError&) {
        return T(t.notANumber).arg(option, text);
    } catch (const EMathError&) {
        return std::nullopt;  // too large: the recalculation reports it
    }
}

QString HelpText(const command_line_texts::CommandLineTexts& t, int language)
{
    struct Row {
        const char* names;
        const char* text;
    };
    const Row rows[] = {
        {"--export FILE", t.exportFile}, {"--leg-a A", t.legA},      {"--leg-b B", t.legB},
        {"--scale S", t.scale},          {"--leg-theorem", t.legTheorem}, {"--size WxH", t.size},
        {"--help", t.help},              {"--version", t.version},
    };
    QString text = T(t.usage).arg(QString::fromLatin1(kProgram)) + QStringLiteral("\n\n") + T(t.about) +
                   QStringLiteral("\n\n");
    for (const Row& row : rows)
        text += QStringLiteral("  %1  %2\n").arg(QString::fromLatin1(row.names).leftJustified(16), T(row.text));
    const Row worksheet[] = {
        {"--scale fit", QT_TRANSLATE_NOOP("WorksheetCommandLine",
                                          "the largest scale at which the whole figure fits the area, as in the window")},
        {"--crop", QT_TRANSLATE_NOOP("WorksheetCommandLine", "cut the picture to the figure with a small margin")},
        {"--unit-mm MM", QT_TRANSLATE_NOOP("WorksheetCommandLine", "true size: one unit of length is MM millimetres "
                                                                   "on paper (PDF, SVG; for PNG its resolution)")},
        {"--ratio R", QT_TRANSLATE_NOOP("WorksheetCommandLine",
                                        "device pixels per pixel of the PNG, from 1 to 8 (default 1)")},
    };
    for (const Row& row : worksheet)
        text += QStringLiteral("  %1  %2\n").arg(QString::fromLatin1(row.names).leftJustified(16), W(language, row.text));
    text += QStringLiteral("\n") + T(t.numbers) + QStringLiteral("\n");
    return text;
}

// The recalculation's fields for the command line: the legs as given, the
// scale, the value captions nowhere.
class GivenFields final : public TriangleFields {
public:
    explicit GivenFields(const ExportRequest& request) : request_(request) {}
    std::int16_t ScalePosition() const override { return static_cast<std::int16_t>(request_.scale); }
    std::string LegText(Leg leg) const override { return leg == Leg::A ? legA_ : legB_; }
    void SetLegText(Leg leg, std::string_view text) override { (leg == Leg::A ? legA_ : legB_) = text; }
    void SetValueCaption(Value, std::string_view) override {}

private:
    const ExportRequest& request_;
    std::string legA_ = request_.legA;
    std::string legB_ = request_.legB;
};

// Qt's notes about the environment (no runtime directory, no session) are
// not the program's to pass on: stderr carries the one line of a failure.
void KeepQuietButSerious(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qt_message_output(type, context, text);
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments, int language)
{
    const command_line_texts::CommandLineTexts& t = Texts(language);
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
        return fail(ParseFailure(parser, arguments, t));
    if (!parser.positionalArguments().isEmpty())
        return fail(T(t.unexpectedArgument).arg(parser.positionalArguments().first()));

    if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        result.message = HelpText(t, language);
        result.exitCode = 0;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.message = QString::fromLatin1(kProgram) + QStringLiteral(" ") + QStringLiteral(RZ_VERSION);
        result.exitCode = 0;
        return result;
    }
    if (!parser.isSet(exportFile)) {
        for (const QString& name : parser.optionNames())
            return fail(T(t.needsExport).arg(QStringLiteral("--") + name));
        return fail(T(t.missingValue).arg(QStringLiteral("--export")));
    }

    ExportRequest& request = result.request;
    request.file = parser.value(exportFile);
    if (request.file.isEmpty())
        return fail(T(t.missingValue).arg(QStringLiteral("--export")));
    if (!FigureFormatOf(request.file) || QFileInfo(request.file).completeBaseName().isEmpty())
        return fail(T(t.fileType).arg(request.file));

    SetDecimalSeparator(U'.');
    if (parser.isSet(legA)) {
        if (auto wrong = CheckLeg(QStringLiteral("--leg-a"), parser.value(legA), t))
            return fail(*wrong);
        request.legA = parser.value(legA).toStdString();
    }
    if (parser.isSet(legB)) {
        if (auto wrong = CheckLeg(QStringLiteral("--leg-b"), parser.value(legB), t))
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
            return fail(T(t.badScale).arg(text));
        request.scale = value;
    }
    if (parser.isSet(size)) {
        const QString text = parser.value(size);
        static const QRegularExpression kSize(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
        const QRegularExpressionMatch m = kSize.match(text);
        const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
        const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
        if (w < 1 || h < 1 || w > kLargestSide || h > kLargestSide)
            return fail(T(t.badSize).arg(text));
        request.width = w;
        request.height = h;
    }
    if (parser.isSet(unitMm)) {
        const std::optional<double> mm = DecimalIn(parser.value(unitMm), 0.01, 1000);
        if (!mm)
            return fail(W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine",
                                                      "--unit-mm: '%1' is not a length from 0.01 to 1000 millimetres "
                                                      "(with a decimal point: 2.5)"))
                            .arg(parser.value(unitMm)));
        request.unitMm = *mm;
    }
    if (parser.isSet(ratio)) {
        const std::optional<double> r = DecimalIn(parser.value(ratio), 1, 8);
        if (!r)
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

int ExportFigure(const ExportRequest& request, int language, QString& error)
{
    const command_line_texts::CommandLineTexts& t = Texts(language);
    SetDecimalSeparator(U'.');
    const QString legA = QString::fromStdString(request.legA), legB = QString::fromStdString(request.legB);
    const auto failure = [&](const QString& text, int status) {
        error = Line(text);
        return status;
    };
    // As the window's report says it: what no option explains.
    const auto otherFailure = [&] {
        return failure(QString::fromStdString(WithFullStop(CurrentExceptionText())), 1);
    };

    // Each leg a number the recalculation can keep (a text that is none has
    // been refused already): read, then stored as a double.
    const std::pair<const char*, const QString*> legs[] = {{"--leg-a", &legA}, {"--leg-b", &legB}};
    for (const auto& [option, text] : legs) {
        try {
            fpu::Store(StrToFloat(text->toStdString()));
        } catch (const EMathError& e) {
            return failure(W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine", "%1: '%2' is too large for a number (%3)"))
                               .arg(QString::fromLatin1(option), *text, Reason(language, e)),
                           1);
        } catch (...) {
            return otherFailure();
        }
    }

    TriangleValues values;
    try {
        GivenFields fields(request);
        values = ComputeTriangleValues(fields);
    } catch (const EMathError& e) {
        return failure(
            W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine",
                                          "--leg-a %1 and --leg-b %2: the triangle cannot be calculated (%3)"))
                .arg(legA, legB, Reason(language, e)),
            1);
    } catch (...) {
        return otherFailure();
    }

    const FigureFormat format = FigureFormatOf(request.file).value_or(FigureFormat::Png);
    QByteArray bytes;
    FigureInput in;
    in.width = request.width;
    in.height = request.height;
    in.scale = values.scale;
    in.b = values.b;
    in.c = values.c;
    in.legTheorem = request.legTheorem;
    try {
        if (request.fitScale)
            in.scale = FittingScale(in, FigureLetterCells());
        FigureOutput out;
        out.ratio = request.ratio;
        out.unitMm = request.unitMm;
        out.crop = request.crop;
        const FigureText text = DescribeFigure(
            language, FigureNumbersOf(values.a, values.b, values.c, values.h, values.p, values.q), request.legTheorem);
        out.title = text.name;
        out.description = text.description;
        out.language = QString::fromUtf8(LanguageCode(LanguageAt(language)).data());
        if (format == FigureFormat::Pdf && request.unitMm > 0) {
            const QSizeF paper = FigurePaperSize(in, out);
            if (paper.width() > kLargestPageMm || paper.height() > kLargestPageMm)
                return failure(W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine",
                                                             "--unit-mm: at %1 mm per unit the page is %2 × %3 mm, "
                                                             "larger than the largest PDF page (%4 mm)"))
                                   .arg(Millimetres(request.unitMm), Millimetres(paper.width()),
                                        Millimetres(paper.height()), Millimetres(kLargestPageMm)),
                               2);
        }
        bytes = FigureFileBytes(in, format, out);
    } catch (const EMathError&) {
        const QString scale = request.fitScale ? QStringLiteral("fit") : QString::number(request.scale);
        return failure(W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine", "--leg-a %1, --leg-b %2 and --scale %3: "
                                                                              "the figure is too large to draw (%4)"))
                           .arg(legA, legB, scale,
                                W(language, QT_TRANSLATE_NOOP("WorksheetCommandLine",
                                                              "a coordinate lies beyond the 64-bit range"))),
                       1);
    } catch (...) {
        return otherFailure();
    }
    const std::optional<QString> saving =
        bytes.isEmpty() ? std::optional<QString>(QStringLiteral("no data")) : SaveWholeFile(request.file, bytes);
    if (saving)
        return failure(T(t.cannotSave).arg(QDir::toNativeSeparators(request.file), *saving), 1);
    return 0;
}

int RunCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const int language = IndexOf(MessageLanguage());
    const CommandLine command = ParseCommandLine(arguments, language);
    switch (command.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::fputs((command.message + (command.message.endsWith('\n') ? "" : "\n")).toLocal8Bit().constData(),
                   stdout);
        return 0;
    case CommandLine::Action::Fail:
        std::fputs((command.message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return command.exitCode;
    case CommandLine::Action::Export:
        break;
    }
    // No display needed: Qt draws, measures and renders text off screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepQuietButSerious);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QString error;
    const int status = ExportFigure(command.request, language, error);
    if (status != 0)
        std::fputs((error + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    return status;
}

} // namespace rz
