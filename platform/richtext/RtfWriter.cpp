// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfWriter.h"

#include "Cp1250.h"
#include "TextImages.h"

#include <QBuffer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <cmath>
#include <map>
#include <variant>
#include <vector>

namespace vyn::richtext {

namespace {

// Turns a QTextDocument into RTF bytes held in memory. The work takes two passes: the first
// gathers fonts, colours and lists, so that the tables in the header can be written before the
// body that refers to them by number. The body then walks the frame tree, giving paragraphs,
// character runs, pictures and table rows, all appended to one shared buffer. Both passes look
// formats up through the same index functions, so a property written in the body must also be
// gathered beforehand, or its number would point past the end of a table already written.
constexpr double kTwipsPerPixel = 15.0;
constexpr int kTableWidthTwips = 9638;   // 17 cm

// A twip is 1/1440 inch, so 15 to the pixel means 96 pixels to the inch. The result is rounded,
// not cut: 10.5 px gives 157.5 and so 158.
int twips(double pixels)
{
    return int(std::lround(pixels * kTwipsPerPixel));
}

struct ListStyleWords
{
    QTextListFormat::Style style;
    int nfc;
    char16_t bullet;   // 0 for numbering
};

// The first row doubles as the fallback in listWords, so the disc has to stay first. Rows with a
// bullet of 0 take the numbering form of the level text in writeHeader.
constexpr ListStyleWords kListStyles[] = {
    {QTextListFormat::ListDisc, 23, 0x2022},   {QTextListFormat::ListCircle, 23, 0x25E6},
    {QTextListFormat::ListSquare, 23, 0x25AA}, {QTextListFormat::ListDecimal, 0, 0},
    {QTextListFormat::ListLowerAlpha, 4, 0},   {QTextListFormat::ListUpperAlpha, 3, 0},
    {QTextListFormat::ListLowerRoman, 2, 0},   {QTextListFormat::ListUpperRoman, 1, 0},
};

// A style without a row here comes out as a disc bullet, so the caller never has to handle a
// missing entry.
const ListStyleWords &listWords(QTextListFormat::Style style)
{
    for (const ListStyleWords &w : kListStyles)
        if (w.style == style)
            return w;
    return kListStyles[0];
}

// Made for a single run: the buffer and the tables start empty and are not cleared, so a second
// run on the same object would append to the first result. The document is only borrowed and must
// outlive the writer.
class Writer
{
public:
    explicit Writer(const QTextDocument *document) : m_doc(document) {}

    QByteArray run();

private:
    using Item = std::variant<QTextBlock, QTextFrame *>;
    static std::vector<Item> items(QTextFrame::iterator begin, QTextFrame::iterator end);

    void collect();
    void collectFormat(const QTextFormat &format);
    int fontIndex(const QString &family);
    int colorIndex(const QColor &color);
    void writeHeader();
    void writeItems(const std::vector<Item> &list, bool inTable, bool lastEndsDocument);
    void writeBlock(const QTextBlock &block, bool inTable, const char *ending);
    void writeFragment(const QTextFragment &fragment);
    void writeCharFormat(const QTextCharFormat &format);
    void writeImage(const QTextImageFormat &format);
    void writeTable(QTextTable *table);
    void writeCellDef(QTextTable *table, int row, int column, int right);
    void text(QStringView text);

    const QTextDocument *m_doc;
    QByteArray m_out;
    QStringList m_fonts;
    // Entry i is colour number i + 1 in the file, because number 0 is the empty entry that opens
    // the colour table.
    QList<QColor> m_colors;
    // Numbers start at 1 and serve as the list's id, its template id and its override number, so
    // the \ls of a paragraph leads straight to its definition.
    std::map<QTextList *, int> m_lists;
    std::vector<QTextList *> m_listOrder;   // the list table in the order of first use, not of addresses
};

// Flattens one level of a frame into a vector, because writeItems must know which entry is last
// and what follows it. The end iterator is not needed, as atEnd() already stops at the end of the
// frame. Child frames are kept as one entry and opened later by the caller.
std::vector<Writer::Item> Writer::items(QTextFrame::iterator it, QTextFrame::iterator)
{
    std::vector<Item> list;
    for (; !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame())
            list.emplace_back(frame);
        else
            list.emplace_back(it.currentBlock());
    }
    return list;
}

// The order matters: collect fills the tables, writeHeader prints them and opens the outermost
// group, and the brace added at the end closes it.
QByteArray Writer::run()
{
    collect();
    writeHeader();
    QTextFrame *root = m_doc->rootFrame();
    writeItems(items(root->begin(), root->end()), false, true);
    m_out += "}\n";
    return m_out;
}

// Finds the family or appends it, so equal names share a number. Appending has an effect on the
// file only before writeHeader has printed the font table.
int Writer::fontIndex(const QString &family)
{
    const qsizetype i = m_fonts.indexOf(family);
    if (i >= 0)
        return int(i);
    m_fonts.append(family);
    return int(m_fonts.size() - 1);
}

// Compares red, green and blue only, so colours differing just in transparency share an entry.
// With black stored first, black gives 1 and the next new colour gives 2.
int Writer::colorIndex(const QColor &color)
{
    const QColor c = color.toRgb();
    for (qsizetype i = 0; i < m_colors.size(); ++i)
        if (m_colors[i].rgb() == c.rgb())
            return int(i + 1);
    m_colors.append(c);
    return int(m_colors.size());
}

// Only the first family of a format counts, as in writeCharFormat. The brush tests mirror those of
// the write methods: a brush of style NoBrush gets no entry here and no control word there.
void Writer::collectFormat(const QTextFormat &format)
{
    const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty() && !families.front().isEmpty())
        fontIndex(families.front());
    for (int property : {int(QTextFormat::ForegroundBrush), int(QTextFormat::BackgroundBrush)}) {
        if (format.hasProperty(property)) {
            const QBrush brush = format.brushProperty(property);
            if (brush.style() != Qt::NoBrush)
                colorIndex(brush.color());
        }
    }
}

void Writer::collect()
{
    // The default font must go in first, since \deff0 in the header names font 0 as the default.
    // Black is added whether used or not, because writeCellDef falls back to it for borders
    // without a brush.
    fontIndex(m_doc->defaultFont().family());
    colorIndex(Qt::black);
    for (QTextBlock block = m_doc->begin(); block.isValid(); block = block.next()) {
        collectFormat(block.blockFormat());
        // Blocks are visited in document order, so the numbering of the lists depends on the text
        // alone and repeated runs agree.
        if (QTextList *list = block.textList(); list && !m_lists.count(list)) {
            m_lists.emplace(list, int(m_lists.size()) + 1);
            m_listOrder.push_back(list);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it)
            collectFormat(it.fragment().charFormat());
        // A cell holds at least one block, so going through the blocks also reaches the formats of
        // empty cells. A cell with several paragraphs is looked at several times, which adds
        // nothing new to the tables.
        if (auto *table = qobject_cast<QTextTable *>(QTextCursor(block).currentTable())) {
            const QTextTableCell cell = table->cellAt(block.position());
            collectFormat(cell.format());
            const QTextTableCellFormat f = cell.format().toTableCellFormat();
            for (const QBrush &b :
                 {f.topBorderBrush(), f.leftBorderBrush(), f.bottomBorderBrush(), f.rightBorderBrush()})
                if (b.style() != Qt::NoBrush)
                    colorIndex(b.color());
        }
    }
}

void Writer::writeHeader()
{
    m_out += "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        m_out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238 ";
        // A semicolon ends a font entry, so one inside the family name would cut the name short.
        text(QString(m_fonts[i]).remove(u';'));
        m_out += ";}";
    }
    // The lone semicolon is colour 0, the automatic colour, and the reason why colorIndex counts
    // from 1.
    m_out += "}\n{\\colortbl;";
    for (const QColor &c : std::as_const(m_colors))
        m_out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
            + QByteArray::number(c.blue()) + ";";
    m_out += "}\n";
    if (m_lists.empty())
        return;
    QByteArray overrides;
    m_out += "{\\*\\listtable";
    for (QTextList *list : m_listOrder) {
        const ListStyleWords &w = listWords(list->format().style());
        const QByteArray n = QByteArray::number(m_lists.at(list));
        m_out += "\n{\\list\\listtemplateid" + n + "{\\listlevel\\levelnfc" + QByteArray::number(w.nfc) + "\\levelnfcn"
            + QByteArray::number(w.nfc) + "\\leveljc0\\levelstartat1";
        // The level text begins with its length. A bullet has length 1 and no number positions.
        // Numbering has length 2: \'00 stands for the number of level 0, then comes a full stop,
        // and \'01 in \levelnumbers says that the placeholder is the first character.
        if (w.bullet)
            m_out += "{\\leveltext\\'01\\u" + QByteArray::number(int(w.bullet)) + " ?;}{\\levelnumbers;}";
        else
            m_out += "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}";
        m_out += "\\fi-360\\li720}\\listid" + n + "}";
        // Paragraphs refer to a list through its override, not directly, so each list gets one.
        // They are gathered apart because their table follows the completed list table.
        overrides += "{\\listoverride\\listid" + n + "\\listoverridecount0\\ls" + n + "}";
    }
    m_out += "}\n{\\*\\listoverridetable" + overrides + "}\n";
}

void Writer::writeItems(const std::vector<Item> &list, bool inTable, bool lastEndsDocument)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (const auto *frame = std::get_if<QTextFrame *>(&list[i])) {
            auto *table = qobject_cast<QTextTable *>(*frame);
            if (table && !inTable)
                writeTable(table);   // a table inside a cell is written as its cells' paragraphs
            else
                writeItems(items((*frame)->begin(), (*frame)->end()), inTable, false);
            continue;
        }
        const bool last = i + 1 == list.size();
        const bool beforeTable = !inTable && !last && std::holds_alternative<QTextFrame *>(list[i + 1])
            && qobject_cast<QTextTable *>(std::get<QTextFrame *>(list[i + 1]));
        // Inside a cell \cell takes the place of the last \par; having both would add an empty
        // paragraph to the cell. In the same way a \par after the document's last paragraph would
        // read back as one more empty line.
        const char *ending = "\\par\n";
        if (last && inTable)
            ending = "\\cell\n";
        else if ((last && lastEndsDocument) || beforeTable)
            ending = "\n";   // the document's end, or the table that follows, ends the paragraph
        writeBlock(std::get<QTextBlock>(list[i]), inTable, ending);
    }
}

void Writer::writeBlock(const QTextBlock &block, bool inTable, const char *ending)
{
    const QTextBlockFormat f = block.blockFormat();
    // \pard resets the paragraph properties, which otherwise carry over from the paragraph before.
    // That is why the lines below may leave out whatever has its default value.
    m_out += "\\pard";
    if (inTable)
        m_out += "\\intbl";
    const Qt::Alignment align = f.alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        m_out += "\\qc";
    else if (align & Qt::AlignJustify)
        m_out += "\\qj";
    else if (align & Qt::AlignRight)
        m_out += "\\qr";
    auto number = [this](const char *word, double pixels) {
        if (pixels != 0)
            m_out += QByteArray(word) + QByteArray::number(twips(pixels));
    };
    number("\\li", f.leftMargin());
    number("\\ri", f.rightMargin());
    number("\\fi", f.textIndent());
    number("\\sb", f.topMargin());
    number("\\sa", f.bottomMargin());
    // 240 stands for a single line when \slmult1 is given, so 150 % becomes \sl360. Without the
    // multiple the value is in twips and its sign decides: negative is an exact height, positive a
    // minimum. A fixed 20 px gives \sl-300, a minimum of 20 px gives \sl300.
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        m_out += "\\sl" + QByteArray::number(std::lround(f.lineHeight() * 240 / 100)) + "\\slmult1";
        break;
    case QTextBlockFormat::FixedHeight:
        m_out += "\\sl-" + QByteArray::number(twips(f.lineHeight())) + "\\slmult0";
        break;
    case QTextBlockFormat::MinimumHeight:
        m_out += "\\sl" + QByteArray::number(twips(f.lineHeight())) + "\\slmult0";
        break;
    default: break;
    }
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        m_out += "\\pagebb";
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        m_out += "\\cbpat" + QByteArray::number(colorIndex(f.background().color()));
    if (QTextList *list = block.textList()) {
        // collect has already numbered the lists of all blocks, so the lookup finds its entry.
        // Indents count from 1 and levels from 0; the bounds keep the level within the nine that
        // RTF has.
        m_out += "\\ls" + QByteArray::number(m_lists[list]) + "\\ilvl"
            + QByteArray::number(qBound(0, list->format().indent() - 1, 8));
        // The marker as plain text, for readers that know nothing of list tables; those that do
        // skip this group and build the marker themselves.
        m_out += "{\\listtext ";
        text(list->itemText(block));
        m_out += "\\tab}";
    } else {
        // Ends the last control word. The space belongs to that word and does not show up as text.
        m_out += ' ';
    }
    for (auto it = block.begin(); !it.atEnd(); ++it)
        writeFragment(it.fragment());
    m_out += ending;
}

void Writer::writeFragment(const QTextFragment &fragment)
{
    const QTextCharFormat format = fragment.charFormat();
    const bool link = format.isAnchor() && !format.anchorHref().isEmpty();
    if (link) {
        m_out += "{\\field{\\*\\fldinst{HYPERLINK \"";
        // The address stands between quotation marks in the field instruction, so a quotation mark
        // inside it would end it early; %22 is its URL-encoded form.
        text(QString(format.anchorHref()).replace(u'"', QLatin1String("%22")));
        m_out += "\"}}{\\fldrslt";
    }
    // Each run has a group of its own, so its character format ends at the closing brace and
    // nothing has to be switched off for the next run.
    m_out += '{';
    writeCharFormat(format);
    if (format.isImageFormat()) {
        // Neighbouring images of equal format share one fragment, with one placeholder character
        // for each, so the picture is written as many times as the fragment is long.
        for (qsizetype i = 0; i < fragment.length(); ++i)
            writeImage(format.toImageFormat());
    } else {
        text(fragment.text());
    }
    m_out += '}';
    if (link)
        m_out += "}}";
}

void Writer::writeCharFormat(const QTextCharFormat &f)
{
    const qsizetype start = m_out.size();
    const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty() && !families.front().isEmpty())
        m_out += "\\f" + QByteArray::number(fontIndex(families.front()));
    // \fs counts half points: 10.5 pt becomes \fs21.
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
        m_out += "\\fs" + QByteArray::number(std::lround(f.fontPointSize() * 2));
    if (f.hasProperty(QTextFormat::FontWeight) && f.fontWeight() >= QFont::DemiBold)
        m_out += "\\b";
    if (f.fontItalic())
        m_out += "\\i";
    if (f.fontUnderline())
        m_out += "\\ul";
    if (f.fontStrikeOut())
        m_out += "\\strike";
    if (f.fontOverline())
        m_out += "\\overline";
    if (f.fontCapitalization() == QFont::AllUppercase)
        m_out += "\\caps";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        m_out += "\\super";
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        m_out += "\\sub";
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        m_out += "\\cf" + QByteArray::number(colorIndex(f.foreground().color()));
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        m_out += "\\chcbpat" + QByteArray::number(colorIndex(f.background().color()));
    // The space ends the last control word. When no word was written, it would turn into a visible
    // space at the start of the run, hence the check on the size.
    if (m_out.size() > start)
        m_out += ' ';
}

void Writer::writeImage(const QTextImageFormat &format)
{
    QByteArray data;
    QByteArray kind = "\\pngblip";
    const QVariant raw = m_doc->resource(QTextDocument::ImageResource, QUrl(format.name()));
    const QImage image = documentImage(m_doc, format.name());
    // An image that cannot be obtained leaves no trace in the output; the test comes before
    // anything is appended, so no half-open group remains.
    if (image.isNull())
        return;
    // FF D8 opens a JPEG file. Such bytes are passed on as they are, which avoids the growth and
    // loss of encoding them again; an image held in another form is written as PNG.
    if (raw.typeId() == QMetaType::QByteArray && raw.toByteArray().startsWith("\xFF\xD8")) {
        data = raw.toByteArray();
        kind = "\\jpegblip";
    } else {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // \picw and \pich carry the image's own size in pixels, the goal words the size shown, in
    // twips. An image 640 px wide shown at 320 px gives \picw640 and \picwgoal4800. A width or
    // height that the format leaves unset falls back to that of the image.
    const double width = format.width() > 0 ? format.width() : image.width();
    const double height = format.height() > 0 ? format.height() : image.height();
    m_out += "{\\pict" + kind + "\\picw" + QByteArray::number(image.width()) + "\\pich"
        + QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(twips(width)) + "\\pichgoal"
        + QByteArray::number(twips(height)) + "\n";
    const QByteArray hex = data.toHex();
    // Breaks the data into lines of 128 digits, or 64 bytes; the even count keeps the two digits
    // of a byte together.
    for (qsizetype i = 0; i < hex.size(); i += 128)
        m_out += hex.mid(i, 128) + '\n';
    m_out += '}';
}

// Describes one grid position of a row, merged or not. cellAt returns the same cell for all
// positions it covers, so a position that differs from the cell's own row or column is a
// continuation. For a 2 by 2 cell at (0,0), the origin gets \clvmgf and \clmgf, (0,1) gets \clmrg,
// (1,0) gets \clvmrg and (1,1) gets both continuation words.
void Writer::writeCellDef(QTextTable *table, int row, int column, int right)
{
    const QTextTableCell cell = table->cellAt(row, column);
    if (cell.row() != row)
        m_out += "\\clvmrg";
    if (cell.column() != column)
        m_out += "\\clmrg";
    if (cell.row() == row && cell.column() == column) {
        if (cell.rowSpan() > 1)
            m_out += "\\clvmgf";
        if (cell.columnSpan() > 1)
            m_out += "\\clmgf";
    }
    const QTextTableCellFormat f = cell.format().toTableCellFormat();
    switch (f.verticalAlignment()) {
    case QTextCharFormat::AlignTop: m_out += "\\clvertalt"; break;
    case QTextCharFormat::AlignMiddle: m_out += "\\clvertalc"; break;
    case QTextCharFormat::AlignBottom: m_out += "\\clvertalb"; break;
    default: break;
    }
    const double tableBorder = table->format().border();
    struct Side
    {
        const char *word;
        int width;
        int brush;
    };
    const Side sides[] = {
        {"\\clbrdrt", QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderBrush},
        {"\\clbrdrl", QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderBrush},
        {"\\clbrdrb", QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderBrush},
        {"\\clbrdrr", QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderBrush},
    };
    for (const Side &side : sides) {
        // A width set on the cell wins over the table's, even when it is 0, so a cell can drop one
        // side of a bordered table.
        const double width = f.hasProperty(side.width) ? f.doubleProperty(side.width) : tableBorder;
        if (width <= 0)
            continue;
        // A very thin border could round to 0 twips; at least 1 is written so that it is not lost.
        m_out += QByteArray(side.word) + "\\brdrs\\brdrw" + QByteArray::number(std::max(1, twips(width)));
        const QBrush brush = f.brushProperty(side.brush);
        m_out += "\\brdrcf"
            + QByteArray::number(colorIndex(brush.style() != Qt::NoBrush ? brush.color() : QColor(Qt::black)));
    }
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        m_out += "\\clcbpat" + QByteArray::number(colorIndex(f.background().color()));
    // \cellx closes the definition of the cell, so the words for merging, borders and shading have
    // to come before it. Its value is the right edge measured from the start of the row, not the
    // cell's width.
    m_out += "\\cellx" + QByteArray::number(right) + '\n';
}

void Writer::writeTable(QTextTable *table)
{
    const int rows = table->rows();
    const int columns = table->columns();
    const QList<QTextLength> constraints = table->format().columnWidthConstraints();
    std::vector<int> widths(size_t(columns), 0);
    int fixed = 0, open = 0;
    for (int c = 0; c < columns; ++c) {
        // Columns without a constraint, or with a variable one, keep width 0 and count as open.
        const QTextLength length = c < constraints.size() ? constraints[c] : QTextLength();
        if (length.type() == QTextLength::FixedLength)
            widths[size_t(c)] = twips(length.rawValue());
        else if (length.type() == QTextLength::PercentageLength)
            widths[size_t(c)] = int(kTableWidthTwips * length.rawValue() / 100);
        if (widths[size_t(c)] > 0)
            fixed += widths[size_t(c)];
        else
            ++open;
    }
    // Open columns share what the fixed ones leave, with a floor of 300 twips. With three columns,
    // one of them 200 px wide (3000 twips), the other two get (9638 - 3000) / 2 = 3319 each. If
    // the fixed ones already fill the width, the table simply grows wider.
    for (int &w : widths)
        if (w <= 0)
            w = std::max(300, (kTableWidthTwips - fixed) / std::max(1, open));

    for (int r = 0; r < rows; ++r) {
        m_out += "\\trowd\\trgaph" + QByteArray::number(twips(table->format().cellPadding())) + '\n';
        int right = 0;
        // All cell definitions of a row come before its content, as RTF expects, hence two passes
        // over the columns.
        for (int c = 0; c < columns; ++c) {
            right += widths[size_t(c)];
            writeCellDef(table, r, c, right);
        }
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // Readers match contents to definitions by counting, so a position covered by a merged
            // cell still needs an empty \cell; without it the later cells of the row would slide
            // to the left.
            if (cell.row() != r || cell.column() != c) {
                m_out += "\\pard\\intbl\\cell\n";
                continue;
            }
            writeItems(items(cell.begin(), cell.end()), true, false);
        }
        m_out += "\\row\n";
    }
}

// Escapes text for the body and the header alike, leaving pure ASCII. The order of the tests
// matters: tabs and line breaks are below 0x20 and must be handled before the branch that drops
// control characters.
void Writer::text(QStringView s)
{
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            m_out += '\\';
            m_out += char(u);
        } else if (u == '\t') {
            m_out += "\\tab ";
        } else if (u == QChar::LineSeparator || u == '\n' || u == QChar::ParagraphSeparator) {
            m_out += "\\line ";
        } else if (u == 0xA0) {
            m_out += "\\~";
        } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
            // The object replacement character only marks the place of an embedded object and has
            // no text of its own.
            continue;
        } else if (u < 0x80) {
            m_out += char(u);
        } else {
            m_out += "\\u" + QByteArray::number(int(qint16(u)));
            const QByteArray fallback = vyn::rtl::toCp1250(QStringView(&c, 1));
            if (fallback.size() == 1 && fallback != "?" && static_cast<unsigned char>(fallback[0]) >= 0x80)
                m_out += "\\'" + fallback.toHex();
            else
                m_out += '?';
        }
    }
}

}   // namespace

// A null document gives an empty array, whereas an empty document still gives a complete RTF file
// with its header.
QByteArray writeRtf(const QTextDocument *document)
{
    if (!document)
        return {};
    return Writer(document).run();
}

}   // namespace vyn::richtext
