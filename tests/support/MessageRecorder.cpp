// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageRecorder.h"

using vyn::rtl::MessageAnswer;
using vyn::rtl::MessageButtons;
using vyn::rtl::MessageRequest;

MessageRecorder::MessageRecorder()
{
    m_previous = vyn::rtl::setMessageBoxFunction([this](const MessageRequest &request) { return onMessage(request); });
}

MessageRecorder::~MessageRecorder()
{
    vyn::rtl::setMessageBoxFunction(std::move(m_previous));
}

QStringList MessageRecorder::texts() const
{
    QStringList result;
    for (const MessageRequest &m : m_messages)
        result << m.text;
    return result;
}

MessageAnswer MessageRecorder::onMessage(const MessageRequest &request)
{
    m_messages.push_back(request);
    if (!m_script.empty()) {
        const MessageAnswer a = m_script.front();
        m_script.pop_front();
        return a;
    }
    if (request.defaultAnswer != MessageAnswer::None)
        return request.defaultAnswer;
    return request.buttons == MessageButtons::YesNo || request.buttons == MessageButtons::YesNoCancel
        ? MessageAnswer::Yes
        : MessageAnswer::Ok;
}
