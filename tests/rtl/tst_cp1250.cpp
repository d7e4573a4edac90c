// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1250.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

using namespace vyn::rtl;

// Fixed bytes are compared in each direction, because a round trip alone would pass if both tables
// had the same mistake. The bytes bf, f3 and b3, for example, stand for ż, ó and ł.
TEST(Cp1250, PolishLettersExactBytesAndRoundTrip)
{
    const QString lower = QStringLiteral("Zażółć gęślą jaźń");
    const QByteArray lowerBytes = QByteArray::fromHex("5a61bff3b3e62067ea9c6cb9206a619ff1");
    EXPECT_EQ(toCp1250(lower), lowerBytes);
    EXPECT_EQ(fromCp1250(lowerBytes), lower);

    const QString upper = QStringLiteral("ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    const QByteArray upperBytes = QByteArray::fromHex("5a41afd3a3c62047ca8c4ca5204a418fd1");
    EXPECT_EQ(toCp1250(upper), upperBytes);
    EXPECT_EQ(fromCp1250(upperBytes), upper);
}

TEST(Cp1250, EveryByteDecodesAsTheSystemCodecAndSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    QStringDecoder system("windows-1250");
    // Qt finds this codec by name only where its build supports it, so the test stops here rather
    // than compare with a decoder that does not work.
    ASSERT_TRUE(system.isValid());
    EXPECT_EQ(fromCp1250(all), QString(system.decode(all)));
    EXPECT_EQ(toCp1250(fromCp1250(all)), all);
}

// Best fit turns å into a, but ø still becomes a question mark. The emoji takes two UTF-16 units
// and yet gives a single one.
TEST(Cp1250, CharactersOutsideTheCodePage)
{
    const QString text = QStringLiteral("€ å ø 😀");
    EXPECT_EQ(toCp1250(text), QByteArray("\x80 ? ? ?"));
    EXPECT_EQ(toCp1250(text, Cp1250Fallback::BestFit), QByteArray("\x80 a ? ?"));
}

TEST(Cp1250, FileTextsDecodeByTheirMarkOrAsWindows1250WhenNotUtf8)
{
    const QString text = QStringLiteral("Zażółć;gęślą");
    const QByteArray utf8 = text.toUtf8();
    // These encoders write no byte order mark by default, so the rows add it by hand.
    QStringEncoder le(QStringConverter::Utf16LE);
    QStringEncoder be(QStringConverter::Utf16BE);
    const struct
    {
        QByteArray bytes;
        const char *what;
    } cases[] = {
        {utf8, "UTF-8"},
        {QByteArray("\xEF\xBB\xBF") + utf8, "UTF-8 with BOM"},
        {QByteArray("\xFF\xFE") + QByteArray(le.encode(text)), "UTF-16LE with BOM"},
        {QByteArray("\xFE\xFF") + QByteArray(be.encode(text)), "UTF-16BE with BOM"},
        {toCp1250(text), "Windows-1250"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decodeText(c.bytes), text) << c.what;
}
