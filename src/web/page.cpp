// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's module: the engine (engine/window_engine.h) and the
// raster canvas behind a small class for the page's JavaScript, which only
// binds the page's elements to it. Every decision of the window's logic (which
// event recalculates, the defaults, the animation's step and direction, the
// error report's text, the captions of a language) is the engine's.
#include "engine/figure_words.h"
#include "engine/spoken_numbers.h"
#include "engine/value_rows.h"
#include "errors/repeated_failure.h"
#include "engine/window_engine.h"
#include "figure/figure.h"
#include "figure/figure_svg.h"
#include "raster/glyph_atlas.h"
#include "raster/raster_canvas.h"

#include <emscripten/bind.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The page's own texts beyond the desktop's are marked for the translation
// files (translations/rz_<code>.ts, context "WebPage"); the page reads them
// from texts.js, which make_site.py writes from those files.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace rz {

// The page's texts, by their English sources (the keys of texts.js).
struct WebPageTexts {
    //: the web page: the browser refuses to put the figure on the clipboard; the quoted words are
    //: the button "Save figure as…"
    static constexpr const char* kCopyRefused = QT_TRANSLATE_NOOP(
        "WebPage", "This browser does not let the page copy the figure. Save it with “Save figure as…” instead.");
};

namespace {

// The text table's 169 lines, Windows-1252 bytes, from the module's own
// files (embedded at build).
std::vector<std::string> ReadTextTable()
{
    std::ifstream in("/texttable.cp1252", std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

WindowEvent EventNamed(const std::string& name)
{
    static const std::pair<const char*, WindowEvent> names[] = {
        {"calculate", WindowEvent::CalculateClick}, {"paint", WindowEvent::AreaPaint},
        {"legTheorem", WindowEvent::LegTheoremClick}, {"scale", WindowEvent::ScaleChange},
        {"language", WindowEvent::LanguageClick},    {"animation", WindowEvent::AnimationClick},
        {"tick", WindowEvent::AnimationTick},        {"activate", WindowEvent::Activate},
        {"close", WindowEvent::Close},               {"legTyped", WindowEvent::LegTyped},
    };
    for (const auto& [text, event] : names)
        if (name == text)
            return event;
    return WindowEvent::LegTyped;  // unknown: nothing that recalculates
}

} // namespace

class Page {
public:
    // The drawing area, as on the desktop at 100 %.
    static constexpr int kAreaWidth = 791, kAreaHeight = 612;

    Page() : table_(ReadTextTable()) {}

    // The browser locale's decimal separator (one character); false and
    // unchanged when the engine refuses it.
    bool SetSeparator(const std::string& utf8)
    {
        std::u32string wide;
        for (std::size_t i = 0; i < utf8.size();) {
            const unsigned char c = static_cast<unsigned char>(utf8[i]);
            const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
            char32_t cp = extra ? (c & (0x3F >> extra)) : c;
            for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
            wide.push_back(cp);
            i += 1 + extra;
        }
        if (wide.size() != 1)
            return false;
        const std::optional<NumberFormat> format = NumberFormat::WithSeparator(wide[0]);
        if (!format)
            return false;
        engine_.SetFormat(*format);
        return true;
    }
    std::string Separator() const
    {
        const char32_t s = engine_.Format().Separator();
        std::string out;
        if (s < 0x80) {
            out += static_cast<char>(s);
        } else if (s < 0x800) {
            out += static_cast<char>(0xC0 | (s >> 6));
            out += static_cast<char>(0x80 | (s & 0x3F));
        } else if (s < 0x10000) {
            out += static_cast<char>(0xE0 | (s >> 12));
            out += static_cast<char>(0x80 | ((s >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (s & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (s >> 18));
            out += static_cast<char>(0x80 | ((s >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((s >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (s & 0x3F));
        }
        return out;
    }

    // The inputs as the page's fields hold them.
    void SetLeg(int which, const std::string& text) { (which == 0 ? engine_.Inputs().legA : engine_.Inputs().legB) = text; }
    std::string Leg(int which) const { return which == 0 ? engine_.Inputs().legA : engine_.Inputs().legB; }
    void SetScale(int scale) { engine_.Inputs().scale = static_cast<std::int16_t>(scale); }
    int Scale() const { return engine_.Inputs().scale; }
    void SetLegTheorem(bool on) { engine_.Inputs().legTheorem = on; }
    void SetLanguage(int index) { engine_.Inputs().language = index; }
    int Language() const { return engine_.Inputs().language; }

    // An event of the page: true when it recalculated (then Ok() and
    // Message() tell how it ended). A tick steps leg a first.
    bool Handle(const std::string& name)
    {
        const WindowEvent event = EventNamed(name);
        if (!Recalculates(event))
            return false;
        const bool tick = event == WindowEvent::AnimationTick;
        outcome_ = tick ? engine_.Tick() : engine_.Recalculate();
        recalculated_ = true;
        // As in the window: a click's failure is always reported; a tick's
        // or a repaint's only when it is the first, a changed one or the
        // first after a success (a field that keeps holding no number would
        // otherwise bring the report back every 25 ms).
        RepeatedFailure& kind = tick ? ticks_ : repaints_;
        if (outcome_.Ok()) {
            ticks_.Succeeded();
            repaints_.Succeeded();
            report_ = false;
        } else {
            const bool repeatable = tick || event == WindowEvent::AreaPaint;
            report_ = kind.Failed(outcome_.message) || !repeatable;
        }
        return true;
    }
    bool Ok() const { return outcome_.Ok(); }
    std::string Message() const { return outcome_.message; }
    // Whether the last failure is to be shown in the error report.
    bool Report() const { return report_; }

    // The value labels' texts, in the window's order (c, area, alpha, beta,
    // h, p, q), and their keys.
    std::string Shown(int row) const { return row >= 0 && row < int(kValueCount) ? engine_.Shown()[row] : ""; }
    std::string Key(int row) const
    {
        return row >= 0 && row < int(kValueCount) ? std::string(kValueRows[row].key) : "";
    }

    // One caption of language `index` (panel2, panel3, label0 .. label9,
    // radioGroup, item0 .. item6, checkBox, button1, button2, fontFamily),
    // in UTF-8 as stored (the Russian ones in the display font's Latin codes).
    std::string Caption(int index, const std::string& which) const
    {
        const std::optional<LanguageCaptions> c = CaptionsOf(table_, index);
        if (!c)
            return "";
        if (which == "panel2") return c->panel2;
        if (which == "panel3") return c->panel3;
        if (which == "radioGroup") return c->radioGroup;
        if (which == "checkBox") return c->checkBox;
        if (which == "button1") return c->button1;
        if (which == "button2") return c->button2;
        if (which == "fontFamily") return c->fontFamily;
        if (which.rfind("label", 0) == 0) {
            const int n = std::atoi(which.c_str() + 5);
            return n >= 0 && n < 10 ? c->labels[n] : "";
        }
        if (which.rfind("item", 0) == 0) {
            const int n = std::atoi(which.c_str() + 4);
            return n >= 0 && n < 7 ? c->items[n] : "";
        }
        return "";
    }

    // What a caption in the display font's codes reads as, for assistive
    // technology (the Russian captions in Cyrillic letters).
    std::string Reading(const std::string& codes) const { return DisplayFontReading(codes); }

    // The animation: whether it runs (the page's timer follows it).
    bool Animating() const { return engine_.Animating(); }
    void SetAnimating(bool on) { engine_.SetAnimating(on); }
    // Button2's caption while it runs, in the selected language.
    std::string RunningCaption() const { return std::string(RunningAnimationCaption(engine_.Inputs().language)); }

    // The drawing area's name and description for assistive technology in
    // the selected language, as the desktop gives them: the figure of the
    // last recalculation with its numbers in words ("4 Komma 6 1 5") and
    // its products and sides as a voice reads them ("c mal q", "A B"), "no
    // figure" before the first, and "no figure, the last calculation
    // failed" after one that failed.
    std::string FigureName() const { return ForSpeechText(LanguageAt(Language()), Words(true).name); }
    std::string FigureDescription() const
    {
        return ForSpeechText(LanguageAt(Language()), Words(true).description);
    }

    // `text` with every number text in it (in the separator of the page's
    // numbers) in the words of the selected language, as the desktop gives
    // them to a voice: "Alpha 22.62°" is German "Alpha 22 Komma 6 2 Grad",
    // whatever a voice's symbol tables would make of the separator sign.
    std::string Spoken(const std::string& text) const
    {
        return SpokenNumbersText(LanguageAt(engine_.Inputs().language), engine_.Format(), text);
    }

    // The figure of the last recalculation as the SVG document the desktop
    // saves (its words in the selected language, `code` its language code);
    // "" when there is none.
    std::string FigureSvgDocument(const std::string& code) const
    {
        const Result* last = engine_.Last();
        if (!last)
            return "";
        const graphics::GlyphAtlas& atlas = graphics::FigureGlyphs();
        SvgFont font{std::string(atlas.family), atlas.pixelSize, atlas.ascent, atlas.cellHeight,
                     [&atlas](std::string_view text) {
                         int width = 0;
                         for (const char c : text)
                             if (const graphics::GlyphImage* g = atlas.Find(static_cast<unsigned char>(c)))
                                 width += g->advance;
                         return width;
                     }};
        const FigureWords words = Words();
        return FigureSvg(last->Figure(kAreaWidth, kAreaHeight), font, {words.name, words.description, code});
    }

    // The device pixel ratio the figure is drawn at for the screen's
    // `devicePixelRatio` (a whole number: the letters are drawn at those).
    int FigureRatio(double devicePixelRatio) const { return RasterRatio(devicePixelRatio); }

    // The figure of the last recalculation for an area of width x height
    // CSS pixels drawn at `ratio` (FigureRatio) into width * ratio x
    // height * ratio RGBA pixels; 0 when there is none (before the first, or
    // after one that failed). The pixels stay valid until the next call.
    std::uintptr_t Figure(int width, int height, int ratio)
    {
        const Result* last = engine_.Last();
        if (!last || width <= 0 || height <= 0)
            return 0;
        try {
            RasterBitmapFactory factory(ratio);
            RasterArea area(width, height, ratio);
            DrawFigure(last->Figure(width, height), factory, area);
            rgba_.resize(area.Pixels().pixels.size() * 4);
            std::size_t i = 0;
            for (std::uint32_t v : area.Pixels().pixels) {
                rgba_[i++] = static_cast<unsigned char>(v >> 16);
                rgba_[i++] = static_cast<unsigned char>(v >> 8);
                rgba_[i++] = static_cast<unsigned char>(v);
                rgba_[i++] = 255;
            }
        } catch (...) {
            outcome_ = CurrentOutcome();
            engine_.DrawingFailed();
            return 0;
        }
        return reinterpret_cast<std::uintptr_t>(rgba_.data());
    }

private:
    // The figure in words; `spoken`: its numbers as a voice is to read them
    // (the saved drawing's title and description keep the texts shown).
    FigureWords Words(bool spoken = false) const
    {
        const int language = engine_.Inputs().language;
        if (const Result* last = engine_.Last()) {
            FigureWordNumbers n = FigureWordNumbersOf(*last);
            if (spoken) {
                for (std::string* number : {&n.a, &n.b, &n.c, &n.h, &n.p, &n.q})
                    *number = SpokenNumberText(LanguageAt(language), engine_.Format(), *number);
            }
            return DescribeFigureWords(language, n, last->legTheorem);
        }
        return DescribeNoFigureWords(language, recalculated_);
    }

    std::vector<std::string> table_;
    WindowEngine engine_;
    Outcome outcome_;
    RepeatedFailure ticks_, repaints_;
    bool report_ = false;
    bool recalculated_ = false;
    std::vector<unsigned char> rgba_;
};

} // namespace rz

EMSCRIPTEN_BINDINGS(rechtwinkliges_zuvazaz)
{
    using rz::Page;
    emscripten::class_<Page>("Page")
        .constructor<>()
        .function("setSeparator", &Page::SetSeparator)
        .function("separator", &Page::Separator)
        .function("setLeg", &Page::SetLeg)
        .function("leg", &Page::Leg)
        .function("setScale", &Page::SetScale)
        .function("scale", &Page::Scale)
        .function("setLegTheorem", &Page::SetLegTheorem)
        .function("setLanguage", &Page::SetLanguage)
        .function("language", &Page::Language)
        .function("handle", &Page::Handle)
        .function("ok", &Page::Ok)
        .function("message", &Page::Message)
        .function("report", &Page::Report)
        .function("shown", &Page::Shown)
        .function("key", &Page::Key)
        .function("caption", &Page::Caption)
        .function("reading", &Page::Reading)
        .function("animating", &Page::Animating)
        .function("setAnimating", &Page::SetAnimating)
        .function("runningCaption", &Page::RunningCaption)
        .function("figureName", &Page::FigureName)
        .function("figureDescription", &Page::FigureDescription)
        .function("spoken", &Page::Spoken)
        .function("figureRatio", &Page::FigureRatio)
        .function("figureSvg", &Page::FigureSvgDocument)
        .function("figure", &Page::Figure);
}
