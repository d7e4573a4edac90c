// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageRecorder.h"

#include <gtest/gtest.h>

using vyn::rtl::MessageAnswer;
using vyn::rtl::MessageButtons;
using vyn::rtl::MessageKind;
using vyn::rtl::MessageRequest;

namespace {

std::string described(const MessageRequest &request)
{
    return "title \"" + request.caption.toStdString() + "\", text \"" + request.text.toStdString() + '"';
}

bool asks(const MessageRequest &request)
{
    return request.buttons != MessageButtons::Ok;
}

// The answer that changes nothing: the box's own safe answer, else cancel, no or OK.
MessageAnswer cautiousAnswer(const MessageRequest &request)
{
    if (request.defaultAnswer != MessageAnswer::None)
        return request.defaultAnswer;
    switch (request.buttons) {
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::Ok: break;
    }
    return MessageAnswer::Ok;
}

MessageAnswer defaultAnswer(const MessageRequest &request)
{
    if (request.defaultAnswer != MessageAnswer::None)
        return request.defaultAnswer;
    return asks(request) && request.buttons != MessageButtons::OkCancel ? MessageAnswer::Yes : MessageAnswer::Ok;
}

}   // namespace

MessageRecorder::MessageRecorder(Mode mode) : m_mode(mode)
{
    m_previous = vyn::rtl::setMessageBoxFunction([this](const MessageRequest &request) { return onMessage(request); });
}

MessageRecorder::~MessageRecorder()
{
    vyn::rtl::setMessageBoxFunction(std::move(m_previous));
    if (m_mode == Expecting)
        verify();
}

MessageRecorder &MessageRecorder::expect(const QString &part, MessageAnswer answer)
{
    m_expected.push_back({part, std::nullopt, answer});
    return *this;
}

MessageRecorder &MessageRecorder::allow(const QString &part, MessageAnswer answer)
{
    m_allowed.push_back({part, std::nullopt, answer});
    return *this;
}

MessageRecorder &MessageRecorder::expect(MessageKind kind, MessageAnswer answer)
{
    m_expected.push_back({QString(), kind, answer});
    return *this;
}

const QList<MessageRequest> &MessageRecorder::messages() const
{
    readBack();
    return m_messages;
}

QStringList MessageRecorder::texts() const
{
    QStringList result;
    for (const MessageRequest &m : messages())
        result << m.text;
    return result;
}

int MessageRecorder::count() const
{
    return int(messages().size());
}

QString MessageRecorder::lastText() const
{
    return messages().isEmpty() ? QString() : m_messages.back().text;
}

void MessageRecorder::clear()
{
    if (m_mode == Expecting)
        verify();
    m_messages.clear();
    m_named.clear();
    m_read = 0;
    m_expected.clear();
}

void MessageRecorder::verify()
{
    for (int i = m_read; i < m_messages.size(); ++i)
        if (!m_named[i])
            ADD_FAILURE() << "A message box the test neither named nor checked: " << described(m_messages[i]);
    for (const Expected &e : m_expected)
        ADD_FAILURE() << "A named message box that was not shown: text with \"" << e.part.toStdString() << '"';
    m_read = int(m_messages.size());
    m_expected.clear();
}

bool MessageRecorder::matches(const Expected &expected, const MessageRequest &request) const
{
    return (!expected.kind || *expected.kind == request.kind) && request.text.contains(expected.part);
}

MessageAnswer MessageRecorder::onMessage(const MessageRequest &request)
{
    m_messages.push_back(request);
    if (!m_expected.empty() && matches(m_expected.front(), request)) {
        m_named.push_back(true);
        const MessageAnswer a = m_expected.front().answer;
        m_expected.pop_front();
        return a;
    }
    for (const Expected &a : m_allowed)
        if (matches(a, request)) {
            m_named.push_back(true);
            return a.answer;
        }
    m_named.push_back(false);
    if (m_mode == AnswersEverything)
        return defaultAnswer(request);
    // A question nobody named fails at once: answering it for the test would choose its path.
    if (asks(request)) {
        m_named.back() = true;
        ADD_FAILURE() << "A question the test did not name: " << described(request);
        return cautiousAnswer(request);
    }
    return MessageAnswer::Ok;
}
