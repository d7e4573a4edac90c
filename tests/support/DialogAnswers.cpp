// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogAnswers.h"

#include <QDialog>
#include <utility>

// Takes over the program's dialog function while the object lives and hands the former one back at
// the end. In between, run() shows each dialog, lets the next queued step answer it and returns
// the result.
DialogAnswers::DialogAnswers()
    : m_previous(vyn::rtl::setDialogExecFunction([this](QDialog &dialog) { return run(dialog); }))
{}

DialogAnswers::~DialogAnswers()
{
    vyn::rtl::setDialogExecFunction(std::move(m_previous));
}

DialogAnswers &DialogAnswers::then(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

int DialogAnswers::run(QDialog &dialog)
{
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (!m_steps.empty()) {
        // Taken off the queue before it runs, so a dialog opened from within the step gets the
        // following one.
        const Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step(&dialog);
    }
    if (dialog.isVisible()) {
        ++m_unanswered;
        dialog.reject();
    }
    return dialog.result();
}
