// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF converter: a document with every kind of content survives writing and reading back,
// Polish letters read in both spellings, and foreign RTF (as word processors write it) reads.

#include "RtfReader.h"
#include "RtfSample.h"
#include "RtfWriter.h"
#include "TextImages.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

using namespace vyn::richtext;

namespace {

// Runs documents through writeRtf, readRtf and insertRtf and checks the QTextDocument that comes
// out. Some tests start from the built sample, others from RTF spelled out in the test, so writer
// and reader are checked together and the reader also by itself. The helpers find content by its
// text, in document order, and return an invalid block, an empty format or null when nothing
// matches. Pointers are therefore asserted before use. Each test makes its own documents, so their
// order does not matter.
QTextBlock blockWith(const QTextDocument &doc, const QString &text)
{
    // The walk goes through the blocks inside table cells too, so text in a table is found the
    // same way as text outside it.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().contains(text))
            return b;
    // An invalid block has empty text and a null textList(), so a missing text shows as a failed
    // check as long as the list is asserted before it is used.
    return {};
}

// The format of the first piece of text that is the text, else of the first that contains it.
QTextCharFormat formatAt(const QTextDocument &doc, const QString &text)
{
    // The exact pass covers the whole document before the loose one starts, so a short text such
    // as "2" is matched as a fragment of its own before a longer one that merely contains it. A
    // fragment is a run of one format: text that spans two formats is not found.
    for (bool exact : {true, false})
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (exact ? it.fragment().text() == text : it.fragment().text().contains(text))
                    return it.fragment().charFormat();
    return {};
}

// Looks at the direct children of the root frame, so a table nested in another is not returned.
// The document owns the table; the pointer must not outlive it.
QTextTable *firstTable(const QTextDocument &doc)
{
    for (QTextFrame *frame : doc.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    return nullptr;
}

}   // namespace

// Compares in three steps: text and block count, then the RTF of a second writing, then single
// properties. The last step is needed because a property left out at both writings would still
// give equal RTF.
TEST(Rtf, SampleSurvivesWritingAndReadingBack)
{
    QTextDocument original;
    rtfsample::build(&original);
    const QByteArray rtf = writeRtf(&original);
    ASSERT_TRUE(isRtf(rtf));

    QTextDocument doc;
    ASSERT_TRUE(readRtf(rtf, &doc));
    EXPECT_EQ(doc.toPlainText(), original.toPlainText());
    // toPlainText() turns both paragraph ends and line separators into newlines, so the text alone
    // cannot tell a paragraph split from a line break. The block count can.
    EXPECT_EQ(doc.blockCount(), original.blockCount());
    // A second round writes the very same RTF: nothing was lost or added on the way.
    EXPECT_EQ(QString::fromLatin1(writeRtf(&doc)), QString::fromLatin1(rtf));

    const QTextBlock first = blockWith(doc, QStringLiteral("Zażółć"));
    // The mask drops the vertical flags, leaving the horizontal alignment to compare.
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(first.blockFormat().leftMargin(), 20);
    EXPECT_DOUBLE_EQ(first.blockFormat().textIndent(), 15);
    EXPECT_EQ(first.blockFormat().lineHeightType(), QTextBlockFormat::ProportionalHeight);
    // With ProportionalHeight the value is a percentage, so 150 means one and a half lines; with
    // FixedHeight, as in the second paragraph, it is a height in pixels.
    EXPECT_DOUBLE_EQ(first.blockFormat().lineHeight(), 150);
    const QTextCharFormat heading = formatAt(doc, QStringLiteral("Zażółć"));
    EXPECT_EQ(heading.fontFamilies().toStringList(), QStringList{QStringLiteral("DejaVu Sans")});
    EXPECT_DOUBLE_EQ(heading.fontPointSize(), 14);
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    const QTextCharFormat styled = formatAt(doc, QStringLiteral("kursywa"));
    EXPECT_TRUE(styled.fontItalic() && styled.fontUnderline() && styled.fontStrikeOut() && styled.fontOverline());
    EXPECT_EQ(styled.foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(styled.background().color(), QColor(255, 255, 0));
    EXPECT_EQ(formatAt(doc, QStringLiteral("2")).verticalAlignment(), QTextCharFormat::AlignSuperScript);

    const QTextBlock second = blockWith(doc, QStringLiteral("Nowa strona"));
    EXPECT_EQ(second.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    // The policy is a set of flags, so one bit is tested instead of comparing the whole value.
    EXPECT_TRUE(second.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(second.blockFormat().lineHeightType(), QTextBlockFormat::FixedHeight);
    EXPECT_EQ(second.blockFormat().background().color(), QColor(220, 230, 240));
    EXPECT_TRUE(second.text().contains(QChar::LineSeparator));

    ASSERT_NE(blockWith(doc, QStringLiteral("punkt dwa")).textList(), nullptr);
    EXPECT_EQ(blockWith(doc, QStringLiteral("punkt dwa")).textList()->format().style(), QTextListFormat::ListDisc);
    // The same pointer means both items belong to one list object; two neighbouring lists of the
    // same style would fail here.
    EXPECT_EQ(blockWith(doc, QStringLiteral("punkt jeden")).textList(),
              blockWith(doc, QStringLiteral("punkt dwa")).textList());
    EXPECT_EQ(blockWith(doc, QStringLiteral("drugi")).textList()->format().style(), QTextListFormat::ListDecimal);
    // itemNumber() counts from 0, so 1 is the second item.
    EXPECT_EQ(blockWith(doc, QStringLiteral("drugi")).textList()->itemNumber(blockWith(doc, QStringLiteral("drugi"))),
              1);
    EXPECT_EQ(blockWith(doc, QStringLiteral("a-jeden")).textList()->format().style(), QTextListFormat::ListLowerAlpha);

    // The ampersand and the encoded quotes must come back unchanged: a bare quote inside the
    // address would end the quoted target of a HYPERLINK field.
    EXPECT_EQ(formatAt(doc, QStringLiteral("strona")).anchorHref(),
              QStringLiteral("https://example.com/a?b=1&c=%22x%22"));
    EXPECT_EQ(formatAt(doc, QStringLiteral("poczta")).anchorHref(), QStringLiteral("mailto:biuro@example.com"));

    const QTextBlock withPicture = blockWith(doc, QStringLiteral("obrazek"));
    QTextImageFormat image;
    for (auto it = withPicture.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            image = it.fragment().charFormat().toImageFormat();
    ASSERT_TRUE(image.isValid());
    // The size shown is twice the picture's 8 by 6 pixels, so this fails if the display size is
    // lost and the pixel size used in its place.
    EXPECT_DOUBLE_EQ(image.width(), 16);
    EXPECT_DOUBLE_EQ(image.height(), 12);
    const QImage pixels = documentImage(&doc, image.name());
    ASSERT_EQ(pixels.size(), QSize(8, 6));
    // Opposite corners are compared, one from the red half and one from the blue, so a mirrored
    // picture is noticed. The colours must match exactly, which a lossy copy could miss.
    EXPECT_EQ(pixels.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(pixels.pixel(7, 5), qRgb(0, 0, 255));

    QTextTable *table = firstTable(doc);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 3);
    // cellAt() on a covered position returns the cell that covers it: asking for row 0, column 1
    // gives the cell that starts in column 0 and spans two columns.
    EXPECT_EQ(table->cellAt(0, 1).column(), 0);   // merged across
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(table->cellAt(2, 0).row(), 1);   // merged down
    EXPECT_EQ(table->cellAt(1, 0).rowSpan(), 2);
    const QTextTableCellFormat cell = table->cellAt(1, 1).format().toTableCellFormat();
    EXPECT_EQ(cell.background().color(), QColor(0, 200, 0));
    EXPECT_EQ(cell.verticalAlignment(), QTextCharFormat::AlignMiddle);
    EXPECT_DOUBLE_EQ(cell.topBorder(), 2);
    EXPECT_EQ(cell.topBorderBrush().color(), QColor(255, 0, 0));
    // value() gives a default length of 0 when the column has no constraint, so a lost width fails
    // the check instead of reading out of range.
    EXPECT_EQ(table->format().columnWidthConstraints().value(1).rawValue(), 120);
    const QTextBlock second2 = blockWith(doc, QStringLiteral("akapit 2"));
    EXPECT_EQ(second2.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The two paragraphs must be neighbours: an empty one slipped in between would be returned by
    // previous().
    EXPECT_EQ(blockWith(doc, QStringLiteral("Koniec")).previous().text(), QStringLiteral("akapit 2"));
}

TEST(Rtf, PolishLettersReadFromCodePageAndUnicode)
{
    struct Case
    {
        const char *name;
        QByteArray rtf;
    };
    const QString expected = QStringLiteral("Zażółć gęślą jaźń");
    const Case cases[] = {
        {"code page bytes", "{\\rtf1\\ansi\\ansicpg1250 Za\\'bf\\'f3\\'b3\\'e6 g\\'ea\\'9cl\\'b9 ja\\'9f\\'f1}"},
        {"font charset",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\\f0 Za\\'bf\\'f3\\'b3\\'e6 "
         "g\\'ea\\'9cl\\'b9 ja\\'9f\\'f1}"},
        {"unicode with fallback",
         "{\\rtf1\\ansi\\uc1 Za\\u380\\'bf\\u243\\'f3\\u322\\'b3\\u263\\'e6 g\\u281?\\u347?l\\u261? "
         "ja\\u378?\\u324\\'f1}"},
        {"unicode, two fallbacks",
         "{\\rtf1\\ansi\\uc2 Za\\u380??\\u243??\\u322??\\u263?? g\\u281??\\u347??l\\u261?? "
         "ja\\u378??\\u324??}"},
        {"raw code page bytes", QByteArray("{\\rtf1\\ansi\\ansicpg1250 Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1}")},
    };
    for (const Case &c : cases) {
        QTextDocument doc;
        readRtf(c.rtf, &doc);
        // The text is the check here, and the case's name tells which spelling failed, since the
        // loop goes on after a failure.
        EXPECT_EQ(doc.toPlainText(), expected) << c.name;
    }
    // What we write reads back, and older readers get the code page's bytes as the fallback.
    QTextDocument doc;
    doc.setPlainText(expected);
    const QByteArray rtf = writeRtf(&doc);
    // 380 is ż (U+017C) in decimal, and bf is its byte in code page 1250.
    EXPECT_TRUE(rtf.contains("\\u380\\'bf")) << rtf.constData();
    QTextDocument back;
    readRtf(rtf, &back);
    EXPECT_EQ(back.toPlainText(), expected);
    // Characters beyond the code page and beyond the basic plane are kept too.
    doc.setPlainText(QStringLiteral("€ ✓ 😀 中文"));
    // The emoji is U+1F600, held by QString as the two units D83D and DE00, and both must survive.
    // The target still holds the previous sentence, so this also needs readRtf to replace the
    // content.
    readRtf(writeRtf(&doc), &back);
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
}

TEST(Rtf, ForeignRtfReads)
{
    // As a word processor writes it: style sheet, info, ignorable groups, an old-style list
    // marker, a metafile picture, nested fields and a table whose row ends the document.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\froman\\fcharset238{\\*\\panose 02020603050405020304}Times "
        "New Roman;}"
        "{\\f1\\fswiss\\fcharset238 Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Tytu\\'b3}{\\author Ja}}{\\*\\generator Writer;}"
        "{\\*\\listtable{\\list\\listtemplateid5{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}"
        "\\listid7}}"
        "{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls3}}"
        "\\pard\\plain\\qr\\f1\\fs28\\cf2 Prawy {\\b pogrubiony}\\par"
        "\\pard\\ls3{\\listtext 1.\\tab}Numer jeden\\par"
        "\\pard\\ls3{\\listtext 2.\\tab}Numer dwa\\par"
        "\\pard{\\*\\shppict{\\pict\\emfblip\\picwgoal1500\\pichgoal750 0100}}{\\nonshppict{\\pict\\wmetafile8 "
        "0100}}\\par"
        "{\\field{\\*\\fldinst{\\rtlch HYPERLINK \"http://example.org\"}}{\\fldrslt{\\ul\\cf2 tu}}}\\par"
        "\\trowd\\clvertalb\\clbrdrt\\brdrs\\brdrw30\\brdrcf2\\cellx2000\\clcbpat2\\cellx4000\\cellx6000"
        "\\pard\\intbl A1\\cell B1\\cell\\pard\\intbl\\qc C1\\cell\\row}";
    QTextDocument doc;
    ASSERT_TRUE(readRtf(rtf, &doc));
    const QTextBlock right = blockWith(doc, QStringLiteral("Prawy"));
    EXPECT_EQ(right.text(), QStringLiteral("Prawy pogrubiony"));
    EXPECT_EQ(right.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(formatAt(doc, QStringLiteral("Prawy")).fontFamilies().toStringList(),
              QStringList{QStringLiteral("Arial")});
    // \fs counts half points, so \fs28 is 14 pt.
    EXPECT_EQ(formatAt(doc, QStringLiteral("Prawy")).fontPointSize(), 14);
    // The colour table opens with an empty entry, number 0; black is 1 and red is 2, which \cf2
    // picks.
    EXPECT_EQ(formatAt(doc, QStringLiteral("Prawy")).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatAt(doc, QStringLiteral("pogrubiony")).fontWeight(), QFont::Bold);
    EXPECT_FALSE(doc.toPlainText().contains(QStringLiteral("Normal")));
    // The title is looked for with its letter decoded, as \'b3 would appear if the info group
    // leaked into the text.
    EXPECT_FALSE(doc.toPlainText().contains(QStringLiteral("Tytuł")));
    // The marker in \listtext must be dropped, because the list draws its own numbers and they
    // would show twice.
    EXPECT_FALSE(doc.toPlainText().contains(QStringLiteral("1.")));
    ASSERT_NE(blockWith(doc, QStringLiteral("Numer dwa")).textList(), nullptr);
    // The style is reached in steps: \ls3 names an override, the override names list 7, and that
    // list's level has \levelnfc0, decimal numbers.
    EXPECT_EQ(blockWith(doc, QStringLiteral("Numer dwa")).textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(formatAt(doc, QStringLiteral("tu")).anchorHref(), QStringLiteral("http://example.org"));

    int pictures = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                ++pictures;
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                // \picwgoal1500 is in twips, 15 to the pixel.
                EXPECT_EQ(f.width(), 100);   // the metafile's placeholder, at the picture's size
                EXPECT_FALSE(documentImage(&doc, f.name()).isNull());
            }
    EXPECT_EQ(pictures, 1);   // the metafile copy for old readers is not shown twice

    QTextTable *table = firstTable(doc);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(table->cellAt(0, 2).firstCursorPosition().block().text(), QStringLiteral("C1"));
    EXPECT_EQ(table->cellAt(0, 2).firstCursorPosition().block().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    // Cell properties stand before the \cellx that closes their cell: \clcbpat2 comes after
    // \cellx2000 and so colours the second cell, while \clvertalb and the top border belong to the
    // first.
    EXPECT_EQ(table->cellAt(0, 1).format().background().color(), QColor(255, 0, 0));
    EXPECT_EQ(table->cellAt(0, 0).format().toTableCellFormat().verticalAlignment(), QTextCharFormat::AlignBottom);
    // \brdrw30 is 30 twips, that is 2 pixels.
    EXPECT_DOUBLE_EQ(table->cellAt(0, 0).format().toTableCellFormat().topBorder(), 2);
}

TEST(Rtf, PasteKeepsPicturesAndReplacesSelection)
{
    QTextDocument source;
    rtfsample::build(&source);
    const QByteArray rtf = writeRtf(&source);

    QTextDocument target;
    target.setPlainText(QStringLiteral("przed XXX po"));
    QTextCursor cursor(&target);
    // Positions 6 to 9 select "XXX", leaving "przed " before and " po" after.
    cursor.setPosition(6);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    EXPECT_TRUE(insertRtf(rtf, cursor));
    // The first pasted paragraph joins the text before the selection and the last joins the text
    // after it, with no paragraph break at either seam.
    EXPECT_TRUE(target.toPlainText().startsWith(QStringLiteral("przed Zażółć")));
    EXPECT_TRUE(target.toPlainText().endsWith(QStringLiteral("Koniec po")));
    EXPECT_NE(firstTable(target), nullptr);
    bool pictureShown = false;
    // The picture is looked up through the target, because an image format carries just a name:
    // pasting must also give the target the pixels behind it.
    for (QTextBlock b = target.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                pictureShown = !documentImage(&target, it.fragment().charFormat().toImageFormat().name()).isNull();
    EXPECT_TRUE(pictureShown);
}

TEST(Rtf, JpegPicturesReadAndKeepTheirSize)
{
    QImage image(12, 10, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 200));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPEG"));
    const QByteArray rtf =
        "{\\rtf1 przed {\\pict\\jpegblip\\picw12\\pich10\\picwgoal360\\pichgoal300\\picscalex50\\picscaley50 "
        + jpeg.toHex() + "} po}";
    QTextDocument doc;
    ASSERT_TRUE(readRtf(rtf, &doc));
    // A picture stands in the text as one object replacement character, which is how its format is
    // found.
    const QTextCharFormat picture = formatAt(doc, QString(QChar::ObjectReplacementCharacter));
    ASSERT_TRUE(picture.isImageFormat());
    EXPECT_DOUBLE_EQ(picture.toImageFormat().width(), 12);   // 360 twips at half scale
    EXPECT_DOUBLE_EQ(picture.toImageFormat().height(), 10);
    const QImage back = documentImage(&doc, picture.toImageFormat().name());
    ASSERT_EQ(back.size(), QSize(12, 10));
    // JPEG is lossy, so the blue of 200 is checked against a bound, not for equality.
    EXPECT_GT(qBlue(back.pixel(5, 5)), 150);
    // The space after \rtf1 ends the control word and is not text, while the spaces beside the
    // picture's braces are.
    EXPECT_EQ(doc.toPlainText(),
              QStringLiteral("przed ") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral(" po"));
}

TEST(Rtf, NotRtfIsSaidSo)
{
    QTextDocument doc;
    EXPECT_FALSE(readRtf("zwykły tekst", &doc));
    EXPECT_FALSE(isRtf(""));
    // Blanks and line breaks before the opening brace are accepted, so a caller need not trim the
    // data.
    EXPECT_TRUE(isRtf("  \r\n{\\rtf1}"));
}
