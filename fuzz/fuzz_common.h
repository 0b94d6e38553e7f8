// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the fuzz targets: the separators they try, and a check
// that stops the run with a readable report.
#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace rzfuzz {

// Decimal separators a user's settings can supply: the two common ones and a
// few that take two or three bytes in UTF-8.
struct Separator {
    char32_t code;
    const char* utf8;
};
inline constexpr Separator kSeparators[] = {
    {U'.', "."},          {U',', ","},          {U'\u00B7', "\xC2\xB7"},
    {U'\u066B', "\xD9\xAB"}, {U'\u2396', "\xE2\x8E\x96"}, {U'/', "/"},
};
inline constexpr int kSeparatorCount = sizeof(kSeparators) / sizeof(kSeparators[0]);

// Prints the failed property with the input in escaped form and aborts, so
// that libFuzzer keeps the input as a crash artifact.
[[noreturn]] inline void Fail(const char* what, std::string_view input, const std::string& detail)
{
    std::string escaped;
    for (unsigned char ch : input) {
        if (ch >= 0x20 && ch < 0x7F && ch != '\\') {
            escaped += static_cast<char>(ch);
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            escaped += "\\x";
            escaped += hex[ch >> 4];
            escaped += hex[ch & 15];
        }
    }
    std::string shown;  // the detail may quote the input: no NUL or control byte raw
    for (char ch : detail) {
        if (static_cast<unsigned char>(ch) < 0x20)
            shown += "\\x" + std::string(1, "0123456789ABCDEF"[ch >> 4]) + "0123456789ABCDEF"[ch & 15];
        else
            shown += ch;
    }
    const std::string report = std::string("\nPROPERTY FAILED: ") + what + "\n  input: \"" + escaped +
                               "\"\n  " + shown + "\n";
    std::fputs(report.c_str(), stderr);
    std::abort();
}

// Exact text of a long double (hexadecimal significand), for reports.
inline std::string Exact(long double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::hex);
    return std::string(buf, r.ptr);
}

} // namespace rzfuzz
