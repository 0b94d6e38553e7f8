// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for assistive technology and the keyboard, on top of what
// Qt's accessibility interfaces give by themselves. Nothing here changes what
// the window draws or what its handlers do.
//
//   Form1          a frame named by its title;
//   Edit1..Edit3   named by Label1, Label2 and Label0 and labelled by them;
//   Label10..16    named by their value ("5", "36 Komma 8 7 Grad") and labelled by
//                  Label3..Label9, which say what the value is;
//   UpDown1        a spin control named like Edit3, its arrows named by what
//                  they do ("Maßstab erhöhen") in the current language;
//   PaintBox1      an image named and described by what it shows, from the
//                  values of the last recalculation ("no figure" after a
//                  failure);
//   every caption  in the letters the screen shows: a caption in the display
//                  font's codes ("Macvtab") is named in Cyrillic ("Масштаб").
//
//   numbers       in every name, description and announcement as the
//                  window's language reads them ("36 Komma 8 7 Grad"), the
//                  value labels showing the number texts;
//   the error report  of a failed recalculation described in the window's
//                  language, after its German text ("Seite a. 'abc' ist
//                  keine Zahl.");
//   an announcement, a notification without pixels: after a recalculation the
//                  user started (Button1, Return, the check box, the scale,
//                  a language), one short summary of the results in the
//                  window's language ("Hypotenuse 5, Flächeninhalt 6, ...").
//
// While the animation runs, the value changes (names, descriptions and
// text events) of leg a, the value labels and the figure are passed on at
// most once a second (a screen reader would otherwise queue some hundred
// events a second); their focus, state and role events pass at once, with
// their names brought up to date first; the whole state follows when the
// animation stops. A Tab into a field is told without the selection events
// Qt sends before the focus event; a copied figure is confirmed.
//
// Keyboard: Return or Enter in Edit1 or Edit2 clicks Button1 (the window
// wires it with its other bindings).
#pragma once

#include "engine/value_rows.h"
#include "language/figure_description.h"
#include "triangle/numtext.h"

#include <QObject>

class QAccessibleEvent;
class QTimer;
class QWidget;

#include <array>
#include <optional>

namespace rz {

class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TPaintBox;
class TPanel;
class TRadioGroup;
class TUpDown;
struct Result;

// What marks the program's main window for the accessibility factory: a
// frame named by its title (the window class derives from it).
class AccessibleMainWindow {
public:
    virtual ~AccessibleMainWindow() = default;
};

class FormAccessibility final : public QObject {
    Q_OBJECT
public:
    // Makes Qt use the window's and the stand-ins' own interfaces. Call it
    // before the window and its components are made.
    static void Install();

    // The window's components this works on, given by the window. The value
    // rows are in the order of the value table (engine/value_rows.h): each
    // value label with the label that captions it.
    struct Controls {
        TPanel *Panel2, *Panel3;
        TLabel *Label0, *Label1, *Label2;
        struct ValueRow {
            TLabel* caption;
            TLabel* value;
        };
        std::array<ValueRow, kValueCount> values;
        TEdit *Edit1, *Edit2, *Edit3;
        TUpDown* UpDown1;
        TButton *Button1, *Button2;
        TCheckBox* CheckBox1;
        TRadioGroup* RadioGroup1;
        TPaintBox* PaintBox1;
    };

    // Names, relations and keys for the components of `form`, which it gives
    // as `controls` (none of them null). Made as a child of `form`.
    FormAccessibility(QWidget& form, const Controls& controls);
    ~FormAccessibility() override;

    // The separator the window's numbers are written in, from which the
    // speech reads them (the point until the window gives its own), for the
    // names made from then on.
    void SetNumberFormat(const NumberFormat& format) { format_ = format; }

    // The captions or the language may have changed: every name again.
    void CaptionsChanged();

    // After a recalculation: the value labels' names, and the figure's from
    // its result, or "no figure" when the recalculation failed (nullptr).
    void Recalculated(const Result* result);

    // What the drawing area is said to show now.
    FigureText Figure() const;

    // The animation starts (true) or stops (false).
    void SetAnimating(bool animating);

    // What the announcement said last (empty before the first).
    QString LastAnnouncement() const;

    // The summary of the last recalculation's values (after a failure: of
    // what the value labels show), each after its caption, in the window's
    // language: "Hypotenuse 5, Flächeninhalt 6, Alpha 36.87°, ...".
    QString ResultSummary() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NumberFormat format_;
    rz::Language WindowLanguage() const;
    // A failed recalculation's error message and its explanation.
    struct Failure {
        QString message, explanation;
    };
    Failure ExplainFailure() const;
    void NameValueLabels();
    void DescribeArea();
    void AnnounceScale();
    void AnnounceResultsSoon();
    void AnnounceResults();
    void Announce(const QString& text);
    void Publish();
    static void FilterUpdate(QAccessibleEvent* event);
    bool Held(QAccessibleEvent& event) const;
    bool Animated(const QObject* source) const;
    bool SelectionNoise(QAccessibleEvent& event) const;

    Controls form_;
    std::optional<FigureNumbers> figure_;
    // The value texts of the last recalculation, in the value table's order;
    // nothing after a failure.
    std::optional<std::array<QString, kValueCount>> values_;
    bool figureLegTheorem_ = false;
    bool figureFailed_ = false;
    int announcedScale_ = 0;
    QWidget* announcement_ = nullptr;
    bool announcePending_ = false;
    bool announceAlways_ = false;
    bool publishing_ = false;
    bool stopped_ = false;
    QString lastSummary_;
    // The last recalculation's failure, empty after a success.
    Failure failure_;
    // The field the focus is moving into, until its focus event.
    const QObject* arriving_ = nullptr;
    bool animating_ = false;
    // While animating: a recalculation not yet passed on, and the timer that
    // passes it on.
    bool held_ = false;
    QTimer* publishTimer_ = nullptr;
    QString publishedLegA_;
};

} // namespace rz
