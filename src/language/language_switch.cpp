// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_switch.h"

#include "embedded_font.h"
#include "text_table.h"
#include "windows1252.h"

#include "engine/window_engine.h"
#include "errors/charconv.h"

#include "platform/controls/component_owner.h"
#include "platform/controls/control_text.h"
#include "platform/controls/tbutton.h"
#include "platform/controls/tcheckbox.h"
#include "platform/controls/tlabel.h"
#include "platform/controls/tlistbox.h"
#include "platform/controls/tpanel.h"
#include "platform/controls/tradiogroup.h"

#include <array>
#include <string>

namespace rz {

namespace {

// The component named `prefix` followed by n in decimal (no leading zeros),
// required to be a T; its font gets `family`.
template <class T>
T& SetFamilyOf(const TComponentOwner& owner, const char* prefix, int n, const QString& family)
{
    char digits[12];
    T& control = owner.ComponentAs<T>(std::string(prefix) + std::string(ToChars(digits, n)));
    SetFontName(control, family);
    return control;
}

} // namespace

void SwitchLanguage(const TComponentOwner& owner)
{
    TRadioGroup& group = owner.ComponentAs<TRadioGroup>("RadioGroup1");
    const int language = group.ItemIndex();
    const std::string_view familyName = LanguageFontFamily(language);
    const QString family = QString::fromUtf8(familyName.data(), static_cast<qsizetype>(familyName.size()));

    std::array<TPanel*, 2> panels{};       // Panel2, Panel3
    for (int n = 2; n <= 3; ++n)
        panels[n - 2] = &SetFamilyOf<TPanel>(owner, "panel", n, family);
    std::array<TButton*, 2> buttons{};     // Button1, Button2
    for (int n = 1; n <= 2; ++n)
        buttons[n - 1] = &SetFamilyOf<TButton>(owner, "button", n, family);
    std::array<TLabel*, 10> labels{};      // Label0 .. Label9
    for (int n = 0; n <= 9; ++n)
        labels[n] = &SetFamilyOf<TLabel>(owner, "label", n, family);
    TCheckBox& checkBox = owner.ComponentAs<TCheckBox>("CheckBox1");
    SetFontName(checkBox, family);
    SetFontName(group, family);

    const TListBox& table = owner.ComponentAs<TListBox>("ListBox1");
    const int base = kTextTableSectionLength * language;
    auto line = [&](int k) {
        const std::string& bytes = table.Item(base + k);
        return DecodeWindows1252(bytes);
    };
    panels[0]->SetCaption(line(1));
    panels[1]->SetCaption(line(2));
    for (int k = 3; k <= 11; ++k)
        labels[k - 2]->SetCaption(line(k));    // Label1 .. Label9
    labels[0]->SetCaption(line(12));
    group.SetCaption(line(13));
    for (int k = 14; k <= 20; ++k)
        group.SetItem(k - 14, line(k));
    checkBox.SetCaption(line(21));
    buttons[0]->SetCaption(line(22));
    buttons[1]->SetCaption(line(23));
}

} // namespace rz
