// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile letters end quickly: RTF paragraphs of very many runs are read in linear time (the
// document laid out after each run made them quadratic: 100,000 tabs took minutes); OpenDocument
// tables nested past the reader's limit are refused with a message (laying them out took minutes).
#include "OdtReader.h"
#include "RtfReader.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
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
        {"20 nested tables", nestedTables(20), QStringLiteral("plik zawiera tabele zagnieżdżone głębiej niż 8 poziomów")},
        {"100 rows of 63 columns", wideRows(100), QString()},
        {"4,000 rows of 63 columns", wideRows(4000), QStringLiteral("tabele pliku mają razem więcej niż 20000 komórek")},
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

} // namespace
