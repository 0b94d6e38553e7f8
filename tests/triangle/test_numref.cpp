// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts against the reference tables of tools/numref/gen.py, which
// computes every row with exact rationals and explicit rounding. Every row
// must agree exactly: the tables model the program's own algorithms.
#include "number_formats.h"

#include "errors/errors.h"
#include "triangle/fpu.h"
#include "triangle/numtext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef RZ_NUMREF_DIR
#error "RZ_NUMREF_DIR must name the folder of the reference tables"
#endif

namespace rz {
namespace {


// Splits each row at its tabs and keeps empty columns, so a row "a", tab, tab, "b" gives three
// columns with an empty one in the middle. Empty lines and lines that start with '#' are skipped.
// A file that cannot be opened only records a failure here and gives no rows; the callers stop on
// the empty result.
std::vector<std::vector<std::string>> ReadTable(const std::string& name)
{
    // Binary mode hands over the bytes as they are stored, on Windows too. A carriage return
    // before the line feed would therefore stay in the last column and break its exact comparison.
    std::ifstream in(std::string(RZ_NUMREF_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot open " << name;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cols;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            // For the last column tab is npos, and npos - start is still at least the length that
            // remains, so substr cuts at the end of the line.
            cols.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        rows.push_back(std::move(cols));
    }
    return rows;
}

// The whole text must be hex digits, without a 0x prefix. On a mismatch the failure is recorded
// and the test goes on with what was read so far, 0 if nothing was.
std::uint64_t Hex(std::string_view s)
{
    std::uint64_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == s.data() + s.size()) << "bad hex " << s;
    return v;
}

double DoubleFromBits(std::uint64_t bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::uint64_t BitsOf(double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// 20 hex digits: the sign/exponent word, then the 64-bit significand.
Extended ExtendedFromHex(std::string_view s)
{
    // The first four digits are sign and exponent, the other sixteen the significand with its
    // explicit leading bit: "3FFF" and "8000000000000000" together are 1.0.
    const std::uint64_t word = Hex(s.substr(0, 4));
    const std::uint64_t significand = Hex(s.substr(4));
    // The type may take more than the ten bytes that carry the value, so the padding is zeroed
    // before the copy.
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, 8);
    // The word goes in low byte first, the x87 memory layout: 3FFF puts FF in byte 8 and 3F in
    // byte 9.
    bytes[8] = static_cast<unsigned char>(word & 0xFF);
    bytes[9] = static_cast<unsigned char>(word >> 8);
    Extended v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// The reverse of ExtendedFromHex: bytes 9 and 8 come first, then the significand from its top four
// bits down. Padding bytes are left out, because their content is not part of the value. 1.0 gives
// "3FFF8000000000000000".
std::string HexOf(Extended v)
{
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &v, sizeof v);
    std::uint64_t significand;
    std::memcpy(&significand, bytes, 8);
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const int b : {9, 8})
        for (const int shift : {4, 0})
            out += digits[(bytes[b] >> shift) & 0xF];
    for (int shift = 60; shift >= 0; shift -= 4)
        out += digits[(significand >> shift) & 0xF];
    return out;
}

// Sixteen upper-case digits, as the table writes them; 1.0 gives "3FF0000000000000". Comparing
// bits as text keeps -0.0 and 0.0 apart, which == would not.
std::string HexOf(double d)
{
    static const char digits[] = "0123456789ABCDEF";
    const std::uint64_t bits = BitsOf(d);
    std::string out;
    for (int shift = 60; shift >= 0; shift -= 4)
        out += digits[(bits >> shift) & 0xF];
    return out;
}

// Undoes the table's escapes: \\, \t and \xHH.
std::string Unescape(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // A backslash at the very end makes at() throw std::out_of_range, so a damaged row cannot
        // read past the text.
        const char kind = s.at(++i);
        if (kind == '\\') {
            out += '\\';
        } else if (kind == 't') {
            out += '\t';
        } else {
            EXPECT_EQ(kind, 'x');
            // Takes exactly two digits, so a hex digit that follows them stays ordinary text. The
            // index then moves from the 'x' to the second digit, and the loop's own increment
            // steps past it.
            out += static_cast<char>(Hex(s.substr(i + 1, 2)));
            i += 2;
        }
    }
    return out;
}

// Collects disagreements and reports the first few in full.
class Mismatches {
public:
    void Add(const std::string& what)
    {
        // Counting goes on after the twentieth report, so the final check still states the full
        // number of mismatches.
        if (count_++ < 20)
            ADD_FAILURE() << what;
    }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

void CheckFormatTable(const std::string& name, bool extended)
{
    const auto rows = ReadTable(name);
    ASSERT_FALSE(rows.empty());
    Mismatches bad;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u);
        // Both tables share one path: a double widens to the extended type without rounding, so
        // the formatter sees exactly the value of its bits.
        const Extended v = extended ? ExtendedFromHex(row[0]) : DoubleFromBits(Hex(row[0]));
        const std::string p4 = FloatToStrF(v, TFloatFormat::ffGeneral, 4, 2, NumberFormat());
        const std::string p15 = FloatToStr(v, NumberFormat());
        if (p4 != row[1] || p15 != row[2])
            bad.Add(row[0] + ": got " + p4 + " / " + p15 + ", want " + row[1] + " / " + row[2]);
    }
    EXPECT_EQ(bad.Count(), 0) << "of " << rows.size() << " rows in " << name;
    ::testing::Test::RecordProperty("rows", static_cast<int>(rows.size()));
}

TEST(ReferenceGeneralFormat, Doubles)
{
    CheckFormatTable("format_double.tsv", false);
}

TEST(ReferenceGeneralFormat, ExtendedValues)
{
    CheckFormatTable("format_extended.tsv", true);
}

TEST(ReferenceStrToFloat, ExtendedResultAndStoredDouble)
{
    const auto rows = ReadTable("strtofloat.tsv");
    ASSERT_FALSE(rows.empty());
    Mismatches bad;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 4u);
        const char32_t sep = static_cast<char32_t>(Hex(row[0]));
        const NumberFormat guard = test::Format(sep);
        const std::string text = Unescape(row[1]);
        std::string ext, dbl;
        // Two nested tries keep two outcomes apart. A text such as 1e1234 reads well as an
        // extended number and fails only in the store, so its extended digits are compared while
        // the double column says OVERFLOW.
        try {
            const Extended v = StrToFloat(text, guard);
            ext = HexOf(v);
            try {
                dbl = HexOf(fpu::Store(v));
            } catch (const EOverflow&) {
                dbl = "OVERFLOW";
            }
        } catch (const EConvertError& e) {
            // A rejected text has neither result. Its message is checked here against the
            // unescaped text, since the table holds no messages.
            ext = dbl = "REJECT";
            if (e.Message() != "'" + text + "' ist kein gültiger Gleitkommawert")
                bad.Add(row[1] + ": message " + e.Message());
        }
        if (ext != row[2] || dbl != row[3])
            bad.Add("sep " + row[0] + " text '" + row[1] + "': got " + ext + " " + dbl +
                    ", want " + row[2] + " " + row[3]);
    }
    EXPECT_EQ(bad.Count(), 0) << "of " << rows.size() << " rows";
    ::testing::Test::RecordProperty("rows", static_cast<int>(rows.size()));
}

} // namespace
} // namespace rz
