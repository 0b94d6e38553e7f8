// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_switch.h"

#include "embedded_font.h"
#include "text_table.h"

#include "engine/window_engine.h"
#include "errors/charconv.h"
#include "errors/errors.h"

#include "platform/controls/component_owner.h"
#include "platform/controls/control_text.h"
#include "platform/controls/tbutton.h"
#include "platform/controls/tcheckbox.h"
#include "platform/controls/tlabel.h"
#include "platform/controls/tlistbox.h"
#include "platform/controls/tpanel.h"
#include "platform/controls/tradiogroup.h"

#include <array>
#include <optional>
#include <string>

namespace rz {

namespace {

// The component named `prefix` followed by n in decimal (no leading zeros),
// required to be a T; its font gets `family`.
template <class T>
T& SetFamilyOf(const TComponentOwner& owner, const char* prefix, int n, const QString& family)
{
    // Room for a 32-bit int in decimal: a sign and ten digits take eleven characters.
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

    // The section's 23 captions, as the engine reads them from the table; a
    // section the table does not hold whole fails at its first missing line,
    // with the list's index error, before any caption changes.
    const TListBox& table = owner.ComponentAs<TListBox>("ListBox1");
    const std::optional<LanguageCaptions> captions = CaptionsOf(table.Items(), language);
    if (!captions) {
        for (int k = 1; k < kTextTableSectionLength; ++k)
            (void)table.Item(kTextTableSectionLength * language + k);
        throw Exception("Listenindex überschreitet das Maximum");
    }
    const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    panels[0]->SetCaption(text(captions->panel2));
    panels[1]->SetCaption(text(captions->panel3));
    for (std::size_t n = 1; n <= 9; ++n)
        labels[n]->SetCaption(text(captions->labels[n]));    // Label1 .. Label9
    labels[0]->SetCaption(text(captions->labels[0]));
    group.SetCaption(text(captions->radioGroup));
    for (int i = 0; i < 7; ++i)
        group.SetItem(i, text(captions->items[static_cast<std::size_t>(i)]));
    checkBox.SetCaption(text(captions->checkBox));
    buttons[0]->SetCaption(text(captions->button1));
    buttons[1]->SetCaption(text(captions->button2));
}

} // namespace rz
