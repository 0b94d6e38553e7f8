// SPDX-License-Identifier: GPL-3.0-or-later
#include "tupdown.h"

#include "tedit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>

namespace rz {

namespace {

// A whole number in decimal digits with an optional sign, nothing else;
// false for any other text or a value too large to matter.
bool ParseWholeNumber(const QString& text, int& value)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Empty text and a lone sign have no digits, so they are rejected here.
    if (i == text.size())
        return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
        // Checking after every digit keeps v at or below 10^9 before the next multiplication, so
        // neither the long long nor the final cast to int can overflow.
        if (v > 1'000'000'000)
            return false;
    }
    value = static_cast<int>(negative ? -v : v);
    return true;
}

// An arrow button. The styles draw the arrow inside a margin of two pixels
// and nothing, or a dot, where that leaves less than five (the zoomed window
// at a small size): there the button draws the arrow itself, a triangle as
// wide as half the button, in the style's text colour.
class ArrowButton final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        constexpr int kStyleMargin = 2;
        constexpr int kSmallestStyleArrow = 5;
        if (std::min(width(), height()) - 2 * kStyleMargin >= kSmallestStyleArrow) {
            QToolButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.arrowType = Qt::NoArrow;
        option.features &= ~QStyleOptionToolButton::Arrow;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        const QRectF room = QRectF(rect()).adjusted(1, 1, -1, -1);
        const qreal half = std::min(room.width() / 2, room.height()) / 2;
        const QPointF centre = room.center();
        const qreal tip = arrowType() == Qt::UpArrow ? -half / 2 : half / 2;
        const QPointF corners[] = {{centre.x() - half, centre.y() - tip},
                                   {centre.x() + half, centre.y() - tip},
                                   {centre.x(), centre.y() + tip}};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(option.palette.buttonText());
        painter.drawPolygon(corners, 3);
    }
};

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new ArrowButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(7, 7));
    return button;
}

} // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), up_(MakeArrow(this, Qt::UpArrow)), down_(MakeArrow(this, Qt::DownArrow))
{
    setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TUpDown::SetAssociate(TEdit* edit)
{
    if (associate_ != nullptr) {
        associate_->removeEventFilter(this);
        associate_->setProperty(kUpDownProperty, QVariant());
    }
    associate_ = edit;
    if (associate_ != nullptr) {
        associate_->installEventFilter(this);
        associate_->setProperty(kUpDownProperty, QVariant::fromValue<QObject*>(this));
        WritePosition();
    }
}

// Raising the minimum above the maximum pulls the maximum along. With 0..100 and position 0,
// SetMin(150) gives the range 150..150, and SetPosition then clamps the position to 150 and writes
// it out.
void TUpDown::SetMin(int min)
{
    min_ = min;
    max_ = std::max(max_, min_);
    SetPosition(position_);
}

void TUpDown::SetMax(int max)
{
    max_ = max;
    min_ = std::min(min_, max_);
    SetPosition(position_);
}

std::int16_t TUpDown::Position() const
{
    SyncFromText();
    return static_cast<std::int16_t>(position_);
}

void TUpDown::SetPosition(int position)
{
    SyncFromText();
    const int clamped = std::clamp(position, min_, max_);
    if (clamped == position_)
        return;
    // Stored before the write, because WritePosition takes its text from position_ and the
    // associate's change handler may ask for Position() meanwhile.
    position_ = clamped;
    WritePosition();
}

void TUpDown::Step(int steps)
{
    SyncFromText();
    const long long next = static_cast<long long>(position_) + static_cast<long long>(steps) * kIncrement;
    SetPosition(static_cast<int>(std::clamp<long long>(next, min_, max_)));
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt sets KeypadModifier for arrows on the keypad, and on macOS for the ordinary arrow
        // keys too. With Shift, Ctrl or Alt held, the key is left to the field.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up) {
                Step(1);
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                Step(-1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent*)
{
    // The lower button takes the odd pixel: a height of 21 gives 10 and 11.
    const int upper = height() / 2;
    up_->setGeometry(0, 0, width(), upper);
    down_->setGeometry(0, upper, width(), height() - upper);
}

// The associate's text wins when it is a valid position: this is how typing
// a number into the field moves the control.
void TUpDown::SyncFromText() const
{
    if (associate_ == nullptr)
        return;
    int typed = 0;
    if (ParseWholeNumber(associate_->text(), typed) && typed >= min_ && typed <= max_)
        position_ = typed;
}

void TUpDown::WritePosition()
{
    if (associate_ != nullptr)
        associate_->SetText(QString::number(position_));
}

} // namespace rz
