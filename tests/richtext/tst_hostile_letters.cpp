// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile letters: RTF paragraphs of very many runs are read (their time: bench_richtext; the
// document laid out after each run made them quadratic: 100,000 tabs took minutes); letters past a
// reader's limits (nesting, elements, cells, pictures) are refused with a message.
#include "OdtPackage.h"
#include "OdtReader.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>
#include <gtest/gtest.h>
#include <zip.h>


using namespace vyn::richtext;
using namespace richtext_test;

namespace {

QByteArray repeated(const char *piece, int n)
{
    return QByteArray(piece).repeated(n);
}

// Each letter is read within the bound: the quadratic reader took 82 s for 100,000 tabs.
TEST(HostileLetters, RtfParagraphsOfManyRunsAreRead)
{
    const struct
    {
        const char *what;
        QByteArray rtf;
    } cases[] = {
        {"100,000 tabs", "{\\rtf1\\ansi " + repeated("\\tab x", 100000) + "}"},
        {"100,000 runs of changing format", "{\\rtf1\\ansi " + repeated("\\b a\\b0 b", 50000) + "}"},
        {"100,000 paragraphs", "{\\rtf1\\ansi " + repeated("x\\par ", 100000) + "}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument doc;
        EXPECT_TRUE(readRtf(c.rtf, &doc));
        EXPECT_GT(doc.characterCount(), 50000);
    }
}

// Every item's number as the document shows it, from the first block: "" for a paragraph of no list.
QStringList itemNumbers(const QTextDocument &doc)
{
    QStringList numbers;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        numbers << (b.textList() ? b.textList()->itemText(b) : QString());
    return numbers;
}

// A list of 4,999 items reads as one list numbered 1 to 4,999 (it was cut into lists of 500, their
// numbers starting again at each), and is written back as one list that reads so again; the list
// after it numbers from 1.
TEST(HostileLetters, ALongRtfListKeepsItsNumbering)
{
    constexpr int kItems = kRtfMaxListParagraphs - 1;
    QByteArray rtf = "{\\rtf1 {\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid7}}"
                     "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}{\\listoverride\\listid7\\ls2}}";
    rtf += repeated("\\ls1\\ilvl0 b\\par ", kItems) + repeated("\\ls2\\ilvl0 c\\par ", 1) + "\\pard koniec}";
    QStringList expected;
    for (int i = 1; i <= kItems; ++i)
        expected << QStringLiteral("%1.").arg(i);
    expected << QStringLiteral("1.") << QString();

    QTextDocument doc;
    ASSERT_TRUE(readRtf(rtf, &doc));
    EXPECT_EQ(itemNumbers(doc), expected);
    const QByteArray written = writeRtf(&doc);
    EXPECT_TRUE(written.contains("\\ls2"));
    EXPECT_FALSE(written.contains("\\ls3"));
    QTextDocument again;
    ASSERT_TRUE(readRtf(written, &again));
    EXPECT_EQ(itemNumbers(again), expected);
    EXPECT_EQ(again.lastBlock().text(), QStringLiteral("koniec"));
}

QByteArray bigEndian(quint32 v)
{
    const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    const QByteArray body = type + data;
    quint32 crc = 0xffffffffu;
    for (const char byte : body) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return bigEndian(quint32(data.size())) + body + bigEndian(~crc);
}

// A PNG claiming the size, without its pixels: enough for its size to be read.
QByteArray pngHeader(quint32 width, quint32 height)
{
    return QByteArray("\x89PNG\r\n\x1a\n", 8)
        + pngChunk("IHDR", bigEndian(width) + bigEndian(height) + QByteArray("\x08\x06\0\0\0", 5))
        + pngChunk("IDAT", QByteArray()) + pngChunk("IEND", QByteArray());
}

QByteArray rtfPicture(const QByteArray &png)
{
    return "{\\pict\\pngblip " + png.toHex() + "}";
}

// A table of two columns.
QByteArray tableRows(int rows)
{
    return repeated("\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row ", rows) + "\\pard after\\par ";
}

// Each letter is read or refused with its reason in a bounded time; a refused one leaves the
// document empty, and pasted it inserts nothing.
TEST(HostileLetters, RtfLettersPastTheLimitsAreRefused)
{
    const struct
    {
        const char *what;
        QByteArray body;
        QString reason;
    } cases[] = {
        {"groups 200 deep, the letter's own included", repeated("{", 199) + "a" + repeated("}", 199), QString()},
        {"groups 201 deep", repeated("{", 200) + "a" + repeated("}", 200),
         QStringLiteral("plik zawiera grupy zagnieżdżone głębiej niż 200 poziomów")},
        {"100,000 nested groups", repeated("{", 100000) + "a",
         QStringLiteral("plik zawiera grupy zagnieżdżone głębiej niż 200 poziomów")},
        {"200,000 paragraphs", repeated("x\\par ", 199999), QString()},
        {"200,001 paragraphs", repeated("x\\par ", 200000), QStringLiteral("plik zawiera więcej niż 200000 akapitów")},
        // the letter's closing paragraph is an item of the list too
        {"5,000 list paragraphs", repeated("\\ls1\\ilvl0 b\\par ", kRtfMaxListParagraphs - 1), QString()},
        {"20,000 list paragraphs", repeated("\\ls999999\\ilvl8 b\\par ", 20000),
         QStringLiteral("plik zawiera więcej niż 5000 akapitów list")},
        {"10,000 rows of 2 cells", tableRows(10000), QString()},
        {"a row of 20,001 cells, 63 of them kept", "\\trowd" + repeated("\\intbl x\\cell", 20001) + "\\row ",
         QString()},
        {"10,001 rows of 2 cells", tableRows(10001),
         QStringLiteral("tabele pliku mają razem więcej niż 20000 komórek")},
        {"a picture of 10,000 by 10,000 pixels", rtfPicture(pngHeader(10000, 10000)), QString()},
        {"a picture of 10,000 by 10,001 pixels", rtfPicture(pngHeader(10000, 10001)),
         QStringLiteral("obrazy pliku mają razem więcej niż 100000000 pikseli")},
        {"two pictures of 8,000 by 8,000 pixels", rtfPicture(pngHeader(8000, 8000)).repeated(2),
         QStringLiteral("obrazy pliku mają razem więcej niż 100000000 pikseli")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray rtf = "{\\rtf1\\ansi before\\par " + c.body + "}";
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("earlier"));
        QString reason;
        EXPECT_EQ(readRtf(rtf, &doc, &reason), c.reason.isEmpty());
        doc.documentLayout()->documentSize();
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(doc.toPlainText().startsWith(QStringLiteral("before")), c.reason.isEmpty());

        if (c.reason.isEmpty())
            continue;
        QTextDocument target;
        target.setPlainText(QStringLiteral("kept"));
        QTextCursor cursor(&target);
        cursor.movePosition(QTextCursor::End);
        EXPECT_FALSE(insertRtf(rtf, cursor, &reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(target.toPlainText(), QStringLiteral("kept"));
    }
}

QByteArray nestedTables(int depth)
{
    QByteArray open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<table:table><table:table-row><table:table-cell>";
        close.prepend("</table:table-cell><table:table-cell><text:p>b</text:p></table:table-cell></table:table-row>"
                      "</table:table>");
    }
    return open + "<text:p>a</text:p>" + close;
}

QByteArray wideRows(int rows)
{
    return "<table:table>"
        + QByteArray("<table:table-row><table:table-cell table:number-columns-repeated=\"64\"><text:p>x</text:p>"
                     "</table:table-cell></table:table-row>")
              .repeated(rows)
        + "</table:table>";
}

// Each letter is read or refused with its reason in a bounded time, laid out as an editor shows it.
TEST(HostileLetters, OdtLettersPastTheLimitsAreRefused)
{
    const struct
    {
        const char *what;
        QByteArray body;
        QString reason;
    } cases[] = {
        {"2 nested tables", nestedTables(2), QString()},
        {"8 nested tables", nestedTables(kOdtMaxTableDepth), QString()},
        {"9 nested tables", nestedTables(kOdtMaxTableDepth + 1),
         QStringLiteral("plik zawiera tabele zagnieżdżone głębiej niż 8 poziomów")},
        {"20 nested tables", nestedTables(20),
         QStringLiteral("plik zawiera tabele zagnieżdżone głębiej niż 8 poziomów")},
        {"100 rows of 63 columns", wideRows(100), QString()},
        {"4,000 rows of 63 columns", wideRows(4000),
         QStringLiteral("tabele pliku mają razem więcej niż 20000 komórek")},
        {"250,000 elements", "<text:p>" + QByteArray("<text:span/>").repeated(250000) + "</text:p>",
         QStringLiteral("plik zawiera więcej niż 200000 elementów")},
        {"one picture in 1,000 frames", frames(kOdtMaxPictures), QString()},
        {"one picture in 20,000 frames", frames(20000), QStringLiteral("plik zawiera więcej niż 1000 obrazów")},
        {"1,000,000 characters in paragraphs of words and repeated spaces",
         QByteArray("<text:p>" + QByteArray("slowo ").repeated(100) + "<text:s text:c=\"400\"/></text:p>")
             .repeated(1000),
         QString()},
        {"60 MB of repeated spaces", "<text:p>" + QByteArray("<text:s text:c=\"1000\"/>").repeated(60000) + "</text:p>",
         QStringLiteral("tekst pliku ma więcej niż 1000000 znaków")},
        {"content of 60 MB", QByteArray("<text:p>" + QByteArray(1 << 20, 'a') + "</text:p>").repeated(60),
         QStringLiteral("treść pliku ma więcej niż 16 MB")},
    };
    QTemporaryDir dir;
    const QByteArray picture = smallPng();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("list.odt"));
        ASSERT_TRUE(writeOdt(path, c.body, picture));
        QTextDocument doc;
        QString reason;
        EXPECT_EQ(readOdt(path, &doc, &reason), c.reason.isEmpty());
        doc.documentLayout()->documentSize();
        EXPECT_EQ(reason, c.reason);
    }
}

// A picture file shown in many frames becomes one resource of the document, decoded once.
TEST(HostileLetters, OdtPictureOfManyFramesIsOneResource)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pictures.odt"));
    ASSERT_TRUE(writeOdt(path, frames(300), smallPng()));
    QTextDocument doc;
    ASSERT_TRUE(readOdt(path, &doc));
    QSet<QString> names;
    int shown = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                shown += it.fragment().length();
                names.insert(it.fragment().charFormat().toImageFormat().name());
            }
    EXPECT_EQ(shown, 300);
    ASSERT_EQ(names.size(), 1);
    const QImage image = doc.resource(QTextDocument::ImageResource, QUrl(*names.begin())).value<QImage>();
    EXPECT_EQ(image.size(), QSize(64, 64));
}

}   // namespace
