// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records every message shown through the replaceable message-box function and
// answers from a script, so that tests see what the user would see.

#include "MessageBox.h"

#include <QList>
#include <deque>

class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    // Answers given to the next messages, in order; afterwards each gets its default answer
    // (or Ok / Yes when it has none).
    void answer(vyn::rtl::MessageAnswer answer) { m_script.push_back(answer); }

    const QList<vyn::rtl::MessageRequest> &messages() const { return m_messages; }
    QStringList texts() const;
    int count() const { return int(m_messages.size()); }
    QString lastText() const { return m_messages.isEmpty() ? QString() : m_messages.back().text; }
    void clear()
    {
        m_messages.clear();
        m_script.clear();
    }

private:
    vyn::rtl::MessageAnswer onMessage(const vyn::rtl::MessageRequest &request);

    QList<vyn::rtl::MessageRequest> m_messages;
    std::deque<vyn::rtl::MessageAnswer> m_script;
    vyn::rtl::MessageBoxFunction m_previous;
};
