// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnansweredDialogs.h"

#include "DialogExec.h"
#include "FileDialog.h"
#include "FolderChooser.h"
#include "MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <gtest/gtest.h>

namespace vyn::test {

namespace {

std::string quoted(const QString &text)
{
    return '"' + text.toStdString() + '"';
}

// The answer that changes nothing: cancel where offered, otherwise no, otherwise OK.
rtl::MessageAnswer cautiousAnswer(rtl::MessageButtons buttons)
{
    switch (buttons) {
    case rtl::MessageButtons::OkCancel:
    case rtl::MessageButtons::YesNoCancel: return rtl::MessageAnswer::Cancel;
    case rtl::MessageButtons::YesNo: return rtl::MessageAnswer::No;
    case rtl::MessageButtons::Ok: break;
    }
    return rtl::MessageAnswer::Ok;
}

const char *const kHow = " (answer it in the test: MessageRecorder, DialogAnswers, ModalDriver or a replaced function)";

// Counts the live WindowsAnsweredByTheTest objects. It is a count and not a flag so that guards
// can nest: DialogsRunTheirOwnLoop holds one of its own, and its end must not cancel another the
// test still keeps.
int &windowsAnsweredByTheTest()
{
    static int count = 0;
    return count;
}

// How many event loops run inside one another on this thread: 0 before any exec(), 1 inside the
// first, 2 inside a modal exec() started from that one.
int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

// What the window says: its visible labels (a message box's and the message window's text).
QString windowText(const QWidget &window)
{
    QStringList texts;
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->isVisible() && !label->text().trimmed().isEmpty())
            texts << label->text().trimmed();
    return texts.join(QStringLiteral(" | "));
}

// A modal window's show is checked once the events after it run: still open in an event loop
// deeper than the one that showed it, it is waiting in its own exec() for a user.
class ModalWindowWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            // exec() shows the window before its own loop starts, so the level taken here is the
            // one outside that loop. Shown by exec() at level 0, the window is checked at level 1
            // and reported; merely shown at level 0 and checked from processEvents(), it is still
            // at 0 and left alone. The QPointer is null by then if the window was destroyed first.
            if (window->isWindow() && window->isModal())
                QMetaObject::invokeMethod(
                    this, [window = QPointer<QWidget>(window), level = loopLevel()] { check(window, level); },
                    Qt::QueuedConnection);
        }
        // The event still goes on to its receiver; the watch only looks.
        return false;
    }

private:
    static void check(QWidget *window, int shownAt)
    {
        if (!window || !window->isVisible() || loopLevel() <= shownAt || windowsAnsweredByTheTest() > 0)
            return;
        ADD_FAILURE() << "A modal window nobody answered: " << window->metaObject()->className() << " "
                      << quoted(window->objectName()) << ", title " << quoted(window->windowTitle()) << ", text "
                      << quoted(windowText(*window)) << kHow;
        // The waiting loop has to end here or the test would hang: done() makes exec() return
        // Rejected, and a window that is no QDialog is closed instead.
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->done(QDialog::Rejected);
        else
            window->close();
    }
};

}   // namespace

WindowsAnsweredByTheTest::WindowsAnsweredByTheTest()
{
    ++windowsAnsweredByTheTest();
}

WindowsAnsweredByTheTest::~WindowsAnsweredByTheTest()
{
    --windowsAnsweredByTheTest();
}

void installUnansweredDialogFailures()
{
    // Static because the watch works only as long as this object lives, which must be past the end
    // of this call. The QApplication has to exist already.
    static ModalWindowWatch watch;
    qApp->installEventFilter(&watch);
    rtl::setMessageBoxFunction([](const rtl::MessageRequest &request) {
        ADD_FAILURE() << "A message box nobody answered: title " << quoted(request.caption) << ", text "
                      << quoted(request.text) << kHow;
        return cautiousAnswer(request.buttons);
    });
    rtl::setFileDialogFunction([](const rtl::FileDialogRequest &request) {
        ADD_FAILURE() << "A file dialog nobody answered: title " << quoted(request.caption) << ", filter "
                      << quoted(request.filter) << kHow;
        return QString();
    });
    rtl::setFolderChooserFunction([](const rtl::FolderRequest &request) {
        ADD_FAILURE() << "A folder dialog nobody answered: title " << quoted(request.caption) << kHow;
        return QString();
    });
    rtl::setDialogExecFunction([](QDialog &dialog) {
        ADD_FAILURE() << "A dialog nobody answered: title " << quoted(dialog.windowTitle()) << ", "
                      << dialog.metaObject()->className() << " " << quoted(dialog.objectName()) << kHow;
        // exec() never runs here, so the result is set by hand: code that reads dialog.result()
        // afterwards sees the same Rejected as the caller gets.
        dialog.setResult(QDialog::Rejected);
        return int(QDialog::Rejected);
    });
}

}   // namespace vyn::test
