// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile letters end quickly: RTF paragraphs of very many runs are read in linear time (the
// document laid out after each run made them quadratic: 100,000 tabs took minutes); letters past a
// reader's limits (nesting, elements, cells, pictures) are refused with a message.
#include "OdtReader.h"
#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <zip.h>


using namespace vyn::richtext;

namespace {

// A bound far above a sound reader's time even on a loaded machine under the sanitizer, far below
// the faults' (from 40 s to hours).
constexpr qint64 kLimitMs = 15000;

QByteArray repeated(const char *piece, int n)
{
    return QByteArray(piece).repeated(n);
}

// Each letter is read within the bound: the quadratic reader took 82 s for 100,000 tabs.
TEST(HostileLetters, RtfParagraphsOfManyRunsReadInLinearTime)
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
        QElapsedTimer time;
        time.start();
        EXPECT_TRUE(readRtf(c.rtf, &doc));
        EXPECT_LT(time.elapsed(), kLimitMs);
        EXPECT_GT(doc.characterCount(), 50000);
    }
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
        QElapsedTimer time;
        time.start();
        EXPECT_EQ(readRtf(rtf, &doc, &reason), c.reason.isEmpty());
        doc.documentLayout()->documentSize();
        EXPECT_LT(time.elapsed(), kLimitMs);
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

// An OpenDocument text package holding only content.xml with the body.
bool writeOdt(const QString &path, const QByteArray &body)
{
    const QByteArray content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\"><office:body><office:text>"
        + body + "</office:text></office:body></office:document-content>";
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    zip_source_t *source = zip_source_buffer(zip, content.constData(), zip_uint64_t(content.size()), 0);
    if (!source || zip_file_add(zip, "content.xml", source, ZIP_FL_OVERWRITE) < 0) {
        zip_source_free(source);
        zip_discard(zip);
        return false;
    }
    return zip_close(zip) == 0;   // reads the buffer before it returns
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
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("list.odt"));
        ASSERT_TRUE(writeOdt(path, c.body));
        QTextDocument doc;
        QString reason;
        QElapsedTimer time;
        time.start();
        EXPECT_EQ(readOdt(path, &doc, &reason), c.reason.isEmpty());
        doc.documentLayout()->documentSize();
        EXPECT_LT(time.elapsed(), kLimitMs);
        EXPECT_EQ(reason, c.reason);
    }
}

}   // namespace
