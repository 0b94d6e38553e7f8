// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tform1.h"

#include "accessibility/form_accessibility.h"
#include "app/form_bindings.h"
#include "app/form_layout.h"
#include "app/form_zoom.h"
#include "animation/animation_step.h"
#include "figure/figure.h"
#include "language/embedded_font.h"
#include "language/language_switch.h"
#include "language/text_table.h"
#include "language/translations.h"
#include "language/windows1252.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QCoreApplication>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace rz {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont MakeFont(const layout::FontSpec& spec)
{
    QFont font;
    font.setFamilies({QString::fromLatin1(spec.family)});
    font.setPixelSize(-spec.height);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

void ApplyFont(QWidget& widget, layout::FontId id)
{
    if (id == layout::FontId::Parent)
        return;
    const layout::FontSpec& spec = layout::Font(id);
    widget.setFont(MakeFont(spec));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, spec.color);
    palette.setColor(QPalette::Text, spec.color);
    palette.setColor(QPalette::ButtonText, spec.color);
    widget.setPalette(palette);
}

} // namespace

// The application's style with the check box's and the radio buttons'
// indicators and their spacing to the caption zoomed, so that the indicators
// keep their proportion to the zoomed captions and rows.
class TForm1::ZoomedIndicators final : public QProxyStyle {
public:
    explicit ZoomedIndicators(double zoom)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), zoom_(zoom)
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return std::max(1, zoom::Zoomed(base, zoom_));
        default:
            return base;
        }
    }

private:
    double zoom_;
};

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(layout::kWindowName));
    setWindowTitle(QString::fromUtf8(layout::kCaption));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, layout::kWindowColor);
    setPalette(palette);
    setAutoFillBackground(true);
    ApplyFont(*this, layout::FontId::Window);
    resize(layout::kClientSize);

    FormAccessibility::Install();
    BuildComponents();
    // The figures are drawn into the memory of the figure they replace.
    bitmaps_.SetLender(PaintBox1);
    accessibility_ = new FormAccessibility(*this, AccessibilityControls());
    // Numbers in the separator of the user's regional settings, read again
    // when they change.
    SetNumberFormat(SystemNumberFormat());
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
    BindEvents();
    SetTabOrder();
    Dock();
    Edit1->setFocus(Qt::OtherFocusReason);
    // Qt's own texts (dialogs, the fields' edit menu, shortcut names) in the
    // first language.
    qtTranslations_.Use(LanguageAt(RadioGroup1->ItemIndex()));
}

TForm1::~TForm1()
{
    // The widgets that use the zoomed style go first.
    for (QWidget* widget : IndicatorWidgets())
        widget->setStyle(nullptr);
}

// Creates the components in layout order with their places, fonts, texts and
// settings, and gives the window's references their objects.
void TForm1::BuildComponents()
{
    // The captions the layout takes from the text table's first section.
    std::vector<std::string> table = LoadTextTable();
    const auto line = [&table](int k) {
        return DecodeWindows1252(
            table.at(static_cast<std::size_t>(kTextTableSectionLength * layout::kFirstLanguage + k)));
    };
    for (const layout::Component& row : layout::Components()) {
        QWidget* parentWidget = this;
        if (row.parent != nullptr)
            parentWidget = &components_.ComponentAs<QWidget>(row.parent);
        const QString text = row.text != nullptr ? QString::fromUtf8(row.text)
                             : row.line > 0      ? line(row.line)
                                                 : QString();

        QObject* made = nullptr;
        QWidget* widget = nullptr;
        switch (row.kind) {
        case layout::Kind::Panel: {
            auto* panel = new TPanel(parentWidget);
            widget = panel;
            ApplyFont(*panel, row.font);
            panel->SetCaption(text);
            break;
        }
        case layout::Kind::Label: {
            auto* label = new TLabel(parentWidget);
            widget = label;
            ApplyFont(*label, row.font);
            label->setGeometry(row.left, row.top, row.width, row.height);
            label->SetCaption(text);
            break;
        }
        case layout::Kind::Edit: {
            auto* edit = new TEdit(parentWidget);
            widget = edit;
            ApplyFont(*edit, row.font);
            edit->SetText(text);
            break;
        }
        case layout::Kind::Button: {
            auto* button = new TButton(parentWidget);
            widget = button;
            ApplyFont(*button, row.font);
            button->SetCaption(text);
            break;
        }
        case layout::Kind::RadioGroup: {
            auto* group = new TRadioGroup(parentWidget);
            widget = group;
            ApplyFont(*group, row.font);
            group->SetCaption(text);
            QStringList items;
            for (int k = row.line + 1; k <= row.line + kLanguageCount; ++k)
                items.append(line(k));
            group->SetItems(items);
            group->SetItemIndex(layout::kFirstLanguage);
            break;
        }
        case layout::Kind::CheckBox: {
            auto* box = new TCheckBox(parentWidget);
            widget = box;
            ApplyFont(*box, row.font);
            box->SetCaption(text);
            break;
        }
        case layout::Kind::ListBox: {
            auto* list = new TListBox(parentWidget);
            widget = list;
            list->SetItemHeight(layout::kListItemHeight);
            break;
        }
        case layout::Kind::UpDown: {
            auto* upDown = new TUpDown(parentWidget);
            widget = upDown;
            upDown->SetMin(layout::kScaleMin);
            upDown->SetMax(layout::kScaleMax);
            upDown->SetPosition(layout::kScalePosition);
            upDown->SetAssociate(&components_.ComponentAs<TEdit>(layout::kUpDownAssociate));
            break;
        }
        case layout::Kind::PaintBox:
            widget = new TPaintBox(parentWidget);
            break;
        case layout::Kind::Timer: {
            auto* timer = new TTimer(this);
            timer->SetInterval(layout::kTimerInterval);
            timer->SetEnabled(layout::kTimerEnabled);
            made = timer;
            break;
        }
        }
        if (widget != nullptr) {
            // Labels size themselves to their captions from their first place.
            if (row.kind != layout::Kind::Label)
                widget->setGeometry(row.left, row.top, row.width, row.height);
            made = widget;
        }
        made->setObjectName(QString::fromLatin1(row.name));
        components_.InsertComponent(made);
    }

    for (const layout::PanelSetting& setting : layout::Panels()) {
        auto& panel = components_.ComponentAs<TPanel>(setting.name);
        panel.SetColor(layout::kPanelColor);
        panel.SetBevelOuter(setting.raisedBevel ? TBevelCut::bvRaised : TBevelCut::bvNone);
    }

    const auto find = [this]<class T>(T*& field, const char* name) {
        field = &components_.ComponentAs<T>(name);
    };
    find(Panel1, "Panel1");
    find(Panel2, "Panel2");
    find(PaintBox1, "PaintBox1");
    find(Edit1, "Edit1");
    find(Label1, "Label1");
    find(Label2, "Label2");
    find(Edit2, "Edit2");
    find(Button1, "Button1");
    find(Label3, "Label3");
    find(Label4, "Label4");
    find(Label5, "Label5");
    find(Label6, "Label6");
    find(Label7, "Label7");
    find(RadioGroup1, "RadioGroup1");
    find(Label8, "Label8");
    find(Label9, "Label9");
    find(Label10, "Label10");
    find(Label11, "Label11");
    find(Label12, "Label12");
    find(Label13, "Label13");
    find(Label14, "Label14");
    find(Label15, "Label15");
    find(Label16, "Label16");
    find(Label0, "Label0");
    find(Panel3, "Panel3");
    find(Timer1, "Timer1");
    find(Button2, "Button2");
    find(CheckBox1, "CheckBox1");
    find(ListBox1, "ListBox1");
    find(Edit3, "Edit3");
    find(UpDown1, "UpDown1");

    // The value table's rows name their labels; a name the layout lacks
    // fails here, loudly, with the component's name.
    for (std::size_t i = 0; i < kValueRows.size(); ++i) {
        valueLabels_[i] = &components_.ComponentAs<TLabel>(kValueRows[i].valueLabel);
        captionLabels_[i] = &components_.ComponentAs<TLabel>(kValueRows[i].captionLabel);
    }

    ListBox1->SetItems(std::move(table));
    ListBox1->setVisible(false);
}

void TForm1::BindEvent(QObject& sender, std::function<void()>& event, EventKind kind, Handler handler)
{
    event = Guarded(kind, [this, handler, &sender] { (this->*handler)(&sender); });
}

void TForm1::BindEvent(QObject& sender, std::function<void()>& event, EventKind kind, CloseHandler handler)
{
    event = Guarded(kind, [this, handler, &sender] { (this->*handler)(&sender, closeAction_); });
}

void TForm1::BindEvents()
{
    for (const layout::EventBinding& binding : layout::EventBindings())
        binding.bind(*this);
    layout::BindFormAddOns(*this);
    // A new zoom shows the same figure at the new ratio: no recalculation.
    PaintBox1->OnRedraw = Guarded(EventKind::Paint, [this] { RedrawFigure(); });
}

// Every handler runs inside a guard: an error ends it and goes to the error
// report, and nothing reaches Qt's event dispatch.
//
// Plain: the report follows at once.
//
// Paint: a paint is never interrupted by a report: a failure is reported
// after the paint has ended, and not at all when the recalculation before it
// had failed with the same text already (closing a report repaints the area,
// which would fail in the same way again and again). The area keeps its last
// figure.
//
// Tick: a tick that fails as the tick before it did is not reported again:
// with a field that keeps holding no number, a report would otherwise follow
// every 25 ms, and the user could neither mend the field nor stop the
// animation. The first failure, a changed one, and the first after a good
// tick are reported. A tick that falls due while an error report is open (its
// own or another handler's: the report's loop goes on delivering ticks) is
// held back, so reports never pile up one inside the other. A held-back tick
// did not run: it is no good tick, and a failure that goes on afterwards
// stays reported.
std::function<void()> TForm1::Guarded(EventKind kind, std::function<void()> call)
{
    switch (kind) {
    case EventKind::Plain:
        return [call = std::move(call)] { TApplication::Instance().Guard(call); };
    case EventKind::Paint:
        return [this, call = std::move(call)] {
            // The recalculation notes its own outcome: the paint is judged
            // against the outcome before it.
            RepeatedFailure before = recalculations_;
            QString failure;
            try {
                call();
                if (!firstFigureShown_)
                    NoteFirstFigure();
                return;
            } catch (...) {
                failure = TApplication::CurrentExceptionMessage();
            }
            if (!before.Failed(failure.toStdString()))
                return;
            QMetaObject::invokeMethod(
                this, [failure] { TApplication::Instance().ShowException(failure); },
                Qt::QueuedConnection);
        };
    case EventKind::Tick:
        return [this, call = std::move(call)] {
            if (TApplication::Instance().ErrorReportOpen())
                return;
            QString failure;
            try {
                call();
                ticks_.Succeeded();
                return;
            } catch (...) {
                failure = TApplication::CurrentExceptionMessage();
            }
            if (ticks_.Failed(failure.toStdString()))
                TApplication::Instance().ShowException(failure);
        };
    }
    return {};
}

// The paint that drew the first figure is on the screen once the window's
// backing store has been flushed, which ends the event being handled now.
void TForm1::NoteFirstFigure()
{
    if (firstFigurePending_ || PaintBox1->Surface().isNull())
        return;
    firstFigurePending_ = true;
    QTimer::singleShot(0, this, [this] {
        firstFigureShown_ = true;
        Q_EMIT FirstFigureOnScreen();
    });
}

// Tab moves through the controls of Panel1 in their tab order; the radio
// group is reached at its selected item. The hidden list, the panels and the
// up-down take no focus; the drawing area, given a focus policy, is last.
void TForm1::SetTabOrder()
{
    std::vector<const layout::Component*> rows;
    for (const layout::Component& row : layout::Components()) {
        if (row.tab >= 0 && row.parent != nullptr)
            rows.push_back(&row);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->tab < b->tab; });
    std::vector<QWidget*> chain;
    for (const layout::Component* row : rows) {
        auto& widget = components_.ComponentAs<QWidget>(row->name);
        if (auto* group = dynamic_cast<TRadioGroup*>(&widget)) {
            for (int i = 0; i < group->ItemCount(); ++i)
                chain.push_back(group->ItemButton(i));
        } else if (widget.focusPolicy() != Qt::NoFocus) {
            chain.push_back(&widget);
        }
    }
    // The drawing area, when it takes the focus, comes last.
    if (PaintBox1->focusPolicy() & Qt::TabFocus)
        chain.push_back(PaintBox1);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// The client area is divided in the order top, bottom, left, client: each
// strip keeps its height or width along its edge, the client component takes
// what remains. Controls inside the strips keep their places. Zoomed, the
// strips' heights and widths are zoomed, and the drawing area learns its size
// in the layout's pixels: the designed one while the client area has its
// zoomed size, else the zoomed client area's share.
void TForm1::Dock()
{
    QRect rest = rect();
    QSize layoutClient = size();
    if (zoom_ != 1.0) {
        layoutClient = size() == ZoomedClientSize()
                           ? layout::kClientSize
                           : QSize(static_cast<int>(width() / zoom_), static_cast<int>(height() / zoom_));
    }
    QRect layoutRest(QPoint(0, 0), layoutClient);
    const auto place = [&](layout::Align align) {
        for (const layout::Component& row : layout::Components()) {
            if (row.align != align)
                continue;
            auto& widget = components_.ComponentAs<QWidget>(row.name);
            const int height = zoom::Zoomed(row.height, zoom_);
            const int width = zoom::Zoomed(row.width, zoom_);
            switch (align) {
            case layout::Align::Top:
                widget.setGeometry(rest.left(), rest.top(), rest.width(), height);
                rest.setTop(rest.top() + height);
                layoutRest.setTop(layoutRest.top() + row.height);
                break;
            case layout::Align::Bottom:
                widget.setGeometry(rest.left(), rest.bottom() + 1 - height, rest.width(), height);
                rest.setBottom(rest.bottom() - height);
                layoutRest.setBottom(layoutRest.bottom() - row.height);
                break;
            case layout::Align::Left:
                widget.setGeometry(rest.left(), rest.top(), width, std::max(0, rest.height()));
                rest.setLeft(rest.left() + width);
                layoutRest.setLeft(layoutRest.left() + row.width);
                break;
            case layout::Align::Client:
                widget.setGeometry(rest.left(), rest.top(), std::max(0, rest.width()),
                                   std::max(0, rest.height()));
                if (auto* area = dynamic_cast<TPaintBox*>(&widget); area && (zoom_ != 1.0 || area->Zoom() != 1.0)) {
                    area->SetZoom(zoom_, QSize(std::max(0, layoutRest.width()),
                                               std::max(0, layoutRest.height())));
                }
                break;
            case layout::Align::None:
                break;
            }
        }
    };
    place(layout::Align::Top);
    place(layout::Align::Bottom);
    place(layout::Align::Left);
    place(layout::Align::Client);
}

QSize TForm1::ZoomedClientSize() const
{
    return zoom::Zoomed(layout::kClientSize, zoom_);
}

void TForm1::SetZoom(double zoom)
{
    zoom = zoom::ValidZoom(zoom);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    ZoomIndicators();
    ZoomComponents();
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(ZoomedClientSize());
    else
        zoomedWhileMaximized_ = true;
    Dock();
    // The drawing area's next paint draws the figure at the new ratio.
    PaintBox1->update();
}

// Places, sizes and fonts of the components at the zoom. The fonts keep their
// families (the language's), only their sizes follow; the radio group's items
// follow the group's font. Labels size themselves to their captions again.
void TForm1::ZoomComponents()
{
    {
        QFont font = this->font();
        font.setPixelSize(std::max(1, zoom::Zoomed(-layout::Font(layout::FontId::Window).height, zoom_)));
        setFont(font);
    }
    for (const layout::Component& row : layout::Components()) {
        if (row.kind == layout::Kind::Timer)
            continue;
        auto& widget = components_.ComponentAs<QWidget>(row.name);
        layout::FontId fontId = row.font;
        if (fontId == layout::FontId::Parent && row.parent != nullptr) {
            for (const layout::Component& parentRow : layout::Components()) {
                if (std::string_view(parentRow.name) == row.parent)
                    fontId = parentRow.font;
            }
        }
        if (fontId != layout::FontId::Parent) {
            QFont font = widget.font();
            font.setPixelSize(std::max(1, zoom::Zoomed(-layout::Font(fontId).height, zoom_)));
            widget.setFont(font);
        }
        if (row.align != layout::Align::None)
            continue;
        const QRect place = zoom::Zoomed(QRect(row.left, row.top, row.width, row.height), zoom_);
        if (row.kind == layout::Kind::Label) {
            widget.move(place.topLeft());
            widget.adjustSize();
        } else {
            widget.setGeometry(place);
        }
    }
}

std::vector<QWidget*> TForm1::IndicatorWidgets() const
{
    std::vector<QWidget*> widgets;
    if (CheckBox1 != nullptr)
        widgets.push_back(CheckBox1);
    if (RadioGroup1 != nullptr) {
        for (int i = 0; i < RadioGroup1->ItemCount(); ++i)
            widgets.push_back(RadioGroup1->ItemButton(i));
    }
    return widgets;
}

// At zoom 1 the indicators are the application style's own.
void TForm1::ZoomIndicators()
{
    std::unique_ptr<ZoomedIndicators> style;
    if (zoom_ != 1.0)
        style = std::make_unique<ZoomedIndicators>(zoom_);
    for (QWidget* widget : IndicatorWidgets())
        widget->setStyle(style.get());
    indicatorStyle_ = std::move(style);
}

void TForm1::SetNumberFormat(const NumberFormat& format)
{
    engine_.SetFormat(format);
    accessibility_->SetNumberFormat(format);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // The platform announces a change of the regional settings to the
    // application object, after Qt's system locale has taken it in. The next
    // recalculation reads and writes the new separator.
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
        SetNumberFormat(SystemNumberFormat());
    return QWidget::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Restored from maximized at another zoom than it was maximized at: the
    // window takes the client size of the present zoom.
    if (event->type() == QEvent::WindowStateChange && zoomedWhileMaximized_ &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        zoomedWhileMaximized_ = false;
        QMetaObject::invokeMethod(
            this, [this] {
                if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
                    resize(ZoomedClientSize());
            },
            Qt::QueuedConnection);
    }
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (PaintBox1 != nullptr)
        Dock();
}

bool TForm1::event(QEvent* event)
{
    // Qt's translations being changed (QtTranslations::Use) send every window a
    // language change, on which each widget would repaint, the drawing area
    // included, and its paint recalculates. The window's texts change through
    // the language switch alone; what Qt shows of its own (dialogs, edit
    // menus, shortcut names) is made when it is shown.
    if (event->type() == QEvent::LanguageChange)
        return true;
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        // As QWidget passes it on to the children, but without repainting
        // the window itself where its palette differs between an active and
        // an inactive window: its own colour is covered by the strips and
        // the drawing area, and the repaint would reach the drawing area,
        // whose paint recalculates. The children repaint what changes.
        for (QObject* child : children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget != nullptr && widget->isVisible() && !widget->isWindow())
                QCoreApplication::sendEvent(widget, event);
        }
        if (event->type() == QEvent::WindowActivate && !activated_) {
            // The window's activation event comes once, when it first
            // becomes the program's active window; returning from an error
            // report or from another program is no new activation.
            activated_ = true;
            if (OnActivate)
                OnActivate();
        }
        return true;
    }
    return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing is always allowed; the program ends with the window.
    closeAction_ = TCloseAction::caHide;
    if (OnClose)
        OnClose();
    event->accept();
    TApplication::Terminate();
}

// ---------------------------------------------------------------------------
// Handlers

void TForm1::Button1Click(QObject*)
{
    const Result* result = nullptr;
    try {
        result = &Recalculate();
    } catch (...) {
        engine_.DrawingFailed();
        recalculations_.Failed(TApplication::CurrentExceptionMessage().toStdString());
        accessibility_->Recalculated(nullptr);
        throw;
    }
    recalculations_.Succeeded();
    accessibility_->Recalculated(result);
}

// Both halves: the engine's recalculation over the fields, then the figure.
const Result& TForm1::Recalculate()
{
    const Result& values = engine_.Recalculate(*this, CheckBox1->Checked());
    const QSize area = PaintBox1->LayoutSize();
    const FigureInput in = values.Figure(area.width(), area.height());
    // The bitmap is made at the screen's pixel ratio times the zoom, so the
    // figure stays sharp while every coordinate stays in the layout's pixels.
    bitmaps_.SetDevicePixelRatio(PaintBox1->FigureRatio());
    DrawOntoArea(in);
    shownFigure_ = in;
    return values;
}

// The figure drawn into a bitmap and copied onto the area. The bitmap draws
// into the memory of the figure the area shows (lent to it): a drawing that
// fails after it has begun to draw there has that figure drawn again from
// its values, so that the area keeps showing it, and then fails as it would.
void TForm1::DrawOntoArea(const FigureInput& in)
{
    try {
        DrawFigure(in, bitmaps_, PaintBox1->Canvas());
    } catch (...) {
        if (PaintBox1->FigureSpoilt() && shownFigure_) {
            try {
                DrawFigure(*shownFigure_, bitmaps_, PaintBox1->Canvas());
            } catch (...) {
                // Drawn once before with the same values and area: not
                // expected to fail. The first failure is the one reported.
            }
        }
        throw;
    }
}

// The figure the area shows, drawn again at the area's present ratio and
// size, from the values it was drawn with: the fields are not read.
void TForm1::RedrawFigure()
{
    if (!shownFigure_)
        return;
    FigureInput in = *shownFigure_;
    const QSize area = PaintBox1->LayoutSize();
    in.width = area.width();
    in.height = area.height();
    bitmaps_.SetDevicePixelRatio(PaintBox1->FigureRatio());
    DrawOntoArea(in);
    shownFigure_ = in;
}

void TForm1::RadioGroup1Click(QObject*)
{
    SwitchLanguage(components_);
    accessibility_->CaptionsChanged();
    qtTranslations_.Use(LanguageAt(RadioGroup1->ItemIndex()));
}

namespace {

// Edit1 as the animation step reads and writes it.
class LegAField final : public AnimatedField {
public:
    explicit LegAField(TEdit& edit) : edit_(edit) {}
    std::string Text() const override { return edit_.Text().toStdString(); }
    void SetText(std::string_view text) override { edit_.SetText(FromUtf8(text)); }

private:
    TEdit& edit_;
};

} // namespace

void TForm1::Timer1Timer(QObject* sender)
{
    // The timer's binding holds the tick back while an error report is open.
    LegAField legA(*Edit1);
    engine_.Step(legA);
    Button1Click(sender);
}

void TForm1::Button2Click(QObject* sender)
{
    Timer1->SetEnabled(!Timer1->Enabled());
    if (Timer1->Enabled()) {
        Button2->SetCaption(FromUtf8(RunningAnimationCaption(RadioGroup1->ItemIndex())));
        accessibility_->CaptionsChanged();
        accessibility_->SetAnimating(true);
    } else {
        accessibility_->SetAnimating(false);
        RadioGroup1Click(sender);
    }
}

void TForm1::FormActivate(QObject*)
{
    displayFont_.Check();
}

void TForm1::FormClose(QObject*, TCloseAction&)
{
    displayFont_.Release();
}

// ---------------------------------------------------------------------------
// The fields of the recalculation

std::int16_t TForm1::ScalePosition() const
{
    return UpDown1->Position();
}

std::string TForm1::LegText(Leg leg) const
{
    return LegField(leg).Text().toStdString();
}

void TForm1::SetLegText(Leg leg, std::string_view text)
{
    LegField(leg).SetText(FromUtf8(text));
}

void TForm1::SetValueCaption(Value value, std::string_view text)
{
    ValueLabel(value).SetCaption(FromUtf8(text));
}

TEdit& TForm1::LegField(Leg leg) const
{
    return leg == Leg::A ? *Edit1 : *Edit2;
}

// The labels the value table names (engine/value_rows.h).
TLabel& TForm1::ValueLabel(Value value) const
{
    return *valueLabels_.at(IndexOf(value));
}

FormAccessibility::Controls TForm1::AccessibilityControls() const
{
    FormAccessibility::Controls c{Panel2, Panel3, Label0, Label1, Label2, {}, Edit1, Edit2, Edit3,
                                  UpDown1, Button1, Button2, CheckBox1, RadioGroup1, PaintBox1};
    for (std::size_t i = 0; i < kValueRows.size(); ++i)
        c.values[i] = {&CaptionLabel(kValueRows[i].value), &ValueLabel(kValueRows[i].value)};
    return c;
}

TLabel& TForm1::CaptionLabel(Value value) const
{
    return *captionLabels_.at(IndexOf(value));
}

} // namespace rz
