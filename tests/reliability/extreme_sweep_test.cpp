// SPDX-License-Identifier: GPL-3.0-or-later
// The extreme-input sweep: leg texts from 1e-320 to 1e300 and the texts that
// overflow, underflow or are not greater than zero, at the scales 5, 40 and
// 100 and in both views, through the whole recalculation and the drawing on
// real QImage bitmaps of the window's drawing-area size.
//
// For every call a model of its own says how it must end: which error with
// which message, which fields got their default back, which labels changed,
// and whether the figure is copied. The legs are read by the exact model of
// the conversion; the values follow the documented formulas in extended
// precision (the angle by the C library's asin), stored as doubles where the
// recalculation stores; the labels that changed must read back within half a
// unit of their fourth digit of those values. Whether the drawing fails is
// the figure layout's answer for those values.
#include "figure/figure.h"
#include "figure/figure_layout.h"
#include "platform/graphics/qimage_bitmap.h"
#include "reference/number_reference.h"
#include "errors/errors.h"
#include "triangle/numtext.h"
#include "engine/recalculation.h"
#include "engine/value_rows.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Leg = rz::TriangleFields::Leg;
using Value = rz::TriangleFields::Value;

constexpr int kWidth = 791;  // the drawing area of the window
constexpr int kHeight = 612;
constexpr const char* kUnset = "...";
constexpr rz::TColor kCanary = 0xFF00FF;  // no mix of the figure's colours gives it

std::string Str(long long v)
{
    char buf[24];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// The leg texts of the sweep.
std::vector<std::string> LegTexts()
{
    std::vector<std::string> texts;
    for (int e = -320; e <= 300; e += 40)
        texts.push_back("1e" + Str(e));
    for (const char* t : {"1e-310", "1e-155", "1e-10", "1e17", "1e18", "1e154", "1e155", "1e300", "3", "4",
                          "1e309", "1e1234", "1e-400", "-0", "0"})
        texts.emplace_back(t);
    return texts;
}

class Fields final : public rz::TriangleFields {
public:
    Fields(std::string a, std::string b, std::int16_t scale) : edit_{std::move(a), std::move(b)}, scale_(scale)
    {
        labels_.fill(kUnset);
    }
    std::int16_t ScalePosition() const override { return scale_; }
    std::string LegText(Leg leg) const override { return edit_[static_cast<int>(leg)]; }
    void SetLegText(Leg leg, std::string_view text) override { edit_[static_cast<int>(leg)] = text; }
    void SetValueCaption(Value v, std::string_view text) override { labels_[static_cast<int>(v)] = text; }
    const std::string& Label(Value v) const { return labels_[static_cast<int>(v)]; }

private:
    std::string edit_[2];
    std::array<std::string, 7> labels_;
    std::int16_t scale_;
};

// ---- the model -------------------------------------------------------------

constexpr long double kOverflowAt = 0x1.fffffffffffffcp1023L;  // DBL_MAX + half an ulp rounds up

struct Stored {
    bool overflow = false;
    double value = 0;
};

Stored Store(long double v)
{
    if (std::fabs(v) >= kOverflowAt)
        return {true, 0};
    return {false, static_cast<double>(v)};
}

struct Expectation {
    std::string editA, editB;
    std::optional<std::string> error;              // message of the error that ends the call
    std::vector<std::pair<Value, double>> labels;  // the labels that change, with their value
    bool alphaBetaDegrees = true;
    bool drawn = false;
    double b = 0, c = 0;
};

// The reading of a leg: the exact model of the conversion, stored as a double.
std::optional<double> ReadLeg(const std::string& text, bool& overflow)
{
    const rzref::ParseResult r = rzref::ReferenceStrToFloat(text, ".");
    if (r.kind != rzref::ParseResult::Kind::Number)
        return std::nullopt;  // none of the sweep's texts
    const Stored s = Store(r.value.ToLongDouble());
    overflow = s.overflow;
    return s.value;
}

Expectation Model(const std::string& textA, const std::string& textB, int scale)
{
    Expectation e;
    e.editA = textA;
    e.editB = textB;
    bool overflow = false;
    double a = *ReadLeg(textA, overflow);
    if (overflow) {
        e.error = "Gleitkommaüberlauf";
        return e;
    }
    if (!(a > 0)) {
        e.editA = "3";
        a = 3;
    }
    double b = *ReadLeg(textB, overflow);
    if (overflow) {
        e.error = "Gleitkommaüberlauf";
        return e;
    }
    if (!(b > 0)) {
        e.editB = "4";
        b = 4;
    }
    const long double ax = a, bx = b;
    const auto step = [&](Value v, long double exact) -> std::optional<double> {
        const Stored s = Store(exact);
        if (s.overflow) {
            e.error = "Gleitkommaüberlauf";
            return std::nullopt;
        }
        e.labels.emplace_back(v, s.value);
        return s.value;
    };
    const auto c = step(Value::C, std::sqrt(ax * ax + bx * bx));
    if (!c || !step(Value::Area, ax * bx / 2))
        return e;
    const long double pi = 3.14159265358979323846264338327950288L;
    // The angle from the stored hypotenuse, as the recalculation has it (with
    // subnormal legs the stored c is coarse, and 1e-320, 1e-320 shows 45.01).
    const auto alpha = step(Value::Alpha, std::asin(ax / *c) * 180 / pi);
    if (!alpha)
        return e;
    e.labels.emplace_back(Value::Beta, static_cast<double>(90 - static_cast<long double>(*alpha)));
    const auto p = step(Value::P, ax * ax / *c);
    const auto q = p ? step(Value::Q, bx * bx / *c) : std::nullopt;
    if (!q || !step(Value::H, std::sqrt(static_cast<long double>(*p) * *q)))
        return e;
    e.b = b;
    e.c = *c;
    // Which legs take a coordinate beyond the 64-bit range is the layout's
    // own (its formulas are pinned against the exact-rational reference
    // layouts of tests/figure). The whole call must end as the layout does:
    // with its error and nothing copied, or with a figure over the whole area.
    rz::FigureInput in;
    in.width = kWidth;
    in.height = kHeight;
    in.scale = scale;
    in.b = b;
    in.c = *c;
    try {
        rz::ComputeFigureLayout(in);
        e.drawn = true;
    } catch (const rz::EInvalidOp& fault) {
        e.error = fault.Message();
    }
    return e;
}

// ---- the check -------------------------------------------------------------

class CanaryFactory final : public rz::TBitmapFactory {
public:
    std::unique_ptr<rz::TBitmap> CreateBitmap() override
    {
        auto bitmap = inner_.CreateBitmap();
        bitmap->SetWidth(kWidth);
        bitmap->SetHeight(kHeight);
        rz::TCanvas& canvas = bitmap->Canvas();
        canvas.SetBrushColor(kCanary);
        canvas.Rectangle(-1, -1, kWidth + 1, kHeight + 1);
        canvas.SetBrushColor(rz::clWhite);
        return bitmap;
    }

private:
    rz::QImageBitmapFactory inner_;
};

// How many pixels have each of the two colours.
std::pair<long, long> CountColours(const QImage& image, rz::TColor first, rz::TColor second)
{
    long n1 = 0, n2 = 0;
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb rgb = line[x] & 0xFFFFFF;
            n1 += rgb == first;
            n2 += rgb == second;
        }
    }
    return {n1, n2};
}

std::string LabelName(Value v)
{
    return std::string(rz::RowOf(v).valueLabel);
}

struct SweepParam {
    int scale;
    bool legTheorem;
};

void PrintTo(const SweepParam& p, std::ostream* out)
{
    *out << "scale " << p.scale << (p.legTheorem ? ", leg theorem" : ", squares");
}

class ExtremeSweep : public ::testing::TestWithParam<SweepParam> {};

// One call; returns the differences from the model, empty when none.
std::string CheckCall(const std::string& textA, const std::string& textB, const SweepParam& param,
                      rz::QImageBitmap& areaBitmap)
{
    std::string diff;
    const Expectation want = Model(textA, textB, param.scale);
    Fields fields(textA, textB, static_cast<std::int16_t>(param.scale));

    // The area shows the previous figure: a known colour that a copy replaces.
    areaBitmap.Canvas().SetBrushColor(0x00FFFF);
    areaBitmap.Canvas().Rectangle(-1, -1, kWidth + 1, kHeight + 1);
    std::optional<std::string> error;
    try {
        const rz::TriangleValues values = rz::ComputeTriangleValues(fields, rz::NumberFormat());
        if (values.b != want.b || values.c != want.c)
            diff += " handed on b, c = " + rz::FloatToStr(values.b, rz::NumberFormat()) + ", " + rz::FloatToStr(values.c, rz::NumberFormat()) + ";";
        rz::FigureInput in;
        in.width = kWidth;
        in.height = kHeight;
        in.scale = values.scale;
        in.b = values.b;
        in.c = values.c;
        in.legTheorem = param.legTheorem;
        CanaryFactory factory;
        rz::DrawFigure(in, factory, areaBitmap.Canvas());
    } catch (const rz::EOverflow& e) {
        error = e.Message();
    } catch (const rz::EInvalidOp& e) {
        error = e.Message();
    } catch (const std::exception& e) {
        error = std::string("unexpected: ") + e.what();
    }

    if (error != want.error)
        diff += " error \"" + error.value_or("none") + "\", expected \"" + want.error.value_or("none") + "\";";
    if (fields.LegText(Leg::A) != want.editA)
        diff += " Edit1 \"" + fields.LegText(Leg::A) + "\", expected \"" + want.editA + "\";";
    if (fields.LegText(Leg::B) != want.editB)
        diff += " Edit2 \"" + fields.LegText(Leg::B) + "\", expected \"" + want.editB + "\";";

    std::array<bool, 7> changed{};
    for (const auto& [label, value] : want.labels) {
        changed[static_cast<int>(label)] = true;
        std::string text = fields.Label(label);
        const bool angle = label == Value::Alpha || label == Value::Beta;
        if (angle) {
            if (text.size() < 2 || text.substr(text.size() - 2) != "\u00B0") {
                diff += std::string(" ") + LabelName(label) + " \"" + text + "\" lacks the degree sign;";
                continue;
            }
            text.resize(text.size() - 2);
        }
        if (value == 0) {
            if (text != "0")
                diff += std::string(" ") + LabelName(label) + " \"" + text + "\", expected 0;";
            continue;
        }
        const int point = rzref::ExactRecord(value, 18).point;
        const auto distance = rzref::DistanceInUnits(text, ".", value, point - 4);
        // Half a unit of the fourth digit, plus what other formulas may change
        // in the last bits (relative 1e-12) and one subnormal step.
        const long double unit = std::pow(10.0L, point - 4);
        const long double slack = (std::fabs(value) * 1e-12L + 0x1p-1074L) / unit;
        if (!distance || *distance > 0.5 + slack)
            diff += std::string(" ") + LabelName(label) + " \"" + text + "\" is not " + rz::FloatToStr(value, rz::NumberFormat()) + ";";
    }
    for (int i = 0; i < 7; ++i)
        if (!changed[static_cast<std::size_t>(i)] && fields.Label(static_cast<Value>(i)) != kUnset)
            diff += std::string(" ") + LabelName(static_cast<Value>(i)) + " changed to \"" +
                    fields.Label(static_cast<Value>(i)) + "\";";

    const auto [untouched, unpainted] = CountColours(rz::BitmapImage(areaBitmap), 0x00FFFF, kCanary);
    const bool copied = !error.has_value();
    if (copied && (untouched != 0 || unpainted != 0))
        diff += " the figure did not cover the whole area;";
    if (!copied && untouched != long{kWidth} * kHeight)
        diff += " a failed call changed the drawing area;";
    return diff;
}

TEST_P(ExtremeSweep, EachCallDrawsOrEndsWithItsError)
{
    const std::vector<std::string> texts = LegTexts();
    rz::QImageBitmap areaBitmap;
    areaBitmap.SetWidth(kWidth);
    areaBitmap.SetHeight(kHeight);
    int failures = 0, calls = 0, drawn = 0;
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            ++calls;
            const std::string diff = CheckCall(a, b, GetParam(), areaBitmap);
            drawn += Model(a, b, GetParam().scale).drawn;
            if (!diff.empty() && ++failures <= 20)
                ADD_FAILURE() << "legs \"" << a << "\", \"" << b << "\":" << diff;
        }
    }
    EXPECT_EQ(failures, 0) << "of " << calls << " calls";
    // The sweep must reach both outcomes, or it proves little.
    EXPECT_GT(drawn, calls / 4);
    EXPECT_LT(drawn, calls);
}

INSTANTIATE_TEST_SUITE_P(ScalesAndViews, ExtremeSweep,
                         ::testing::Values(SweepParam{5, false}, SweepParam{5, true}, SweepParam{40, false},
                                           SweepParam{40, true}, SweepParam{100, false}, SweepParam{100, true}),
                         [](const ::testing::TestParamInfo<SweepParam>& param_info) {
                             const SweepParam& p = param_info.param;
                             return "Scale" + Str(p.scale) + (p.legTheorem ? "LegTheorem" : "Squares");
                         });

// The documented cases, by name.
TEST(ExtremeSweep, DocumentedEndings)
{
    rz::QImageBitmap areaBitmap;
    areaBitmap.SetWidth(kWidth);
    areaBitmap.SetHeight(kHeight);
    // Leg 1E309: overflow when the leg is stored, no label changes.
    EXPECT_EQ(Model("1e309", "4", 40).error, "Gleitkommaüberlauf");
    EXPECT_TRUE(Model("1e309", "4", 40).labels.empty());
    // 1E155 twice: the hypotenuse is shown, then the area overflows.
    const Expectation both = Model("1e155", "1e155", 40);
    ASSERT_EQ(both.labels.size(), 1u);
    EXPECT_EQ(both.labels[0].first, Value::C);
    // Legs of 10^18 fail in the drawing at every scale; 10^17 at scale 40 draws.
    EXPECT_EQ(Model("1e18", "1e18", 5).error, "Ungültige Gleitkommaoperation");
    EXPECT_TRUE(Model("1e17", "1e17", 40).drawn);
    for (const auto& [a, b] : {std::pair{"1e309", "4"}, {"1e155", "1e155"}, {"1e18", "1e18"}, {"1e17", "1e17"},
                               {"-0", "1e-400"}, {"0", "1e1234"}})
        EXPECT_EQ(CheckCall(a, b, {40, false}, areaBitmap), "") << a << ", " << b;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
