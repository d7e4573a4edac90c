// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small MIME reader of the tests: a message's headers (unfolded) and body, its parts, encoded
// words, quoted-printable and the RFC 2231 or quoted parameters of a header.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>

namespace mime_reader {

// Takes a mail message apart so that its pieces can be compared. parse() separates headers from
// the body, and parts() cuts a multipart body at the boundary that parameter() finds and parses
// each piece again. Bodies and header values stay raw until the caller passes them to the matching
// decoder. Encoded words are decoded only in the UTF-8 base64 form; others stay as they are.
inline QString decodeWords(const QByteArray &value)
{
    // White space between two encoded words is dropped.
    static const QRegularExpression gap(QStringLiteral("\\?=\\s+=\\?"));
    QString text = QString::fromUtf8(value).replace(gap, QStringLiteral("?==?"));
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="));
    QString out;
    qsizetype at = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Text between encoded words is copied as it stands; the return adds what follows the last
        // one, which is the whole value when there was none.
        out += text.mid(at, m.capturedStart() - at);
        out += QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1()));
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

struct Part
{
    QList<QPair<QByteArray, QByteArray>> headers;   // name, unfolded raw value
    QByteArray body;

    // Gives the first header of that name; an absent header and an empty one look the same, and
    // count() tells them apart.
    QByteArray header(const char *name) const
    {
        for (const auto &h : headers)
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        return {};
    }
    int count(const char *name) const
    {
        int n = 0;
        for (const auto &h : headers)
            n += h.first.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
        return n;
    }
};

inline Part parse(const QByteArray &text)
{
    Part p;
    const qsizetype end = text.indexOf("\r\n\r\n");
    QByteArray head = text.left(end);
    // Unfolding comes before the split into lines, or a continuation line would become a header of
    // its own.
    head.replace("\r\n ", " ").replace("\r\n\t", " ");
    for (const QByteArray &line : head.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        const qsizetype colon = l.indexOf(':');
        p.headers.append({l.left(colon), l.mid(colon + 1).trimmed()});
    }
    p.body = text.mid(end + 4);
    return p;
}

inline QByteArray quotedPrintableDecoded(QByteArray text)
{
    // Soft line breaks go first: "a=\r\nb=C3=B3" becomes "ab=C3=B3", then "ab" and the bytes C3
    // B3. The result is bytes, with the charset left to the caller.
    text.replace("=\r\n", "");
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == '=' && i + 2 < text.size()) {
            out += char(text.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

// The extended form wins over the quoted one: filename*=UTF-8''a%20b.txt gives "a b.txt". An
// unquoted plain value is not matched and gives an empty string.
inline QString parameter(const QByteArray &value, const char *name)
{
    const QString v = QString::fromUtf8(value);
    const QRegularExpression extended(QStringLiteral("%1\\*=UTF-8''([^;\\s]*)").arg(QLatin1String(name)));
    if (const auto m = extended.match(v); m.hasMatch())
        return QString::fromUtf8(QByteArray::fromPercentEncoding(m.captured(1).toLatin1()));
    const QRegularExpression quoted(QStringLiteral("%1=\"([^\"]*)\"").arg(QLatin1String(name)));
    return quoted.match(v).captured(1);
}

inline QList<Part> parts(const Part &message)
{
    const QByteArray boundary = parameter(message.header("Content-Type"), "boundary").toLatin1();
    QList<Part> out;
    QByteArray joined = message.body;
    const QByteArray marker = "--" + boundary;
    qsizetype at = joined.indexOf(marker);
    while (at >= 0) {
        const qsizetype start = at + marker.size();
        if (joined.mid(start, 2) == "--")
            break;
        const qsizetype next = joined.indexOf(QByteArray("\r\n" + marker), start);
        // The CRLF before a marker belongs to the marker, not to the part. With marker "--b" and
        // body "--b\r\nH: 1\r\n\r\nx\r\n--b--", start is 3 and next 14, so the 9 bytes from 5 are
        // parsed and the search goes on at 16, where "--" ends it.
        out << parse(joined.mid(start + 2, next - start - 2));
        at = next + 2;
    }
    return out;
}

}   // namespace mime_reader
