// SPDX-License-Identifier: GPL-3.0-or-later
#include "Base64.h"

#include <algorithm>

namespace vyn::cipher {

namespace {

// Encoding is left to Qt, while decoding walks the text in groups of four and maps each character
// through sextet. The checked decoder only filters characters, then runs the lenient one.
quint32 sextet(char c)
{
    if (c >= 'A' && c <= 'Z')
        return quint32(c - 'A');
    if (c >= 'a' && c <= 'z')
        return quint32(c - 'a' + 26);
    if (c >= '0' && c <= '9')
        return quint32(c - '0' + 52);
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return 0;
}

}   // namespace

QByteArray base64Encode(const QByteArray &bytes)
{
    return bytes.toBase64();
}

QByteArray base64DecodeLenient(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size() / 4 * 3);
    for (qsizetype at = 0; at + 4 <= text.size(); at += 4) {
        const char *g = text.constData() + at;
        const quint32 bits = sextet(g[0]) << 18 | sextet(g[1]) << 12 | sextet(g[2]) << 6 | sextet(g[3]);
        // Padding decides the byte count: "TWE=" gives bits 0x4D6100 and count 2, so "Ma" comes
        // out and the low byte is dropped.
        const int count = g[2] == '=' ? 1 : g[3] == '=' ? 2 : 3;
        for (int i = 0; i < count; ++i)
            out.append(char(bits >> (16 - 8 * i)));
    }
    return out;
}

std::optional<QByteArray> base64DecodeChecked(const QByteArray &text)
{
    // "=" lies inside this range, so padded text passes; empty text passes too and gives an empty
    // array, not nullopt.
    const bool valid = std::all_of(text.begin(), text.end(), [](char c) { return c >= '+' && c <= 'z'; });
    if (!valid)
        return std::nullopt;
    return base64DecodeLenient(text);
}

}   // namespace vyn::cipher
