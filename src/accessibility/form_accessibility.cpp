// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/form_accessibility.h"

#include "accessibility/speech_texts.h"

#include "platform/controls/controls.h"
#include "engine/window_engine.h"
#include "platform/controls/accessible_controls.h"
#include "language/display_font_text.h"
#include "language/embedded_font.h"
#include "triangle/numtext.h"
#include "errors/errors.h"
#include "language/translations.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMessageBox>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <exception>
#include <utility>

namespace rz {

namespace {

// The announcement: a widget without size or pixels whose showing a screen
// reader speaks as a notification.
class Announcement final : public QWidget {
public:
    explicit Announcement(QWidget& parent) : QWidget(&parent)
    {
        setObjectName(QStringLiteral("Announcement"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        QWidget::setVisible(false);
    }
};

QAccessibleInterface* WindowInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && dynamic_cast<AccessibleMainWindow*>(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (auto* announcement = dynamic_cast<Announcement*>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    return nullptr;
}

// The one window's accessibility, for the update filter.
FormAccessibility* g_filtering = nullptr;

// While the animation runs, what is passed on at most once a second.
constexpr int kAnimationPublishMs = 1000;

// The caption as the screen shows it: in the display font, the letters its
// codes are drawn as.
QString Readable(const QWidget& control, const QString& caption)
{
    const QString shown = FontName(control) == QLatin1String(kDisplayFontFamily)
                              ? DisplayFontText(caption)
                              : caption;
    return shown.trimmed();
}

template <class Control>
QString ReadableCaption(const Control& control)
{
    return Readable(control, control.Caption());
}

// A name that does not change sends no event.
void SetName(QWidget& control, const QString& name)
{
    if (control.accessibleName() != name)
        control.setAccessibleName(name);
}

void SetDescription(QWidget& control, const QString& description)
{
    if (control.accessibleDescription() != description)
        control.setAccessibleDescription(description);
}

} // namespace

void FormAccessibility::Install()
{
    InstallAccessibleControls();
    static const bool installed = [] {
        QAccessible::installFactory(WindowInterface);
        return true;
    }();
    (void)installed;
}

FormAccessibility::FormAccessibility(QWidget& form, const Controls& controls)
    : QObject(&form), form_(controls)
{
    // Label-for and labelled-by: Qt relates a label to its buddy. No caption
    // holds an '&', so the buddies add no mnemonic and change no pixel.
    form_.Label1->setBuddy(form_.Edit1);
    form_.Label2->setBuddy(form_.Edit2);
    form_.Label0->setBuddy(form_.Edit3);
    for (const auto& [caption, value] : form_.values)
        caption->setBuddy(value);

    // The figure is reached with Tab (after the scale) and read there; a
    // click leaves the focus where it was, so the mouse changes no pixel.
    form_.PaintBox1->setFocusPolicy(Qt::TabFocus);

    announcedScale_ = form_.UpDown1->Position();
    connect(form_.Edit3, &QLineEdit::textChanged, this, &FormAccessibility::AnnounceScale);

    // The recalculations the user starts: the handlers run in the same
    // signal, before or after these; the summary follows once they are done.
    announcement_ = new Announcement(form);
    connect(form_.Button1, &QAbstractButton::clicked, this, [this] {
        announceAlways_ = true;
        AnnounceResultsSoon();
    });
    // The check box changes the view, not the values: they are read again
    // only when they changed (legs typed without Return).
    connect(form_.CheckBox1, &QAbstractButton::clicked, this, &FormAccessibility::AnnounceResultsSoon);
    connect(form_.Edit3, &QLineEdit::textChanged, this, &FormAccessibility::AnnounceResultsSoon);
    for (int i = 0; i < form_.RadioGroup1->ItemCount(); ++i) {
        connect(form_.RadioGroup1->ItemButton(i), &QAbstractButton::clicked, this, [this] {
            announceAlways_ = true;
            AnnounceResultsSoon();
        });
    }

    publishTimer_ = new QTimer(this);
    publishTimer_->setInterval(kAnimationPublishMs);
    connect(publishTimer_, &QTimer::timeout, this, [this] {
        if (held_)
            Publish();
    });
    publishedLegA_ = form_.Edit1->text();
    g_filtering = this;
    QAccessible::installUpdateHandler(&FormAccessibility::FilterUpdate);
    qApp->installEventFilter(this);
    // The figure put on the clipboard (its menu, Ctrl+Shift+C): said done.
    // Only a picture of the program's own is the figure; a field's copied
    // text is not.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        const QMimeData* data = clipboard->mimeData();
        if (clipboard->ownsClipboard() && data != nullptr && data->hasImage())
            Announce(Translate(WindowLanguage(), "Speech",
                               //: spoken when the figure has been put on the clipboard (its menu or
                               //: Ctrl+Shift+C), never shown
                               QT_TRANSLATE_NOOP("Speech", "Figure copied.")));
    });

    CaptionsChanged();
}

FormAccessibility::~FormAccessibility()
{
    if (g_filtering == this) {
        QAccessible::installUpdateHandler(nullptr);
        g_filtering = nullptr;
    }
}

Language FormAccessibility::WindowLanguage() const
{
    return LanguageAt(form_.RadioGroup1->ItemIndex());
}

void FormAccessibility::CaptionsChanged()
{
    SetName(*form_.Panel2, ReadableCaption(*form_.Panel2));
    SetName(*form_.Panel3, ReadableCaption(*form_.Panel3));
    for (TLabel* label : {form_.Label1, form_.Label2})
        SetName(*label, ReadableCaption(*label));
    for (const auto& [caption, value] : form_.values)
        SetName(*caption, ReadableCaption(*caption));
    // The scale's label names its field too: both as the ear reads them, or
    // a screen reader says the label and then the field's other name.
    SetName(*form_.Label0, ScaleName(WindowLanguage(), ReadableCaption(*form_.Label0)));
    SetName(*form_.Edit1, ReadableCaption(*form_.Label1));
    SetName(*form_.Edit2, ReadableCaption(*form_.Label2));
    SetName(*form_.Edit3, ScaleName(WindowLanguage(), ReadableCaption(*form_.Label0)));
    SetName(*form_.UpDown1, ScaleName(WindowLanguage(), ReadableCaption(*form_.Label0)));
    SetDescription(*form_.Edit3, ScaleRange(WindowLanguage(), form_.UpDown1->Min(), form_.UpDown1->Max()));
    // The texts' language, for a screen reader that picks its voice by it.
    static_cast<QWidget*>(parent())->setLocale(QLocale(LanguageTag(WindowLanguage())));
    SetName(*form_.UpDown1->UpButton(), ScaleArrowName(WindowLanguage(), true));
    SetName(*form_.UpDown1->DownButton(), ScaleArrowName(WindowLanguage(), false));
    SetName(*form_.Button1, ReadableCaption(*form_.Button1));
    SetName(*form_.Button2, ReadableCaption(*form_.Button2));
    SetName(*form_.CheckBox1, ReadableCaption(*form_.CheckBox1));
    SetName(*form_.RadioGroup1, ReadableCaption(*form_.RadioGroup1));
    for (int i = 0; i < form_.RadioGroup1->ItemCount(); ++i) {
        QRadioButton* item = form_.RadioGroup1->ItemButton(i);
        SetName(*item, Readable(*item, item->text()));
    }
    NameValueLabels();
    DescribeArea();
}

// Why the recalculation that is failing now failed, in the window's
// language, for the error report's German message: the field and its text
// ("Seite a. 'abc' ist keine Zahl."). Nothing where no error is being
// handled or the error is not the legs'. Quotes are apostrophes, which no
// voice speaks as a sign.
FormAccessibility::Failure FormAccessibility::ExplainFailure() const
{
    const std::exception_ptr error = std::current_exception();
    if (!error)
        return {};
    const Language language = WindowLanguage();
    const auto reads = [this](const QString& text) {
        try {
            (void)StrToFloat(text.toStdString(), format_);
            return true;
        } catch (const EConvertError&) {
            return false;
        }
    };
    try {
        std::rethrow_exception(error);
    } catch (const EConvertError& e) {
        for (const auto& [label, edit] : {std::pair{form_.Label1, form_.Edit1},
                                           std::pair{form_.Label2, form_.Edit2}}) {
            if (!edit->text().isEmpty() && !reads(edit->text()))
                return {QString::fromStdString(e.Message()),
                        Translate(language, "ErrorExplanation",
                                  //: spoken after the error report's German message, never shown:
                                  //: %1 the caption of the leg's field, %2 its text; no colon or
                                  //: quotation marks (voices speak them), apostrophes around the
                                  //: text
                                  QT_TRANSLATE_NOOP("ErrorExplanation", "%1. '%2' is not a number."))
                            .arg(ReadableCaption(*label), edit->text())};
        }
    } catch (const EMathError& e) {
        return {QString::fromStdString(e.Message()),
                Translate(language, "ErrorExplanation",
                          //: spoken after the error report's German message (an overflow or an
                          //: invalid operation), never shown: %1 and %2 the texts of the two legs
                          QT_TRANSLATE_NOOP("ErrorExplanation",
                                            "The triangle cannot be calculated from the legs %1 and %2."))
                    .arg(SpokenNumbers(language, format_, form_.Edit1->text()),
                         SpokenNumbers(language, format_, form_.Edit2->text()))};
    } catch (...) {
    }
    return {};
}

void FormAccessibility::Recalculated(const Result* result)
{
    failure_ = result == nullptr ? ExplainFailure() : Failure{};
    figureFailed_ = result == nullptr;
    if (result != nullptr) {
        figure_ = FigureNumbersOf(*result);
        figureLegTheorem_ = result->legTheorem;
        values_.emplace();
        for (std::size_t i = 0; i < values_->size(); ++i)
            (*values_)[i] = QString::fromStdString(result->texts[i]);
    } else {
        figure_.reset();
        values_.reset();
    }
    if (animating_ && !publishing_) {
        held_ = true;
        return;
    }
    NameValueLabels();
    DescribeArea();
}

// The caption beside a value label says what it is: the name is the value,
// as the window's language reads it ("36 Komma 8 7 Grad").
void FormAccessibility::NameValueLabels()
{
    for (const auto& [caption, value] : form_.values)
        SetName(*value, SpokenNumbers(WindowLanguage(), format_, ReadableCaption(*value)));
}

QString FormAccessibility::ResultSummary() const
{
    QStringList parts;
    for (std::size_t i = 0; i < form_.values.size(); ++i) {
        const auto& [caption, value] = form_.values[i];
        const QString shown = values_ ? (*values_)[i] : ReadableCaption(*value);
        parts.append(ReadableCaption(*caption) + u' ' + SpokenNumbers(WindowLanguage(), format_, shown));
    }
    return parts.join(QStringLiteral(", "));
}

QString FormAccessibility::LastAnnouncement() const
{
    return announcement_->accessibleName();
}

// After the handler that runs in the same event: one summary however many
// signals asked for it. The scale alone changes no value: its summary is
// spoken only when the values changed too (legs typed without Return).
void FormAccessibility::AnnounceResultsSoon()
{
    if (announcePending_)
        return;
    announcePending_ = true;
    QTimer::singleShot(0, this, &FormAccessibility::AnnounceResults);
}

void FormAccessibility::AnnounceResults()
{
    const bool always = announceAlways_;
    announcePending_ = false;
    announceAlways_ = false;
    // A failed recalculation is told by the error report.
    if (animating_ || figureFailed_ || !figure_) {
        stopped_ = false;
        return;
    }
    const QString summary = ResultSummary();
    if (!always && summary == lastSummary_)
        return;
    lastSummary_ = summary;
    // The stopped animation's button has its caption back: said first, as
    // its own name change is not (the focused button's name event carries
    // no text a screen reader can speak).
    if (stopped_) {
        stopped_ = false;
        Announce(ReadableCaption(*form_.Button2) + QStringLiteral(". ") + summary);
        return;
    }
    Announce(summary);
}

void FormAccessibility::Announce(const QString& text)
{
    announcement_->setAccessibleName(text);
    announcement_->setVisible(false);
    announcement_->setVisible(true);
}

void FormAccessibility::SetAnimating(bool animating)
{
    if (animating == animating_)
        return;
    animating_ = animating;
    if (animating) {
        publishedLegA_ = form_.Edit1->text();
        publishTimer_->start();
        Announce(ReadableCaption(*form_.Button2));
        return;
    }
    publishTimer_->stop();
    Publish();
    stopped_ = true;
    announceAlways_ = true;
    AnnounceResultsSoon();
}

// What the animation's ticks changed since the last time, at once.
void FormAccessibility::Publish()
{
    held_ = false;
    publishing_ = true;
    NameValueLabels();
    DescribeArea();
    const QString legA = form_.Edit1->text();
    if (legA != publishedLegA_) {
        QAccessibleTextUpdateEvent event(form_.Edit1, 0, publishedLegA_, legA);
        QAccessible::updateAccessibility(&event);
        publishedLegA_ = legA;
    }
    publishing_ = false;
}

namespace {

// The events that tell a changed value (a name that is the value, the
// figure's description, the field's text). Focus, state, role and showing
// always pass.
bool ChangesValue(QAccessible::Event type)
{
    switch (type) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
    case QAccessible::VisibleDataChanged:
        return true;
    default:
        return false;
    }
}

} // namespace

// The objects whose values the animation's ticks change.
bool FormAccessibility::Animated(const QObject* source) const
{
    if (source == form_.Edit1 || source == form_.PaintBox1)
        return true;
    for (const auto& [caption, value] : form_.values) {
        if (source == value)
            return true;
    }
    return false;
}

// The value changes of the fields, the value labels and the figure while
// the animation runs and nothing is being published.
bool FormAccessibility::Held(QAccessibleEvent& event) const
{
    if (!animating_ || publishing_)
        return false;
    return ChangesValue(event.type()) && Animated(event.object());
}

// Tab into a field: Qt tells the selection the field the focus left loses
// and the one the field arriving selects before it tells the focus, and a
// screen reader would speak both ahead of the field's name. The focus event
// says the field's text and its selection itself.
bool FormAccessibility::SelectionNoise(QAccessibleEvent& event) const
{
    if (event.type() != QAccessible::TextSelectionChanged &&
        event.type() != QAccessible::TextCaretMoved)
        return false;
    auto* field = qobject_cast<QLineEdit*>(event.object());
    if (field == nullptr)
        return false;
    return field == arriving_ || field != QApplication::focusWidget();
}

void FormAccessibility::FilterUpdate(QAccessibleEvent* event)
{
    if (g_filtering != nullptr && (g_filtering->Held(*event) || g_filtering->SelectionNoise(*event)))
        return;
    if (g_filtering != nullptr && event->type() == QAccessible::Focus &&
        event->object() == g_filtering->arriving_)
        g_filtering->arriving_ = nullptr;
    // An animated object takes the focus: its name and description are
    // brought up to date first, so that what is read is the current value.
    if (g_filtering != nullptr && g_filtering->animating_ && !g_filtering->publishing_ &&
        event->type() == QAccessible::Focus && g_filtering->Animated(event->object()) &&
        g_filtering->held_)
        g_filtering->Publish();
    // Qt's own handling, which the filter stands in front of.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&FormAccessibility::FilterUpdate);
}

bool FormAccessibility::eventFilter(QObject* watched, QEvent* event)
{
    // A field takes the focus: its selection events are noise until its
    // focus event is passed on (or the focus change is over).
    if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(watched) != nullptr) {
        arriving_ = watched;
        QTimer::singleShot(0, this, [this, watched] {
            if (arriving_ == watched)
                arriving_ = nullptr;
        });
    }
    // The error report of the failed recalculation comes up: its German
    // message, then the explanation in the window's language, as its
    // description (the box shows its text as it is).
    if (event->type() == QEvent::Show && !failure_.explanation.isEmpty()) {
        if (auto* box = qobject_cast<QMessageBox*>(watched);
            box != nullptr && box->text().startsWith(failure_.message))
            box->setAccessibleDescription(failure_.explanation);
    }
    return QObject::eventFilter(watched, event);
}

FigureText FormAccessibility::Figure() const
{
    if (figure_) {
        // The numbers as the window's language reads them.
        const Language language = WindowLanguage();
        const auto spoken = [this, language](const QString& n) { return SpokenNumber(language, format_, n); };
        const FigureNumbers n{spoken(figure_->a), spoken(figure_->b), spoken(figure_->c),
                              spoken(figure_->h), spoken(figure_->p), spoken(figure_->q)};
        return DescribeFigure(language, n, figureLegTheorem_);
    }
    return DescribeNoFigure(WindowLanguage(), figureFailed_);
}

void FormAccessibility::DescribeArea()
{
    const FigureText text = Figure();
    SetName(*form_.PaintBox1, ForSpeech(WindowLanguage(), text.name));
    SetDescription(*form_.PaintBox1, ForSpeech(WindowLanguage(), text.description));
}

// Every change of the scale's position, by the arrows, the keys or typing.
void FormAccessibility::AnnounceScale()
{
    const int position = form_.UpDown1->Position();
    if (position == announcedScale_)
        return;
    announcedScale_ = position;
    // The field has the focus: its value is what a screen reader speaks.
    QAccessibleValueChangeEvent event(form_.Edit3, position);
    QAccessible::updateAccessibility(&event);
}

} // namespace rz
