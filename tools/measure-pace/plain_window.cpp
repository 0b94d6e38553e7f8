// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window built from plain Qt widgets, the yardstick the
// measuring tools hold the program against: the same 31 controls in the same
// places and fonts (three panels, 17 labels, three line edits, two buttons, a
// group of seven radio buttons, a check box, a hidden list of 169 lines, the
// arrows of the scale and the 791 x 612 drawing area), and nothing of the
// program's own code.
//   plain_window          shows the window; the drawing area paints itself
//                         white and keeps no image
//   plain_window tick     and every 25 ms does the visible work of one
//                         animation step, the floor of a tick: the texts of
//                         one line edit and seven labels set, a fresh white
//                         791 x 612 image made and painted onto the area at
//                         once
//   plain_window lean     the same tick in a 984 x 684 window that holds only
//                         what the tick changes (the line edit, the seven
//                         value labels and the area): the lean floor
// Like the program, it writes "first figure on screen at <ns>" (system clock)
// to its "rz.startup" log category once the area's first paint has reached
// the screen; tools/measure-startup and tools/measure-cost run it.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <chrono>

namespace {

Q_LOGGING_CATEGORY(lcStartup, "rz.startup", QtWarningMsg)

class Area final : public QWidget {
public:
    explicit Area(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    // A fresh white image as large as the area, shown at once.
    void ShowFresh()
    {
        image_ = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
        image_.setDevicePixelRatio(devicePixelRatioF());
        image_.fill(Qt::white);
        repaint();
    }

    bool painted = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        if (image_.isNull()) {
            p.fillRect(event->rect(), Qt::white);
        } else {
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPoint(0, 0), image_);
        }
        painted = true;
    }

private:
    QImage image_;
};

QFont PixelFont(const char* family, int pixels, bool bold = false, bool italic = false)
{
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

template <class W>
W* Place(QWidget* parent, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool lean = argc > 1 && QByteArray(argv[1]) == "lean";
    const bool tick = lean || (argc > 1 && QByteArray(argv[1]) == "tick");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Rechtwinkliges Zuvazaz"));
    window.setFixedSize(984, 684);
    window.setFont(PixelFont("MS Sans Serif", 11));

    QLineEdit* legA = nullptr;
    QLabel* values[7];
    Area* area = nullptr;
    if (lean) {
        auto* panel = Place<QWidget>(&window, 0, 36, 193, 612);
        panel->setFont(PixelFont("Verdana", 12));
        area = Place<Area>(&window, 193, 36, 791, 612);
        legA = Place<QLineEdit>(panel, 88, 16, 81, 22);
        legA->setText(QStringLiteral("3"));
        for (int i = 0; i < 7; ++i) {
            values[i] = Place<QLabel>(panel, 128, 112 + 24 * i, 60, 14);
            values[i]->setText(QStringLiteral("..."));
        }
    } else {
        auto* top = Place<QLabel>(&window, 0, 0, 984, 36);
        top->setText(QStringLiteral("Rechtwinkliges Zuvazaz"));
        top->setFont(PixelFont("Verdana", 19, true, true));
        top->setAlignment(Qt::AlignCenter);
        auto* bottom = Place<QLabel>(&window, 0, 648, 984, 36);
        bottom->setText(QStringLiteral("a² + b² = c²"));
        bottom->setFont(PixelFont("Verdana", 11));
        bottom->setAlignment(Qt::AlignCenter);
        auto* panel = Place<QWidget>(&window, 0, 36, 193, 612);
        panel->setFont(PixelFont("Verdana", 12));
        area = Place<Area>(&window, 193, 36, 791, 612);

        const char* captions[] = {"Seite a", "Seite b", "Hypotenuse", "Flächeninhalt", "Alpha",
                                  "Beta", "Höhe auf c", "Abschnitt p", "Abschnitt q"};
        for (int i = 0; i < 9; ++i)
            Place<QLabel>(panel, 16, i < 2 ? 20 + 24 * i : 112 + 24 * (i - 2), 90, 14)
                ->setText(QString::fromUtf8(captions[i]));
        for (int i = 0; i < 7; ++i) {
            values[i] = Place<QLabel>(panel, 128, 112 + 24 * i, 60, 14);
            values[i]->setText(QStringLiteral("..."));
        }
        Place<QLabel>(panel, 16, 288, 74, 14)->setText(QString::fromUtf8("Maßstab 1: "));
        legA = Place<QLineEdit>(panel, 88, 16, 81, 22);
        legA->setText(QStringLiteral("3"));
        Place<QLineEdit>(panel, 88, 40, 81, 22)->setText(QStringLiteral("4"));
        Place<QPushButton>(panel, 16, 72, 153, 25)->setText(QStringLiteral("Berechnung"));
        auto* languages = Place<QGroupBox>(panel, 16, 392, 153, 146);
        languages->setTitle(QStringLiteral("Sprache"));
        auto* column = new QVBoxLayout(languages);
        for (const char* name : {"Deutsch", "Français", "English", "Latina", "Russkij", "Nederlands", "Español"})
            column->addWidget(new QRadioButton(QString::fromUtf8(name), languages));
        static_cast<QRadioButton*>(column->itemAt(0)->widget())->setChecked(true);
        Place<QPushButton>(panel, 16, 320, 153, 25)->setText(QStringLiteral("Animation"));
        Place<QCheckBox>(panel, 24, 360, 153, 17)->setText(QStringLiteral("Kathetensatz"));
        auto* list = Place<QListWidget>(panel, 16, 592, 121, 97);
        for (int i = 0; i < 169; ++i)
            list->addItem(QStringLiteral("Zeile %1").arg(i));
        list->setVisible(false);
        Place<QLineEdit>(panel, 96, 284, 49, 22)->setText(QStringLiteral("40"));
        auto* up = Place<QToolButton>(panel, 145, 284, 16, 11);
        up->setArrowType(Qt::UpArrow);
        auto* down = Place<QToolButton>(panel, 145, 295, 16, 11);
        down->setArrowType(Qt::DownArrow);
    }

    window.show();

    // The first paint of the area is on the screen once the event that
    // painted it has ended and the backing store is flushed.
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!area->painted)
            return;
        watch.stop();
        QTimer::singleShot(0, [] {
            const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            qCInfo(lcStartup).noquote() << "first figure on screen at" << QString::number(qint64(now.count()));
        });
    });
    watch.start();

    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(25);
    double a = 3;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        a = a >= 6 ? 0.5 : a + 0.05;
        legA->setText(QString::number(a, 'g', 15));
        for (int i = 0; i < 7; ++i)
            values[i]->setText(QString::number(a * (i + 1), 'g', 4));
        area->ShowFresh();
    });
    if (tick)
        ticks.start();
    return QApplication::exec();
}
