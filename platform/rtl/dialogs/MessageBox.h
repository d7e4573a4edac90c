// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one replaceable message-box function. Every message the program shows to the
// user goes through messageBox(), so that tests can answer without a screen.

#include "vynrtl_export.h"

#include <QString>
#include <functional>

namespace vyn::rtl {

enum class MessageKind {
    Plain,   // the platform's simple modal message box
    Error,   // the program's own message window, kinds of its own
    Information,
    Question,
    Warning,
};

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class MessageAnswer { None, Ok, Cancel, Yes, No };

struct MessageRequest
{
    QString caption;
    QString text;
    MessageKind kind = MessageKind::Plain;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = MessageAnswer::None;
    int autoCloseSeconds = 0;   // 0: no countdown
};

using MessageBoxFunction = std::function<MessageAnswer(const MessageRequest &)>;

// Shows the message through the current function and returns the user's answer.
VYNRTL_EXPORT MessageAnswer messageBox(const MessageRequest &request);

// Shorthand: a plain modal box with an OK button.
VYNRTL_EXPORT void showMessage(const QString &text, const QString &caption = QString());

// Replaces the function; returns the previous one. An empty function restores the default.
VYNRTL_EXPORT MessageBoxFunction setMessageBoxFunction(MessageBoxFunction function);

// The default: a QMessageBox (or, without a GUI application, a line on stderr and the default answer).
VYNRTL_EXPORT MessageAnswer defaultMessageBox(const MessageRequest &request);

}   // namespace vyn::rtl
