// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>


namespace rz {

namespace {

// The application object while it exists (the program's, or a test's).
TApplication* theApplication = nullptr;

} // namespace

TApplication::TApplication(QObject* parent) : QObject(parent)
{
    theApplication = this;
}

TApplication::~TApplication()
{
    if (theApplication == this)
        theApplication = nullptr;
}

void TApplication::Terminate()
{
    if (theApplication != nullptr)
        theApplication->terminated_ = true;
    QCoreApplication::quit();
}

bool TApplication::Terminated()
{
    return theApplication != nullptr && theApplication->terminated_;
}

TApplication& TApplication::Instance()
{
    if (theApplication == nullptr)
        throw EInternalError("no application object");
    return *theApplication;
}

void TApplication::SetTitle(const QString& title)
{
    title_ = title;
    QGuiApplication::setApplicationDisplayName(title);
}

TApplication::ErrorReport TApplication::SetErrorReport(ErrorReport report)
{
    ErrorReport previous = std::move(report_);
    report_ = std::move(report);
    return previous;
}

QString TApplication::CurrentExceptionMessage() noexcept
{
    return QString::fromStdString(CurrentExceptionText());
}

void TApplication::ShowException(const QString& message) noexcept
{
    try {
        const QString text = ErrorReportText(message);
        if (reportDepth_ > 0) {
            // Only paints and timer ticks reach the program while a report is
            // open. Their reports wait for it to close instead of stacking up,
            // and a text already waiting is not queued twice.
            if (!pending_.contains(text))
                pending_.append(text);
            return;
        }
        ShowNow(text);
        while (!pending_.isEmpty())
            ShowNow(pending_.takeFirst());
    } catch (...) {
        // The report itself failed (out of memory): there is nothing left to
        // tell the user with, and nothing may reach Qt's dispatch.
        WriteErrorLine("the error report failed");
    }
}

void TApplication::ShowNow(const QString& text)
{
    struct Open {
        int& depth;
        explicit Open(int& d) : depth(d) { ++depth; }
        ~Open() { --depth; }
    };
    {
        const Open open(reportDepth_);
        if (report_)
            report_(title_, text);
        else
            ShowErrorMessageBox(title_, text, placement_);
    }
    Q_EMIT ErrorReportClosed();
}

QString ErrorReportText(const QString& message)
{
    if (message.isEmpty())
        return message;
    // The code of the last character, a surrogate pair read as one.
    char32_t last = message.back().unicode();
    if (message.size() >= 2 && message.back().isLowSurrogate() &&
        message[message.size() - 2].isHighSurrogate())
        last = QChar::surrogateToUcs4(message[message.size() - 2], message.back());
    return last > U'.' ? message + u'.' : message;
}

namespace {

// The box takes its final size in its show event, before it is mapped:
// that is where it can be placed.
class PlacedMessageBox final : public QMessageBox {
public:
    PlacedMessageBox(const QString& caption, const QString& text,
                     const TApplication::DialogPlacement& placement)
        : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow()),
          placement_(placement)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (placement_ && !placed_) {
            placed_ = true;
            placement_(*this);
        }
    }

private:
    const TApplication::DialogPlacement placement_;
    bool placed_ = false;
};

} // namespace

void ShowErrorMessageBox(const QString& caption, const QString& text,
                         const TApplication::DialogPlacement& placement)
{
    PlacedMessageBox box(caption, text, placement);
    box.setTextFormat(Qt::PlainText);
    // Modal for every window of the program; exec's own loop still delivers
    // paint events and timer ticks.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace rz
