// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as data: its own properties, its 31 components in creation
// order with their places, sizes, fonts, colours, texts and settings, and the
// fonts they use. TForm1 is built from these tables and nothing else.
#pragma once

#include "errors/errors.h"
#include "triangle/defaults.h"

#include <QColor>
#include <QSize>

#include <span>

namespace rz::layout {

enum class Kind { Panel, Label, Edit, Button, RadioGroup, CheckBox, ListBox, UpDown, PaintBox, Timer };

// How a component docks in its parent's client area.
enum class Align { None, Top, Bottom, Left, Client };

// A font of the layout. `height` is the negative character height in pixels
// without internal leading: -12 asks for a 12-pixel em.
struct FontSpec {
    const char* family;
    int height;
    QColor color;
    bool bold = false;
    bool italic = false;
};

// The fonts the layout uses.
enum class FontId {
    Parent,  // the parent's font (ParentFont)
    Window,  // "MS Sans Serif" -11: the window's font, reaching only PaintBox1
    Panel,   // "Verdana" -12: Panel1 and its controls; Edit3 has it as its own
    Title,   // "Verdana" -19, navy, bold italic: Panel2
    Theorem, // "Verdana" -11, black: Panel3
};

const FontSpec& Font(FontId id);

// One component. `parent` is nullptr for the window. `tab` is the tab order
// among the parent's controls, -1 for none. `text` is the caption or text, in
// UTF-8 (nullptr: none), or else `line`, when above 0, the line of the text
// table's first section (the German captions) that gives the caption; the
// radio group's items are the seven lines after its own.
struct Component {
    const char* name;
    Kind kind;
    const char* parent;
    int left, top, width, height;
    Align align;
    int tab;
    const char* text;
    FontId font = FontId::Parent;
    int line = 0;
};

// In creation order.
std::span<const Component> Components();

// The window's own properties.
inline constexpr const char* kWindowName = "Form1";
inline constexpr const char* kCaption = kProgramTitle;
inline constexpr QSize kClientSize{984, 684};
inline constexpr QColor kWindowColor{255, 255, 255};
// The strips' colour (15790320, red, green and blue 240).
inline constexpr QColor kPanelColor{0xF0, 0xF0, 0xF0};

// Panel1's colour and bevel, and that of the two strips.
struct PanelSetting {
    const char* name;
    bool raisedBevel;
};
std::span<const PanelSetting> Panels();

// RadioGroup1's first selection; the section of the text table whose
// captions the layout shows.
inline constexpr int kFirstLanguage = 0;

// UpDown1.
inline constexpr const char* kUpDownAssociate = "Edit3";
inline constexpr int kScaleMin = defaults::kScaleMin;
inline constexpr int kScaleMax = defaults::kScaleMax;
inline constexpr int kScalePosition = defaults::kScale;

// Timer1.
inline constexpr bool kTimerEnabled = false;
inline constexpr int kTimerInterval = 25;

// ListBox1.
inline constexpr int kListItemHeight = 14;

} // namespace rz::layout
