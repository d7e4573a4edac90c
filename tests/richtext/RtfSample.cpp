// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfSample.h"

#include "TextImages.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace rtfsample {

// Fills a text document with one sample of many formatting features: paragraph and character
// formats, lists, links, a picture and a table with merged cells. build() moves a single cursor
// from top to bottom, so the order of its steps is the order of the content. picture() supplies
// the small image inserted on the way, red on the left half and blue on the right, so that a
// mirrored or shifted copy can be told from the original.
QImage picture()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

void build(QTextDocument *document)
{
    // Drops earlier content, so a document that is built twice holds the sample once.
    document->clear();
    QTextCursor c(document);

    QTextBlockFormat first;
    first.setAlignment(Qt::AlignHCenter);
    first.setLeftMargin(20);
    first.setRightMargin(10);
    first.setTextIndent(15);
    first.setTopMargin(6);
    first.setBottomMargin(4);
    first.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    // A cleared document already has one block, so the first paragraph is formatted in place and
    // not inserted.
    c.setBlockFormat(first);
    QTextCharFormat heading;
    heading.setFontFamilies({QStringLiteral("DejaVu Sans")});
    heading.setFontPointSize(14);
    heading.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Zażółć gęślą jaźń ŻÓŁW"), heading);
    QTextCharFormat styled;
    styled.setFontItalic(true);
    styled.setFontUnderline(true);
    styled.setFontStrikeOut(true);
    styled.setFontOverline(true);
    styled.setForeground(QColor(200, 0, 0));
    styled.setBackground(QColor(255, 255, 0));
    c.insertText(QStringLiteral(" kursywa"), styled);
    QTextCharFormat super;
    super.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(QStringLiteral("2"), super);
    QTextCharFormat sub;
    sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    c.insertText(QStringLiteral("x"), sub);

    QTextBlockFormat second;
    second.setAlignment(Qt::AlignJustify);
    second.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    second.setLineHeight(20, QTextBlockFormat::FixedHeight);
    second.setBackground(QColor(220, 230, 240));
    // The empty character format stops the subscript of the previous run from carrying over into
    // the new paragraph.
    c.insertBlock(second, QTextCharFormat());
    // Braces and the backslash are RTF syntax and need escaping there; the tab is a control word.
    c.insertText(QStringLiteral("Nowa strona: {klamry} \\ ukośnik, tab\tpo tabulatorze"), QTextCharFormat());
    // A line separator breaks the line without starting a new paragraph.
    c.insertText(QString(QChar::LineSeparator) + QStringLiteral("druga linia €"), QTextCharFormat());

    const auto listItems = [&](QTextListFormat::Style style, const QStringList &texts) {
        QTextBlockFormat plain;
        c.insertBlock(plain, QTextCharFormat());
        QTextListFormat format;
        format.setStyle(style);
        // createList() takes in the current block. The plain format given to later blocks belongs
        // to no list, so these are added by hand, and the texts must hold at least one item.
        QTextList *list = c.createList(format);
        c.insertText(texts.front(), QTextCharFormat());
        for (qsizetype i = 1; i < texts.size(); ++i) {
            c.insertBlock(plain, QTextCharFormat());
            list->add(c.block());
            c.insertText(texts[i], QTextCharFormat());
        }
    };
    listItems(QTextListFormat::ListDisc, {QStringLiteral("punkt jeden"), QStringLiteral("punkt dwa")});
    listItems(QTextListFormat::ListDecimal, {QStringLiteral("pierwszy"), QStringLiteral("drugi")});
    listItems(QTextListFormat::ListLowerAlpha, {QStringLiteral("a-jeden")});

    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertText(QStringLiteral("Link: "), QTextCharFormat());
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://example.com/a?b=1&c=\"x\""));
    link.setForeground(QColor(0, 0, 255));
    link.setFontUnderline(true);
    c.insertText(QStringLiteral("strona"), link);
    c.insertText(QStringLiteral(" i "), QTextCharFormat());
    // Reuses the link format, so colour and underline stay and the target alone changes.
    link.setAnchorHref(QStringLiteral("mailto:biuro@example.com"));
    c.insertText(QStringLiteral("poczta"), link);
    c.insertText(QStringLiteral(" obrazek: "), QTextCharFormat());
    // Shown at twice its 8 x 6 pixels, so display size and pixel size can be told apart.
    vyn::richtext::insertImage(c, picture(), 16, 12);
    c.insertText(QStringLiteral(" przed tabelą"), QTextCharFormat());

    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setCellPadding(3);
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100),
                                  QTextLength(QTextLength::FixedLength, 120),
                                  QTextLength(QTextLength::FixedLength, 80)});
    QTextTable *table = c.insertTable(3, 3, tf);
    // Row 0 joins its first two columns, then column 0 joins rows 1 and 2. Nine cells become
    // seven, and those are the ones filled below.
    table->mergeCells(0, 0, 1, 2);
    table->mergeCells(1, 0, 2, 1);
    const auto cellText = [&](int row, int col, const QString &text) {
        QTextCursor cc = table->cellAt(row, col).firstCursorPosition();
        cc.insertText(text);
    };
    cellText(0, 0, QStringLiteral("połączone poziomo"));
    cellText(0, 2, QStringLiteral("C1"));
    cellText(1, 0, QStringLiteral("połączone pionowo"));
    cellText(1, 1, QStringLiteral("B2"));
    cellText(1, 2, QStringLiteral("C2"));
    cellText(2, 1, QStringLiteral("B3"));
    {
        QTextCursor cc = table->cellAt(2, 2).firstCursorPosition();
        cc.insertText(QStringLiteral("akapit 1"));
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        // Gives the last cell a second paragraph with its own alignment.
        cc.insertBlock(right);
        cc.insertText(QStringLiteral("akapit 2"));
    }
    QTextTableCell coloured = table->cellAt(1, 1);
    // This is a copy, which takes effect when setFormat() hands it back. Top and bottom borders
    // differ, so the edges cannot be treated as one.
    QTextTableCellFormat cf = coloured.format().toTableCellFormat();
    cf.setBackground(QColor(0, 200, 0));
    cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    cf.setTopBorder(2);
    cf.setTopBorderBrush(QColor(255, 0, 0));
    cf.setBottomBorder(0);
    coloured.setFormat(cf);

    c = table->lastCursorPosition();
    // Steps from the last cell into the block after the table, so the closing text lands outside
    // it.
    c.movePosition(QTextCursor::NextBlock);
    c.insertText(QStringLiteral("Koniec"), QTextCharFormat());
}

}   // namespace rtfsample
