// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1250.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace vyn::rtl {

namespace {

// Unicode of the bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Inverse of kUpperHalf, built on the first call and shared afterwards. The byte is the index plus
// 0x80: U+0104 stands at index 37, so it encodes as 0xA5.
const QHash<char16_t, char> &encodeTable()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (size_t i = 0; i < kUpperHalf.size(); ++i)
            t.insert(kUpperHalf[i], char(0x80 + i));
        return t;
    }();
    return table;
}

// False leaves byte as the caller set it.
bool encodeOne(char32_t c, char &byte)
{
    if (c < 0x80) {
        byte = char(c);
        return true;
    }
    // Must come before the narrowing to char16_t below: U+10141 would otherwise be cut to U+0141
    // and pass for "Ł".
    if (c > 0xFFFF)
        return false;
    const auto &table = encodeTable();
    const auto it = table.constFind(char16_t(c));
    if (it == table.constEnd())
        return false;
    byte = *it;
    return true;
}

// The base letter of an accented character, when the code page has it.
bool bestFit(char32_t c, char &byte)
{
    // Compatibility decomposition splits "å" into "a" and a combining ring, and the loop then
    // drops the ring as a mark.
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QString base;
    for (QChar d : decomposed) {
        if (!d.isMark())
            base += d;
    }
    // Exactly one unit must remain, since the caller has room for one byte: the ligature "ﬁ"
    // decomposes to "fi" and is refused. A letter without a decomposition, such as "ø", comes back
    // unchanged and fails in encodeOne.
    return base.size() == 1 && encodeOne(base.front().unicode(), byte);
}

}   // namespace

QByteArray toCp1250(QStringView text, Cp1250Fallback fallback)
{
    // A byte per character at most (a surrogate pair gives one): written in place, cut to size.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        // A valid pair is consumed as one character, so it yields a single byte. A lone surrogate
        // falls through as it is, has no table entry and ends as "?".
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        char byte = '?';
        if (!encodeOne(c, byte) && !(fallback == Cp1250Fallback::BestFit && bestFit(c, byte)))
            byte = '?';
        *out++ = byte;
    }
    // Shorter than the text only when surrogate pairs were joined.
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QString fromCp1250(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes) {
        // Plain char may be signed. Without the cast 0xA5 could be negative, pass the test below
        // 0x80 and never reach the table.
        const auto u = static_cast<unsigned char>(b);
        *out++ = QChar(u < 0x80 ? char16_t(u) : kUpperHalf[u - 0x80]);
    }
    return text;
}

QString decodeText(QByteArrayView bytes)
{
    // A byte order mark settles the encoding, so these three branches never fall back to
    // Windows-1250.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.sliced(2));
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    // The error state is known only after decode has run. The bytes 7A B3 fail because B3 cannot
    // start a UTF-8 sequence, so they are read as Windows-1250 "zł". Pure ASCII gives the same
    // text either way.
    return utf8.hasError() ? fromCp1250(bytes) : text;
}

}   // namespace vyn::rtl
