// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_font_text.h"

namespace rz {

namespace {

// The Latin codes and the Cyrillic letters the font draws at them, the same
// assignment the font generator gives its character map. q stays Latin.
constexpr char16_t kLatin[] = u"abcdefghijklmnoprstuvwxyzäóéèëöüß"
                              u"ABCDEFGHIJKLMNOPRSTUVWXYZÄÓÉÈËÖÜ";
constexpr char16_t kCyrillic[] = u"абсдефгжийклмнопрзтушвхчцяьщъёэюы"
                                 u"АБСДЕФГЖИЙКЛМНОПРЗТУШВХЧЦЯЬЩЪЁЭЮ";
static_assert(sizeof kLatin == sizeof kCyrillic);

char16_t Shown(char16_t code) noexcept
{
    for (std::size_t i = 0; kLatin[i] != 0; ++i) {
        if (kLatin[i] == code)
            return kCyrillic[i];
    }
    return code;
}

} // namespace

QString DisplayFontText(QStringView codes)
{
    QString text(codes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const char16_t code = codes[i].unicode();
        if (code == u'B' && i + 1 < codes.size() && codes[i + 1] == u'ß')
            text[i] = u'В';
        else
            text[i] = Shown(code);
    }
    return text;
}

} // namespace rz
