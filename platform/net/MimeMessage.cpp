// SPDX-License-Identifier: GPL-3.0-or-later
#include "MimeMessage.h"

#include <QUuid>

namespace vyn::net {

namespace {

// Builds the text of one mail as a byte array, with header lines first, then the body, then the
// attachments. mimeText drives it: names and the subject go through the header helpers, which turn
// control characters into spaces before they choose between ASCII and encoded words. Body and
// attachments take separate encoders, both wrapping at this width. The helpers keep no state, so
// their contract lies in who writes the line ends: quotedPrintable leaves the closing CRLF to its
// caller, while base64Lines writes its own.
constexpr qsizetype kLineLength = 76;

QString withoutControls(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return out;
}

// Control characters fail this test as well, so callers run withoutControls first; otherwise a tab
// alone would push an English subject into encoded words.
bool plainAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// Encoded words of at most 42 bytes of UTF-8 each (68 characters written, so that a line with a
// header's name stays within 78), split between characters, joined by folding white space.
QByteArray encodedWords(const QString &text)
{
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one unit, because each half converted alone would become a
        // replacement character. One character gives at most 4 bytes, so the chunk is never empty
        // when the limit below is reached. With two-byte letters, 21 fill a word (42 bytes) and
        // the 22nd starts the next.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(i, n).toUtf8();
        i += n - 1;
        if (chunk.size() + bytes.size() > 42) {
            words << chunk;
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words << chunk;
    QList<QByteArray> encoded;
    for (const QByteArray &w : words)
        encoded << "=?UTF-8?B?" + w.toBase64() + "?=";
    // Decoders drop white space between neighbouring encoded words, so this fold adds no space to
    // the text.
    return encoded.join("\r\n ");
}

constexpr qsizetype kHeaderLine = 78;

// Plain ASCII folded before spaces so that no line passes 78 characters, the first one `taken`
// characters shorter (the header's name); empty when a word is too long for a line.
QByteArray foldedAscii(const QString &text, qsizetype taken)
{
    QByteArray out;
    qsizetype width = taken;
    const QStringList words = text.split(u' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        // From the second word on a piece starts with its space, which becomes the fold's.
        const QByteArray piece = (i == 0 ? QByteArray() : QByteArray(" ")) + words.at(i).toLatin1();
        // With taken = 9 and words of 40 and 30 characters, the width is 49 after the first and
        // would be 80 with the second, so the second goes to a new line and the width restarts at
        // 31, its space included.
        if (i > 0 && width + piece.size() > kHeaderLine) {
            out += "\r\n";
            width = 0;
        }
        // Reached with a first word that does not fit after the header's name, or a later one that
        // fills more than a whole line even after the fold.
        if (width + piece.size() > kHeaderLine)
            return {};
        out += piece;
        width += piece.size();
    }
    return out;
}

// A header text folded: ASCII at its spaces when every word fits a line, else encoded words.
QByteArray headerText(const QString &text, qsizetype taken)
{
    const QString clean = withoutControls(text);
    if (!plainAscii(clean))
        return encodedWords(clean);
    if (taken + clean.size() <= kHeaderLine)
        return clean.toLatin1();
    const QByteArray folded = foldedAscii(clean, taken);
    // The text is longer than a line here, thus not empty, so an empty result can only mean that
    // folding failed.
    return folded.isEmpty() ? encodedWords(clean) : folded;
}

QByteArray address(const MailAddress &a)
{
    const QString name = withoutControls(a.name).trimmed();
    const QByteArray mailbox = '<' + a.address.toUtf8() + '>';
    if (name.isEmpty())
        return mailbox;
    // Half a line is 39 characters, counted before escaping.
    if (plainAscii(name) && name.size() <= kHeaderLine / 2) {
        QByteArray quoted = name.toUtf8();
        // Backslashes are doubled first. In the other order the backslash put before a quote would
        // itself be doubled and the quote would end the string early.
        quoted.replace('\\', "\\\\").replace('"', "\\\"");
        return '"' + quoted + "\" " + mailbox;
    }
    return encodedWords(name) + ' ' + mailbox;
}

QByteArray quotedPrintable(const QString &text)
{
    QByteArray out;
    // CRLF is replaced before a lone CR, or each CRLF would count as two line ends.
    const QList<QByteArray> lines = text.toUtf8().replace("\r\n", "\n").replace('\r', '\n').split('\n');
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QByteArray &line = lines.at(l);
        qsizetype width = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line.at(i));
            const bool last = i + 1 == line.size();
            // A space or tab at the end of a line is written as =20 or =09, since mail servers may
            // strip trailing white space.
            const bool plain = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last);
            const QByteArray piece =
                plain ? QByteArray(1, char(c)) : '=' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
            // One column stays free for the "=" of a soft line break, so a line holds 75
            // characters plus that sign. A piece is added whole, which keeps an escape such as =C4
            // from being split.
            if (width + piece.size() > kLineLength - 1) {
                out += "=\r\n";
                width = 0;
            }
            out += piece;
            width += piece.size();
        }
        if (l + 1 < lines.size())
            out += "\r\n";
    }
    return out;
}

QByteArray base64Lines(const QByteArray &bytes)
{
    const QByteArray all = bytes.toBase64();
    QByteArray out;
    // 58 bytes encode to 80 characters, giving lines of 76 and 4. The last line ends with CRLF
    // too, so the boundary that follows starts a line of its own; empty input writes nothing.
    for (qsizetype i = 0; i < all.size(); i += kLineLength)
        out += all.mid(i, kLineLength) + "\r\n";
    return out;
}

// The file name parameters: plain quoted when ASCII, else RFC 2231's UTF-8 percent form.
QByteArray nameParameter(const char *parameter, const QString &name)
{
    const QString clean = withoutControls(name);
    // A quote or backslash also selects the percent form, so nothing needs escaping inside the
    // quotes. "ż.pdf" becomes filename*=UTF-8''%C5%BC.pdf.
    if (plainAscii(clean) && !clean.contains(u'"') && !clean.contains(u'\\'))
        return QByteArray(parameter) + "=\"" + clean.toUtf8() + '"';
    return QByteArray(parameter) + "*=UTF-8''" + clean.toUtf8().toPercentEncoding();
}

// Day and month names come from fixed English tables, because the format does not follow the
// user's locale. The date must be valid: Qt returns 0 as the day and month of an invalid one, and
// the table index would be -1.
QByteArray rfc2822Date(const QDateTime &date)
{
    static const char *const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // In minutes. The sign is written apart from the digits, so -210 gives -0330.
    const int offset = date.offsetFromUtc() / 60;
    const QDate d = date.date();
    return QByteArray(days[d.dayOfWeek() - 1]) + ", " + QByteArray::number(d.day()) + ' ' + months[d.month() - 1] + ' '
        + QByteArray::number(d.year()) + ' ' + date.time().toString(QStringLiteral("HH:mm:ss")).toLatin1() + ' '
        + (offset < 0 ? '-' : '+') + QByteArray::number(qAbs(offset) / 60).rightJustified(2, '0')
        + QByteArray::number(qAbs(offset) % 60).rightJustified(2, '0');
}

QByteArray textPart()
{
    return "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n";
}

}   // namespace

QByteArray mimeHeaderText(const QString &text, qsizetype taken)
{
    return headerText(text, taken);
}

QByteArray mimeText(const MailMessage &message, const QDateTime &date)
{
    const QString domain = message.from.address.section(u'@', 1);
    QList<QByteArray> to;
    for (const MailAddress &a : message.to)
        to << address(a);
    QByteArray out = "Date: " + rfc2822Date(date) + "\r\n";
    out += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + domain.toUtf8() + ">\r\n";
    out += "From: " + address(message.from) + "\r\n";
    // Each further recipient stands on a folded line of its own.
    out += "To: " + to.join(",\r\n ") + "\r\n";
    // 9 is the length of "Subject: ", which shortens the first line.
    out += "Subject: " + mimeHeaderText(message.subject, 9) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    // Without attachments the part headers join the message's own headers, and the empty line
    // after them opens the body.
    if (message.attachments.isEmpty())
        return out + textPart() + "\r\n" + quotedPrintable(message.body) + "\r\n";
    // "=_" cannot occur in either encoding used below: quoted-printable follows "=" with hex
    // digits or a line break, and base64 has no underscore. So no content can look like a
    // boundary.
    const QByteArray boundary = "=_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n" + textPart() + "\r\n" + quotedPrintable(message.body) + "\r\n";
    for (const MailAttachment &a : message.attachments) {
        out += "--" + boundary + "\r\n";
        out += "Content-Type: application/octet-stream;\r\n " + nameParameter("name", a.name) + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment;\r\n " + nameParameter("filename", a.name) + "\r\n\r\n";
        out += base64Lines(a.bytes);
    }
    return out + "--" + boundary + "--\r\n";
}

}   // namespace vyn::net
