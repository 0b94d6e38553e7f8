// SPDX-License-Identifier: GPL-3.0-or-later
// The window of window_fixture.h with its figure menu, a scratch directory,
// and helpers to set the legs, the scale and the view.
#pragma once

#include "window_fixture.h"

#include "output/figure_export.h"
#include "app/figure_menu.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace rz::test {

struct FigureCase {
    const char* name;
    const char* legA;
    const char* legB;
    int scale;
    bool legTheorem;
};

class ExportTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        menu_ = &InstallFigureMenu(*form_);
    }

    void SetFigure(const FigureCase& c)
    {
        form_->Edit1->SetText(QString::fromUtf8(c.legA));
        form_->Edit2->SetText(QString::fromUtf8(c.legB));
        if (form_->CheckBox1->Checked() != c.legTheorem)
            form_->CheckBox1->SetChecked(c.legTheorem);
        form_->UpDown1->SetPosition(c.scale);
        Repaint();
    }

    // What the drawing area shows, W x H, as RGB32.
    QImage AreaImage() const
    {
        const TPaintBox& area = *form_->PaintBox1;
        const qreal ratio = area.Surface().devicePixelRatio();
        return area.Surface()
            .copy(0, 0, qRound(area.width() * ratio), qRound(area.height() * ratio))
            .convertToFormat(QImage::Format_RGB32);
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    FigureMenu* menu_ = nullptr;
};

struct Outcome {
    int exitCode = -1;
    QString out, err;
};

// `program` run as a user runs it, without a display, in the message locale
// `lang`, in `workDir` (this process's folder when empty).
inline Outcome RunCommand(const QString& program, const QStringList& arguments,
                          const QString& lang = QStringLiteral("C.UTF-8"), const QString& workDir = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
    p.setProcessEnvironment(env);
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(program, arguments);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The real program, as RunCommand runs a program.
inline Outcome RunProgram(const QStringList& arguments, const QString& lang, const QString& workDir)
{
    return RunCommand(QStringLiteral(RZ_PROGRAM), arguments, lang, workDir);
}

// The pixels of two images differ nowhere (sizes first).
inline ::testing::AssertionResult SamePixels(const QImage& expected, const QImage& actual)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height()
                                             << " instead of " << expected.width() << "x" << expected.height();
    const QImage a = expected.convertToFormat(QImage::Format_RGB32);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0)
                first = {x, y};
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << first.x() << ", "
                                         << first.y() << "): " << std::hex << a.pixel(first) << " expected, "
                                         << b.pixel(first) << " found";
}

} // namespace rz::test
