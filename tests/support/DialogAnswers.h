// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the dialogs the program runs through vyn::rtl::execDialog(), in order and without an
// event loop or a timer: each step gets the shown dialog, fills it in and answers it (accept(),
// reject(), done()). A dialog with no step left, or one its step leaves open, is rejected and
// counted, so a failing step ends the dialog instead of leaving the test waiting:
//
//     DialogAnswers answers;
//     answers.then([](QWidget *window) { ...; static_cast<QDialog *>(window)->accept(); });
//     designer.command("actOpcjeStrony")->trigger();
//     EXPECT_EQ(answers.pending(), 0);

#include "DialogExec.h"

#include <deque>
#include <functional>

class QDialog;
class QWidget;

class DialogAnswers
{
public:
    using Step = std::function<void(QWidget *window)>;

    DialogAnswers();
    ~DialogAnswers();
    DialogAnswers(const DialogAnswers &) = delete;
    DialogAnswers &operator=(const DialogAnswers &) = delete;

    DialogAnswers &then(Step step);
    // Steps not yet used.
    int pending() const { return int(m_steps.size()); }
    // Dialogs that came with no step, or that their step left open.
    int unanswered() const { return m_unanswered; }

private:
    int run(QDialog &dialog);

    std::deque<Step> m_steps;
    int m_unanswered = 0;
    vyn::rtl::DialogExecFunction m_previous;
};
