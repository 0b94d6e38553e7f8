// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the title, and the error report that every event
// handler's failure ends in, with the placement of its box.
#pragma once

#include "errors/errors.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

#include <exception>
#include <functional>
#include <new>
#include <utility>

namespace rz {

class TApplication : public QObject {
    Q_OBJECT
public:
    // The one application object; make it after the QApplication.
    explicit TApplication(QObject* parent = nullptr);
    ~TApplication() override;

    // The object made above; rz::EInternalError when there is none.
    static TApplication& Instance();

    // The application title: the caption of every error report. Also given to
    // Qt as the application display name.
    QString Title() const { return title_; }
    void SetTitle(const QString& title);

    // Runs `handler`. An error it raises ends it there and goes to the error
    // report; nothing escapes into the caller (Qt's event dispatch).
    template <class F>
    void Guard(F&& handler) noexcept
    {
        try {
            std::forward<F>(handler)();
        } catch (...) {
            ShowException(CurrentExceptionMessage());
        }
    }

    // The text the report shows for the exception being handled (call it
    // only inside a catch block): Message() of the program's own errors,
    // "Zu wenig Arbeitsspeicher" when memory ran out, what() of other
    // standard exceptions, "Unbekannter Fehler" for anything else.
    static QString CurrentExceptionMessage() noexcept;

    // Reports `message` with the full stop appended by ErrorReportText. Never
    // throws. While a report is open, a new one waits until it has closed (a
    // text already waiting is not queued again): reports never stack.
    void ShowException(const QString& message) noexcept;

    // Shows one report: (caption, text). The standard report is a critical
    // message box with an OK button, modal for the whole program, whose own
    // loop keeps delivering paints and timer ticks. Tests put a recorder here.
    using ErrorReport = std::function<void(const QString& caption, const QString& text)>;
    // Returns the report that was set before; an empty one restores the
    // standard message box.
    ErrorReport SetErrorReport(ErrorReport report);

    // Ends the program: the message loop returns as soon as the event being
    // handled is done, and from then on, while this application object
    // lives, no timer tick is delivered, even one that fell due together
    // with the event that ended the program. The end belongs to the
    // application object: a new one (the next test) starts unended.
    static void Terminate();
    static bool Terminated();

    // True while a report is being shown (its box is open).
    bool ErrorReportOpen() const { return reportDepth_ > 0; }

    // Where the standard report's box goes: called once its size is final
    // and its native window exists, before it is mapped. Without one (at
    // first), Qt places it.
    using DialogPlacement = std::function<void(QWidget& dialog)>;
    void SetDialogPlacement(DialogPlacement placement) { placement_ = std::move(placement); }

Q_SIGNALS:
    // After a report has been closed.
    void ErrorReportClosed();

private:
    void ShowNow(const QString& text);

    QString title_;
    ErrorReport report_;
    DialogPlacement placement_;
    QStringList pending_;
    int reportDepth_ = 0;
    bool terminated_ = false;
};

// The text a report shows for `message`: a full stop is appended when the
// text is not empty and its last character's code is above that of the full
// stop (0x2E).
//     "x ist kein Wert" -> "x ist kein Wert.";  "Ende." / "nicht!" / "'x'" unchanged
QString ErrorReportText(const QString& message);

// The standard report on its own: the message box described above, placed
// by `placement` where one is given.
void ShowErrorMessageBox(const QString& caption, const QString& text,
                         const TApplication::DialogPlacement& placement = {});

} // namespace rz
