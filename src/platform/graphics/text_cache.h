// Texts laid out once and kept: laying a text out costs several times more
// than drawing it, and the figure writes the same three letters in the same
// font in every drawing. Only the layout is kept; every drawing still paints
// the glyphs into its own fresh bitmap.
#pragma once

#include <QFont>
#include <QStaticText>
#include <QString>

namespace rz::graphics {

struct PreparedText {
    QStaticText text;  // drawn with its top-left corner at the text cell's
    int advance = 0;   // width of the text cell
    int ascent = 0;    // baseline below the cell's top
    int height = 0;    // ascent + descent
};

// The layout of `text` in `font` (plain text, no wrapping); `fontKey` names
// the font among all fonts the caller uses (QFont::key() would do, at a
// cost). Needs a Qt GUI application; kept for the application's lifetime.
const PreparedText& PrepareText(const QFont& font, const QString& fontKey, const QString& text);

} // namespace rz::graphics
