// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/window_engine.h"

#include "engine/recalculation.h"
#include "errors/errors.h"
#include "language/language.h"

#include <new>

namespace rz {

namespace {

// The engine's own inputs as the recalculation's fields; the value texts go
// into the engine's shown texts as they are written.
class OwnFields final : public TriangleFields {
public:
    // Both references are kept, not copied, so a default the recalculation writes for a leg
    // changes the engine's own input, and the next run reads it.
    OwnFields(WindowInputs& inputs, std::array<std::string, kValueCount>& shown)
        : inputs_(inputs), shown_(shown)
    {
    }
    std::int16_t ScalePosition() const override { return inputs_.scale; }
    std::string LegText(Leg leg) const override { return leg == Leg::A ? inputs_.legA : inputs_.legB; }
    void SetLegText(Leg leg, std::string_view text) override
    {
        (leg == Leg::A ? inputs_.legA : inputs_.legB) = std::string(text);
    }
    void SetValueCaption(Value value, std::string_view text) override
    {
        // The slot follows the table's order, not the order of writing: p is written before h, yet
        // p goes to slot 5 and h to slot 4.
        shown_[IndexOf(value)] = std::string(text);
    }

private:
    WindowInputs& inputs_;
    std::array<std::string, kValueCount>& shown_;
};

// A front end's fields, with the texts written kept for the result.
class RecordingFields final : public TriangleFields {
public:
    explicit RecordingFields(TriangleFields& fields) : fields_(fields) {}
    std::int16_t ScalePosition() const override { return fields_.ScalePosition(); }
    std::string LegText(Leg leg) const override { return fields_.LegText(leg); }
    void SetLegText(Leg leg, std::string_view text) override { fields_.SetLegText(leg, text); }
    void SetValueCaption(Value value, std::string_view text) override
    {
        // The front end comes first: if its write throws, the text is not recorded either.
        fields_.SetValueCaption(value, text);
        texts[IndexOf(value)] = std::string(text);
    }
    std::array<std::string, kValueCount> texts;

private:
    TriangleFields& fields_;
};

// Gives the animation step the engine's own text of leg a by reference, so that the recalculation
// after it reads the moved leg.
class OwnLegA final : public AnimatedField {
public:
    explicit OwnLegA(std::string& text) : text_(text) {}
    std::string Text() const override { return text_; }
    void SetText(std::string_view text) override { text_ = std::string(text); }

private:
    std::string& text_;
};

// Appends one code point as one to four bytes, the lead byte carrying the top bits and each later
// byte six more: U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// 0x80 to 0x9F. Unassigned codes keep their own number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

double Result::Number(Value value) const
{
    // The row holds a pointer to the member of TriangleValues that stores the number; a value
    // without a row throws from RowOf.
    return values.*RowOf(value).number;
}

FigureInput Result::Figure(int width, int height) const
{
    return FigureInputOf(values, values.scale, width, height, legTheorem);
}

// Must be called from inside a catch handler: the bare throw below rethrows the exception being
// handled, and without one it would end the program.
Outcome CurrentOutcome() noexcept
{
    ErrorKind kind = ErrorKind::Other;
    try {
        throw;
    } catch (const EConvertError&) {
        kind = ErrorKind::Convert;
    } catch (const EOverflow&) {
        kind = ErrorKind::Overflow;
    } catch (const EInvalidOp&) {
        kind = ErrorKind::InvalidOp;
    } catch (const EZeroDivide&) {
        kind = ErrorKind::ZeroDivide;
    } catch (const EOutOfMemory&) {
        kind = ErrorKind::OutOfMemory;
    } catch (const std::bad_alloc&) {
        kind = ErrorKind::OutOfMemory;
    } catch (...) {
    }
    // Forming the message can throw as well, for instance when memory is short; the kind found
    // above is then returned with an empty text.
    try {
        return {kind, WithFullStop(CurrentExceptionText())};
    } catch (...) {
        return {kind, {}};
    }
}

const Result& WindowEngine::Recalculate(TriangleFields& fields, bool legTheorem)
{
    // The old result is dropped and the failure flag set before any work, so an exception at any
    // step leaves no stale result behind. The flag is cleared only once the new result is stored.
    last_.reset();
    failed_ = true;
    RecordingFields recording(fields);
    Result result;
    result.values = ComputeTriangleValues(recording, format_);
    result.legTheorem = legTheorem;
    result.texts = std::move(recording.texts);
    // Formed from the numbers used, not from the field texts: a leg entered as "0" was replaced by
    // its default, so leg a reads "3" here.
    result.legTextA = LengthText(result.values.a, format_);
    result.legTextB = LengthText(result.values.b, format_);
    last_ = std::move(result);
    failed_ = false;
    // The reference points into last_, so it is good only until the next recalculation resets it.
    return *last_;
}

void WindowEngine::Step(AnimatedField& legA)
{
    AnimationStep(legA, animation_, format_);
}

// Runs on the engine's own inputs and turns any exception into an Outcome. After a failure, the
// value texts written before it stay in shown_, while last_ is empty.
Outcome WindowEngine::Recalculate() noexcept
{
    try {
        OwnFields fields(inputs_, shown_);
        Recalculate(fields, inputs_.legTheorem);
        return {};
    } catch (...) {
        return CurrentOutcome();
    }
}

// Moves leg a, then recalculates from it. If the step throws, the recalculation is skipped, and
// the previous result and shown texts stay as they were.
Outcome WindowEngine::Tick() noexcept
{
    try {
        OwnLegA legA(inputs_.legA);
        Step(legA);
    } catch (...) {
        return CurrentOutcome();
    }
    return Recalculate();
}

std::string_view LanguageFontFamily(int index)
{
    return index == IndexOf(Language::Russian) ? std::string_view("Kovrex7t") : std::string_view("Verdana");
}

namespace {

// The Latin codes and the Cyrillic letters the font draws at them, the same
// assignment the font generator gives its character map. q stays Latin.
constexpr char32_t kDisplayLatin[] = U"abcdefghijklmnoprstuvwxyzäóéèëöüß"
                                     U"ABCDEFGHIJKLMNOPRSTUVWXYZÄÓÉÈËÖÜ";
constexpr char32_t kDisplayCyrillic[] = U"абсдефгжийклмнопрзтушвхчцяьщъёэюы"
                                        U"АБСДЕФГЖИЙКЛМНОПРЗТУШВХЧЦЯЬЩЪЁЭЮ";
// The two tables are paired by position, so they must be equally long; an insertion in one needs
// its partner at the same place in the other.
static_assert(sizeof kDisplayLatin == sizeof kDisplayCyrillic);

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // The mask strips the length bits from the lead byte: "ß" is C3 9F, C3 & 1F gives 3, and 3
        // << 6 | 1F gives U+00DF.
        char32_t cp = extra ? (c & (0x3F >> extra)) : c;
        // The bound keeps a sequence cut off at the end of the text from being read past it.
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += 1 + static_cast<std::size_t>(extra);
    }
    return out;
}

} // namespace

// Turns the codes into the letters the display font shows for them; a character absent from the
// table, such as q, a digit or a blank, passes through unchanged.
std::string DisplayFontReading(std::string_view codes)
{
    const std::u32string in = DecodeUtf8(codes);
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t shown = in[i];
        // Before ß, B reads as В instead of the table's Б. The ß is not consumed and becomes ы on
        // the next pass, so "Bß" gives "Вы".
        if (in[i] == U'B' && i + 1 < in.size() && in[i + 1] == U'ß') {
            shown = U'В';
        } else {
            // The search ends at the literal's terminating zero.
            for (std::size_t k = 0; kDisplayLatin[k] != 0; ++k)
                if (kDisplayLatin[k] == in[i]) {
                    shown = kDisplayCyrillic[k];
                    break;
                }
        }
        AppendUtf8(out, shown);
    }
    return out;
}

std::string_view RunningAnimationCaption(int index)
{
    // The Russian caption is written in the display font's codes: DisplayFontReading turns it into
    // "Стоп".
    return index == IndexOf(Language::Russian) ? std::string_view("Ctop") : std::string_view("Stop");
}

char16_t Windows1252ToUnicode(unsigned char byte) noexcept
{
    // Only this range differs from Unicode: 0x80 becomes U+20AC, while 0xE4 keeps its number and
    // is U+00E4.
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // A lower bound only, as bytes from 0x80 up take two or three bytes in UTF-8.
    out.reserve(bytes.size());
    for (const char c : bytes)
        AppendUtf8(out, Windows1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::optional<LanguageCaptions> CaptionsOf(const std::vector<std::string>& textTable, int index)
{
    if (index < 0 || index >= kLanguageCount)
        return std::nullopt;
    const std::size_t base = static_cast<std::size_t>(kTextTableSectionLength) * static_cast<std::size_t>(index);
    // The whole section must be present, so that none of the reads below can run past the table.
    if (textTable.size() < base + kTextTableSectionLength)
        return std::nullopt;
    // k counts from the section's first entry, which is entry 0 and is not used here.
    const auto line = [&](int k) { return Windows1252ToUtf8(textTable[base + static_cast<std::size_t>(k)]); };
    LanguageCaptions c;
    c.panel2 = line(1);
    c.panel3 = line(2);
    for (int k = 3; k <= 11; ++k)
        c.labels[static_cast<std::size_t>(k - 2)] = line(k);  // Label1 .. Label9
    // Slot 0 lies outside the run above: its text comes after the nine numbered labels, at entry
    // 12.
    c.labels[0] = line(12);
    c.radioGroup = line(13);
    for (int k = 14; k <= 20; ++k)
        c.items[static_cast<std::size_t>(k - 14)] = line(k);
    c.checkBox = line(21);
    c.button1 = line(22);
    c.button2 = line(23);
    // The family belongs with the texts: the Russian captions are codes that read as Cyrillic only
    // in their own font.
    c.fontFamily = std::string(LanguageFontFamily(index));
    return c;
}

} // namespace rz
