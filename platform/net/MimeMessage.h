// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vynnet_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vyn::net {

struct MailAddress
{
    QString name;   // display name; may be empty
    QString address;
};

struct MailAttachment
{
    QString name;
    QByteArray bytes;
};

struct MailMessage
{
    MailAddress from;
    QList<MailAddress> to;
    QString subject;
    QString body;   // plain text
    QList<MailAttachment> attachments;
};

// A header text as it may stand in a header after `taken` characters of its name: ASCII as it is,
// folded at its spaces when longer than a line, anything else (or a word too long for a line) as
// RFC 2047 encoded words, so that no line passes 78 characters; control characters (line breaks
// among them) become spaces, so no text opens a header.
VYNNET_EXPORT QByteArray mimeHeaderText(const QString &text, qsizetype taken = 0);

// The message as MIME text with CRLF line ends: Date, Message-ID (at the sender's domain), From, To,
// Subject, a text/plain UTF-8 body in quoted-printable, and with attachments multipart/mixed with
// each attachment in base64, its name by RFC 2231 when not plain ASCII.
VYNNET_EXPORT QByteArray mimeText(const MailMessage &message, const QDateTime &date);

}   // namespace vyn::net
