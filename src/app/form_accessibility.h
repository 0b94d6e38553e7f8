// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for assistive technology and the keyboard, on top of what
// Qt's accessibility interfaces give by themselves. Nothing here changes what
// the window draws or what its handlers do.
//
//   Form1          a frame named by its title;
//   Edit1..Edit3   named by Label1, Label2 and Label0 and labelled by them;
//   Label10..16    named "caption: value" ("Hypotenuse: 5") and labelled by
//                  Label3..Label9; a new value is announced as a new name;
//   UpDown1        a spin control named like Edit3, its arrows named "up"
//                  and "down" in the current language;
//   PaintBox1      an image named and described by what it shows, from the
//                  values of the last recalculation ("no figure" after a
//                  failure);
//   every caption  in the letters the screen shows: a caption in the display
//                  font's codes ("Macvtab") is named in Cyrillic ("Масштаб").
//
// Keyboard: Return or Enter in Edit1 or Edit2 clicks Button1.
#pragma once

#include "accessibility_texts.h"

#include <QObject>

#include <optional>

namespace rz {

class TForm1;
struct TriangleValues;

class FormAccessibility final : public QObject {
    Q_OBJECT
public:
    // Makes Qt use the window's and the stand-ins' own interfaces. Call it
    // before the window and its components are made.
    static void Install();

    // Names, relations and keys for the components of `form`, which exist.
    explicit FormAccessibility(TForm1& form);

    // The captions or the language may have changed: every name again.
    void CaptionsChanged();

    // After a recalculation: the value labels' names, and the figure's from
    // `values`, or "no figure" when the recalculation failed (nullptr).
    void Recalculated(const TriangleValues* values);

    // What the drawing area is said to show now.
    FigureText Figure() const;

private:
    int Language() const;
    void NameValueLabels();
    void DescribeArea();
    void AnnounceScale();

    TForm1& form_;
    std::optional<FigureNumbers> figure_;
    bool figureLegTheorem_ = false;
    bool figureFailed_ = false;
    int announcedScale_ = 0;
};

} // namespace rz
