// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/form_accessibility.h"

#include "platform/controls/controls.h"
#include "triangle/triangle_values.h"
#include "platform/controls/accessible_controls.h"
#include "language/display_font_text.h"
#include "language/embedded_font.h"
#include "triangle/numtext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>
#include <QToolButton>

#include <array>
#include <utility>

namespace rz {

namespace {

QAccessibleInterface* WindowInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("rz::TForm1"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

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

// The caption of each value label, and the label.
template <class Form>
std::array<std::pair<TLabel*, TLabel*>, 7> ValueLabels(const Form& form)
{
    return {{
        {form.Label3, form.Label10}, {form.Label4, form.Label11}, {form.Label5, form.Label12},
        {form.Label6, form.Label13}, {form.Label7, form.Label14}, {form.Label8, form.Label15},
        {form.Label9, form.Label16},
    }};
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

// The component of `form` with the layout name `name`, which exists.
template <class Control>
Control* Component(QWidget& form, const char* name)
{
    auto* control = form.findChild<Control*>(QString::fromLatin1(name));
    Q_ASSERT(control != nullptr);
    return control;
}

FormAccessibility::Controls FormAccessibility::Find(QWidget& form)
{
#define RZ_FIND(kind, name) Component<kind>(form, #name)
    return Controls{
        RZ_FIND(TPanel, Panel2),   RZ_FIND(TPanel, Panel3),   RZ_FIND(TLabel, Label0),
        RZ_FIND(TLabel, Label1),   RZ_FIND(TLabel, Label2),   RZ_FIND(TLabel, Label3),
        RZ_FIND(TLabel, Label4),   RZ_FIND(TLabel, Label5),   RZ_FIND(TLabel, Label6),
        RZ_FIND(TLabel, Label7),   RZ_FIND(TLabel, Label8),   RZ_FIND(TLabel, Label9),
        RZ_FIND(TLabel, Label10),  RZ_FIND(TLabel, Label11),  RZ_FIND(TLabel, Label12),
        RZ_FIND(TLabel, Label13),  RZ_FIND(TLabel, Label14),  RZ_FIND(TLabel, Label15),
        RZ_FIND(TLabel, Label16),  RZ_FIND(TEdit, Edit1),     RZ_FIND(TEdit, Edit2),
        RZ_FIND(TEdit, Edit3),     RZ_FIND(TUpDown, UpDown1), RZ_FIND(TButton, Button1),
        RZ_FIND(TButton, Button2), RZ_FIND(TCheckBox, CheckBox1),
        RZ_FIND(TRadioGroup, RadioGroup1), RZ_FIND(TPaintBox, PaintBox1),
    };
#undef RZ_FIND
}

FormAccessibility::FormAccessibility(QWidget& form) : QObject(&form), form_(Find(form))
{
    // Label-for and labelled-by: Qt relates a label to its buddy. No caption
    // holds an '&', so the buddies add no mnemonic and change no pixel.
    form_.Label1->setBuddy(form_.Edit1);
    form_.Label2->setBuddy(form_.Edit2);
    form_.Label0->setBuddy(form_.Edit3);
    for (const auto& [caption, value] : ValueLabels(form_))
        caption->setBuddy(value);

    announcedScale_ = form_.UpDown1->Position();
    connect(form_.Edit3, &QLineEdit::textChanged, this, &FormAccessibility::AnnounceScale);

    CaptionsChanged();
}

Language FormAccessibility::WindowLanguage() const
{
    return LanguageAt(form_.RadioGroup1->ItemIndex());
}

void FormAccessibility::CaptionsChanged()
{
    SetName(*form_.Panel2, ReadableCaption(*form_.Panel2));
    SetName(*form_.Panel3, ReadableCaption(*form_.Panel3));
    for (TLabel* label : {form_.Label0, form_.Label1, form_.Label2, form_.Label3, form_.Label4,
                          form_.Label5, form_.Label6, form_.Label7, form_.Label8, form_.Label9})
        SetName(*label, ReadableCaption(*label));
    SetName(*form_.Edit1, ReadableCaption(*form_.Label1));
    SetName(*form_.Edit2, ReadableCaption(*form_.Label2));
    SetName(*form_.Edit3, ReadableCaption(*form_.Label0));
    SetName(*form_.UpDown1, ReadableCaption(*form_.Label0));
    SetName(*form_.UpDown1->UpButton(), ArrowName(WindowLanguage(), true));
    SetName(*form_.UpDown1->DownButton(), ArrowName(WindowLanguage(), false));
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

void FormAccessibility::Recalculated(const TriangleValues* values)
{
    figureFailed_ = values == nullptr;
    if (values != nullptr) {
        figure_ = FigureNumbersOf(values->a, values->b, values->c, values->h, values->p, values->q);
        figureLegTheorem_ = form_.CheckBox1->Checked();
    } else {
        figure_.reset();
    }
    NameValueLabels();
    DescribeArea();
}

void FormAccessibility::NameValueLabels()
{
    for (const auto& [caption, value] : ValueLabels(form_))
        SetName(*value, ReadableCaption(*caption) + QStringLiteral(": ") + ReadableCaption(*value));
}

FigureText FormAccessibility::Figure() const
{
    if (figure_)
        return DescribeFigure(WindowLanguage(), *figure_, figureLegTheorem_);
    return DescribeNoFigure(WindowLanguage(), figureFailed_);
}

void FormAccessibility::DescribeArea()
{
    const FigureText text = Figure();
    SetName(*form_.PaintBox1, text.name);
    SetDescription(*form_.PaintBox1, text.description);
}

// Every change of the scale's position, by the arrows, the keys or typing.
void FormAccessibility::AnnounceScale()
{
    const int position = form_.UpDown1->Position();
    if (position == announcedScale_)
        return;
    announcedScale_ = position;
    QAccessibleValueChangeEvent event(form_.UpDown1, position);
    QAccessible::updateAccessibility(&event);
}

} // namespace rz
