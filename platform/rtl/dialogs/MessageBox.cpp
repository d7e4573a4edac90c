// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace vyn::rtl {

namespace {

// Shows messages through one replaceable function, or in a QMessageBox while none is set. The
// default turns the request's kind, buttons and default answer into Qt's values, runs the box
// modally and turns the pressed button back into a MessageAnswer, so callers handle no Qt button
// codes.
MessageBoxFunction &current()
{
    static MessageBoxFunction function;
    return function;
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Question: return QMessageBox::Question;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Plain: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enum; the box then still has a button to close it.
    return QMessageBox::Ok;
}

// The reverse of answerOf for the four real answers; None becomes NoButton.
QMessageBox::StandardButton buttonOf(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok: return QMessageBox::Ok;
    case MessageAnswer::Cancel: return QMessageBox::Cancel;
    case MessageAnswer::Yes: return QMessageBox::Yes;
    case MessageAnswer::No: return QMessageBox::No;
    case MessageAnswer::None: break;
    }
    return QMessageBox::NoButton;
}

// Takes the int that exec() returns; a code other than these four becomes None. Escape in a box
// with a Cancel button comes back as Cancel.
MessageAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return MessageAnswer::None;
    }
}

}   // namespace

MessageAnswer defaultMessageBox(const MessageRequest &request)
{
    // Widgets cannot exist without a QApplication, so the question counts as answered with the
    // request's default, which is None unless the caller set one.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(request.caption), qUtf8Printable(request.text));
        return request.defaultAnswer;
    }
    QMessageBox box(iconOf(request.kind), request.caption, request.text, buttonsOf(request.buttons));
    // With None, Qt picks the default button itself. An answer whose button is not in the box,
    // such as Yes with OkCancel, has no effect.
    if (request.defaultAnswer != MessageAnswer::None)
        box.setDefaultButton(buttonOf(request.defaultAnswer));
    return answerOf(box.exec());
}

MessageAnswer messageBox(const MessageRequest &request)
{
    const MessageBoxFunction &function = current();
    return function ? function(request) : defaultMessageBox(request);
}

void showMessage(const QString &text, const QString &caption)
{
    MessageRequest request;
    request.caption = caption.isEmpty() ? QCoreApplication::applicationName() : caption;
    request.text = text;
    // The answer is dropped, since the request keeps its initial single OK button.
    messageBox(request);
}

MessageBoxFunction setMessageBoxFunction(MessageBoxFunction function)
{
    MessageBoxFunction previous = std::move(current());
    current() = std::move(function);
    return previous;
}

}   // namespace vyn::rtl
