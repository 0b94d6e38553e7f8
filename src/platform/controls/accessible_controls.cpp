// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_controls.h"

#include "tedit.h"
#include "tpaintbox.h"
#include "tpanel.h"
#include "tupdown.h"

#include <QAccessibleWidget>

namespace rz {

namespace {

class AccessiblePanel final : public QAccessibleWidget {
public:
    explicit AccessiblePanel(TPanel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    QAccessible::Role role() const override
    {
        return Panel().Caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Panel().Caption();
        return QAccessibleWidget::text(t);
    }

private:
    const TPanel& Panel() const { return *static_cast<const TPanel*>(widget()); }
};

// Its name and description are set by the window from what it draws.
class AccessibleDrawingArea final : public QAccessibleWidget {
public:
    explicit AccessibleDrawingArea(TPaintBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}
};

class AccessibleUpDown final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleUpDown(TUpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return int(UpDown().Position()); }
    // What a click on the arrows could reach: clamped to Min..Max.
    void setCurrentValue(const QVariant& value) override { UpDown().SetPosition(value.toInt()); }
    QVariant maximumValue() const override { return UpDown().Max(); }
    QVariant minimumValue() const override { return UpDown().Min(); }
    QVariant minimumStepSize() const override { return UpDown().Increment(); }

    QStringList actionNames() const override
    {
        return {increaseAction(), decreaseAction()};
    }
    void doAction(const QString& action) override
    {
        if (action == increaseAction())
            UpDown().Step(1);
        else if (action == decreaseAction())
            UpDown().Step(-1);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Controlled) && UpDown().Associate() != nullptr) {
            if (QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(UpDown().Associate()))
                found.append({edit, QAccessible::Controlled});
        }
        return found;
    }

private:
    TUpDown& UpDown() const { return *static_cast<TUpDown*>(widget()); }
};

QAccessibleInterface* ControlInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("rz::TPanel"))
        return new AccessiblePanel(static_cast<TPanel*>(object));
    if (className == QLatin1String("rz::TPaintBox"))
        return new AccessibleDrawingArea(static_cast<TPaintBox*>(object));
    if (className == QLatin1String("rz::TUpDown"))
        return new AccessibleUpDown(static_cast<TUpDown*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(ControlInterface);
        return true;
    }();
    (void)installed;
}

} // namespace rz
