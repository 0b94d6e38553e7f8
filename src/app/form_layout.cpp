// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form_layout.h"

#include <array>

namespace rz::layout {

namespace {

// Equal in value to kBlack but kept apart: the Window and Panel rows use this one, the Theorem row
// uses kBlack, so changing either leaves the other's texts alone.
constexpr QColor kWindowText{0, 0, 0};
constexpr QColor kNavy{0, 0, 128};
constexpr QColor kBlack{0, 0, 0};

// Font() takes the number of a FontId as the index here, so the rows must stand in the order of
// the enumerators: FontId::Title is 3 and finds the fourth row. The first row only holds place 0.
// A new enumerator needs a larger array size and its row at the same place; with too few rows the
// rest would silently be empty.
const std::array<FontSpec, 5> kFonts{{
    {nullptr, 0, kWindowText},                    // Parent: unused
    {"MS Sans Serif", -11, kWindowText},          // Window
    {"Verdana", -12, kWindowText},                // Panel
    {"Verdana", -19, kNavy, true, true},          // Title
    {"Verdana", -11, kBlack},                     // Theorem
}};

using enum Kind;
using enum Align;

// name, kind, parent, left, top, width, height, align, tab, text, font, line of the
// text table's first section. Label0 keeps a caption of its own, "Maßstab 1: ", which
// the table's "Maßstab" replaces at the first switch of the language.
constexpr Component kComponents[] = {
    {"PaintBox1", PaintBox, nullptr, 193, 36, defaults::kAreaWidth, defaults::kAreaHeight, Client, -1, nullptr},
    {"Panel1", Panel, nullptr, 0, 36, 193, 612, Left, 0, "", FontId::Panel},
    {"Label1", Label, "Panel1", 16, 20, 44, 14, None, -1, nullptr, FontId::Parent, 3},
    {"Label2", Label, "Panel1", 16, 44, 44, 14, None, -1, nullptr, FontId::Parent, 4},
    {"Label3", Label, "Panel1", 16, 112, 76, 14, None, -1, nullptr, FontId::Parent, 5},
    {"Label4", Label, "Panel1", 16, 136, 83, 14, None, -1, nullptr, FontId::Parent, 6},
    {"Label5", Label, "Panel1", 16, 160, 35, 14, None, -1, nullptr, FontId::Parent, 7},
    {"Label6", Label, "Panel1", 16, 184, 29, 14, None, -1, nullptr, FontId::Parent, 8},
    {"Label7", Label, "Panel1", 16, 208, 67, 14, None, -1, nullptr, FontId::Parent, 9},
    {"Label8", Label, "Panel1", 16, 232, 70, 14, None, -1, nullptr, FontId::Parent, 10},
    {"Label9", Label, "Panel1", 16, 256, 70, 14, None, -1, nullptr, FontId::Parent, 11},
    {"Label10", Label, "Panel1", 128, 112, 12, 14, None, -1, "..."},
    {"Label11", Label, "Panel1", 128, 136, 12, 14, None, -1, "..."},
    {"Label12", Label, "Panel1", 128, 160, 12, 14, None, -1, "..."},
    {"Label13", Label, "Panel1", 128, 184, 12, 14, None, -1, "..."},
    {"Label14", Label, "Panel1", 128, 208, 12, 14, None, -1, "..."},
    {"Label15", Label, "Panel1", 128, 232, 12, 14, None, -1, "..."},
    {"Label16", Label, "Panel1", 128, 256, 12, 14, None, -1, "..."},
    {"Label0", Label, "Panel1", 16, 288, 74, 14, None, -1, "Maßstab 1: "},
    {"Edit1", Edit, "Panel1", 88, 16, 81, 22, None, 0, defaults::kLegAText},
    {"Edit2", Edit, "Panel1", 88, 40, 81, 22, None, 1, defaults::kLegBText},
    {"Button1", Button, "Panel1", 16, 72, 153, 25, None, 2, nullptr, FontId::Parent, 22},
    {"RadioGroup1", RadioGroup, "Panel1", 16, 392, 153, 146, None, 3, nullptr, FontId::Parent, 13},
    {"Button2", Button, "Panel1", 16, 320, 153, 25, None, 4, nullptr, FontId::Parent, 23},
    {"CheckBox1", CheckBox, "Panel1", 24, 360, 153, 17, None, 5, nullptr, FontId::Parent, 21},
    {"ListBox1", ListBox, "Panel1", 16, 592, 121, 97, None, 6, nullptr},
    {"Edit3", Edit, "Panel1", 96, 284, 49, 22, None, 7, "40", FontId::Panel},
    {"UpDown1", UpDown, "Panel1", 145, 284, 16, 22, None, 8, nullptr},
    {"Panel2", Panel, nullptr, 0, 0, 984, 36, Top, 1, nullptr, FontId::Title, 1},
    {"Panel3", Panel, nullptr, 0, 648, 984, 36, Bottom, 2, nullptr, FontId::Theorem, 2},
    {"Timer1", Timer, nullptr, 0, 0, 0, 0, None, -1, nullptr},
};
// A row added or lost stops the build here; a changed order or place does not. The docked rows
// must still add up to kClientSize: 36 + 612 + 36 is its height of 684. Tab numbers run without a
// gap within each parent, 0 to 8 in Panel1 and 0 to 2 in the window.
static_assert(std::size(kComponents) == 31);

// The names repeat those of the panel rows in kComponents as plain text, so the compiler does not
// notice when only one of the two is renamed.
constexpr PanelSetting kPanels[] = {
    {"Panel1", false},
    {"Panel2", true},
    {"Panel3", false},
};

} // namespace

// The index is not checked. FontId::Parent gives the placeholder row with a null family, so a
// caller has to resolve the parent's font first.
const FontSpec& Font(FontId id)
{
    return kFonts[static_cast<std::size_t>(id)];
}

// The span copies nothing; it views a static table and stays valid while the program runs.
std::span<const Component> Components()
{
    return kComponents;
}

std::span<const PanelSetting> Panels()
{
    return kPanels;
}

} // namespace rz::layout
