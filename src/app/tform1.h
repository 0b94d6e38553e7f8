// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window: its 31 components, built from the layout data,
// the handlers its events are bound to, and the fields the recalculation
// reads and writes.
#pragma once

#include "platform/controls/controls.h"
#include "animation/animation_step.h"
#include "accessibility/form_accessibility.h"
#include "engine/window_engine.h"
#include "errors/repeated_failure.h"
#include "figure/figure_layout.h"
#include "language/embedded_font.h"
#include "language/translations.h"
#include "platform/graphics/qimage_bitmap.h"
#include "triangle/triangle_values.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace rz {


enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TForm1 : public QWidget, public TriangleFields, public AccessibleMainWindow {
    Q_OBJECT
public:
    // Builds the window from its layout data and binds its events. Hidden
    // until shown; the focus is set on Edit1 for its first activation.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The components, in the order the window declares them.
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    TEdit* Edit1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TEdit* Edit2 = nullptr;
    TButton* Button1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label13 = nullptr;
    TLabel* Label14 = nullptr;
    TLabel* Label15 = nullptr;
    TLabel* Label16 = nullptr;
    TLabel* Label0 = nullptr;
    TPanel* Panel3 = nullptr;
    TTimer* Timer1 = nullptr;
    TButton* Button2 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TListBox* ListBox1 = nullptr;
    TEdit* Edit3 = nullptr;
    TUpDown* UpDown1 = nullptr;

    // The handlers. None of them looks at its sender.
    // Recalculates the values from the fields and draws the figure.
    void Button1Click(QObject* sender);
    // Applies the language selected in RadioGroup1.
    void RadioGroup1Click(QObject* sender);
    // One step of the animation of leg a.
    void Timer1Timer(QObject* sender);
    // Starts or stops the animation.
    void Button2Click(QObject* sender);
    // The activation check of the display font.
    void FormActivate(QObject* sender);
    // Releases the display font's registration; `action` stays as it is.
    void FormClose(QObject* sender, TCloseAction& action);

    // The window's own events.
    std::function<void()> OnActivate;
    std::function<void()> OnClose;

    // Binds `handler` to `event`, an event of `sender` (a component or the
    // window), through the guard that suits the event: Plain reports a
    // failure at once, Paint after the paint and Tick once per run of equal
    // failures (see tform1.cpp). The binding table (form_bindings.cpp) calls
    // these while the window is built.
    enum class EventKind { Plain, Paint, Tick };
    using Handler = void (TForm1::*)(QObject*);
    using CloseHandler = void (TForm1::*)(QObject*, TCloseAction&);
    void BindEvent(QObject& sender, std::function<void()>& event, EventKind kind, Handler handler);
    void BindEvent(QObject& sender, std::function<void()>& event, EventKind kind, CloseHandler handler);

    // The components by name, for the language switch and the tests.
    const TComponentOwner& Components() const { return components_; }

    // What the recalculation reads and writes.
    std::int16_t ScalePosition() const override;
    std::string LegText(Leg leg) const override;
    void SetLegText(Leg leg, std::string_view text) override;
    void SetValueCaption(Value value, std::string_view text) override;

    // The components by what they are to the engine: the field of a leg, the
    // label that shows a value and the label that captions it (the table of
    // engine/value_rows.h says which is which).
    TEdit& LegField(Leg leg) const;
    TLabel& ValueLabel(Value value) const;
    TLabel& CaptionLabel(Value value) const;

    // The components the accessibility works on, by what they are to it.
    FormAccessibility::Controls AccessibilityControls() const;

    // The window's logic: its last recalculation's result, the animation,
    // the number format the fields are read and the labels written in.
    const WindowEngine& Engine() const { return engine_; }
    // The separator of the numbers from the next recalculation on: the
    // user's regional settings' at first and after they change.
    // The speech reads the numbers in the same.
    void SetNumberFormat(const NumberFormat& format);

    // The zoom of the whole window: every control's place, size and font and
    // the drawing area's device pixel ratio, `zoom` times the layout's (see
    // app/form_zoom.h for the range); the figure keeps the layout's
    // coordinates. Not maximized, the window takes the zoomed client size.
    // At 1, the layout as designed.
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    // The client size at the present zoom, when the window is not maximized.
    QSize ZoomedClientSize() const;

    // True once a paint of the drawing area has drawn a figure and the
    // window's paint has ended (the start-up time ends here).
    bool FirstFigureShown() const { return firstFigureShown_; }

    // The display font's registration of the activation and close checks.
    const DisplayFontRegistration& DisplayFont() const { return displayFont_; }
    // The swing of leg a that the timer's ticks run.
    AnimationState& Animation() { return engine_.Animation(); }

Q_SIGNALS:
    // Once, when FirstFigureShown() becomes true.
    void FirstFigureOnScreen();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildComponents();
    void BindEvents();
    void SetTabOrder();
    void Dock();
    void ZoomComponents();
    void ZoomIndicators();
    std::vector<QWidget*> IndicatorWidgets() const;
    std::function<void()> Guarded(EventKind kind, std::function<void()> call);
    const Result& Recalculate();
    void RedrawFigure();
    void DrawOntoArea(const FigureInput& in);
    void NoteFirstFigure();

    TComponentOwner components_;
    // Names, relations and keys for assistive technology and the keyboard.
    FormAccessibility* accessibility_ = nullptr;
    QImageBitmapFactory bitmaps_;
    // What the drawing area shows: the input of the last figure drawn.
    std::optional<FigureInput> shownFigure_;
    TCloseAction closeAction_ = TCloseAction::caHide;
    // The outcome of the last recalculation and of the last tick.
    RepeatedFailure recalculations_;
    RepeatedFailure ticks_;
    double zoom_ = 1.0;
    bool zoomedWhileMaximized_ = false;
    class ZoomedIndicators;
    std::unique_ptr<QStyle> indicatorStyle_;
    bool activated_ = false;
    bool firstFigurePending_ = false;
    bool firstFigureShown_ = false;
    DisplayFontRegistration displayFont_;
    WindowEngine engine_;
    QtTranslations qtTranslations_;
    // The value table's labels, in its order: the value's and its caption's.
    std::array<TLabel*, kValueCount> valueLabels_{};
    std::array<TLabel*, kValueCount> captionLabels_{};
};

} // namespace rz
