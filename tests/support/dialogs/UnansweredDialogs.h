// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a test program does with a message box, file or folder dialog or a modal dialog of its own
// that no test answers: the running test fails at once, naming the window's title and text, and the
// window is cancelled instead of waiting for a user who is not there. A test expecting a window
// answers it (MessageRecorder, DialogAnswers, ModalDriver or a function of its own) and puts this
// default back when done by restoring the function it replaced. A modal window that runs its own
// loop past those functions (the message window, Qt's dialogs, an exec() of the program's) fails
// the test the same way unless the test answers such windows itself (WindowsAnsweredByTheTest).

#include "DialogExec.h"

#include <QDialog>
#include <functional>

namespace vyn::test {

// Installed by the test main before any test runs.
void installUnansweredDialogFailures();

// While one lives, a modal window running its own loop is the test's to answer (from a timer, its
// own driver or the window's countdown); otherwise such a window fails the test and is closed.
class WindowsAnsweredByTheTest
{
public:
    WindowsAnsweredByTheTest();
    ~WindowsAnsweredByTheTest();
    WindowsAnsweredByTheTest(const WindowsAnsweredByTheTest &) = delete;
    WindowsAnsweredByTheTest &operator=(const WindowsAnsweredByTheTest &) = delete;
};

// While it lives, the program's own dialogs run their own modal loop (QDialog::exec), where the
// test answers them: from a timer it started, or as a driver of the whole program does. Given
// `which`, only those dialogs do; the others go to the function it replaced.
class DialogsRunTheirOwnLoop
{
public:
    using Which = std::function<bool(const QDialog &)>;

    explicit DialogsRunTheirOwnLoop(Which which = {})
        : m_previous(rtl::setDialogExecFunction([this, which = std::move(which)](QDialog &dialog) {
              if (!which || which(dialog) || !m_previous)
                  return dialog.exec();
              return m_previous(dialog);
          }))
    {}
    ~DialogsRunTheirOwnLoop() { rtl::setDialogExecFunction(std::move(m_previous)); }
    DialogsRunTheirOwnLoop(const DialogsRunTheirOwnLoop &) = delete;
    DialogsRunTheirOwnLoop &operator=(const DialogsRunTheirOwnLoop &) = delete;

private:
    const WindowsAnsweredByTheTest m_answered;
    rtl::DialogExecFunction m_previous;
};

}   // namespace vyn::test
