// SPDX-License-Identifier: GPL-3.0-or-later
// What the controls that show a caption have in common, and their font
// family, so that a language can be applied to all of them alike.
#pragma once

#include <QString>

class QWidget;

namespace rz {

// Implemented by TPanel, TLabel, TButton, TCheckBox and TRadioGroup.
// Captions are Unicode; text-table bytes are decoded before they get here.
class TCaptionedControl {
public:
    virtual ~TCaptionedControl() = default;
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& caption) = 0;
};

// The family name the control's font asks for (not the substitute the font
// system may draw with): after SetFontName(w, "Verdana") it is "Verdana".
QString FontName(const QWidget& control);

// Changes only the family of the control's font; size, weight, style and
// colour stay. Children without a font of their own follow (a radio group's
// item buttons take the group's font).
void SetFontName(QWidget& control, const QString& family);

} // namespace rz
