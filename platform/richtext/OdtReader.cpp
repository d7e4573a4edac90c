// SPDX-License-Identifier: GPL-3.0-or-later
#include "OdtReader.h"

#include "TextImages.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>
#include <zip.h>

namespace vyn::richtext {

namespace {

// Fills a QTextDocument from the zip package of an OpenDocument text. The reader opens the
// archive, turns content.xml into a tree of Node, measures that tree against the limits and clears
// the document after the last check, so a refused file leaves the old content in place. Builder
// then stores the named styles and walks the body with a cursor, looking each style up by name as
// it meets it. Its methods share two pieces of state: whether the current block is still free, and
// which list is being filled. Pictures are read during the walk, so the archive has to stay open
// until the body is done.
struct ZipCloser
{
    // zip_discard frees the archive without writing anything back, which suits a file opened just
    // for reading; zip_close would be the call that saves changes.
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
// Closes an entry at the end of readEntry, thus before the archive it belongs to is discarded.
struct EntryCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// The most bytes one entry may unpack to (64 MiB). It holds for each entry by itself, not for
// their sum.
constexpr zip_uint64_t kMaxEntry = 64 * 1024 * 1024;

// Unpacks one whole entry into memory. A missing entry, an unknown or too large size, a failed
// open and a short read all give nullopt, so callers have one failure to handle; an entry of zero
// bytes gives an empty array instead.
std::optional<QByteArray> readEntry(zip_t *archive, const QString &name)
{
    const QByteArray entry = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size is tested before the buffer is allocated, so the size an entry claims can't ask for
    // more than kMaxEntry. The valid flag comes first because libzip fills in stat.size only when
    // it is set.
    if (zip_stat(archive, entry.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxEntry)
        return std::nullopt;
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen(archive, entry.constData(), 0));
    if (!file)
        return std::nullopt;
    // The bytes may stay uninitialized because the read below has to fill all of them; otherwise
    // the array is dropped.
    QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
    if (zip_fread(file.get(), data.data(), stat.size) != zip_int64_t(stat.size))
        return std::nullopt;
    return data;
}

// A small element tree of content.xml: names are "prefix:local" as the file writes them.
struct Node
{
    QString name;
    QHash<QString, QString> attributes;
    QString text;   // a text node when name is empty
    std::vector<Node> children;

    QString attr(const char *key) const { return attributes.value(QString::fromLatin1(key)); }
};

// The tree of the XML; `elements` counts its elements, and reading stops past kOdtMaxElements.
Node parse(const QByteArray &xml, int *elements = nullptr)
{
    Node root;
    // The path of open elements, root first. The pointers into the children vectors stay valid
    // because new nodes go only into the last element of the path: the vector holding an open
    // element doesn't grow until that element is closed.
    std::vector<Node *> stack{&root};
    QXmlStreamReader reader(xml);
    int count = 0;
    // The depth limit bounds the recursion of the functions that walk the tree later. The count
    // may go one past kOdtMaxElements before the loop ends, and that surplus is how pastLimit
    // learns that reading stopped early.
    while (!reader.atEnd() && stack.size() < 200 && count <= kOdtMaxElements) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++count;
            Node node;
            node.name = reader.qualifiedName().toString();
            for (const QXmlStreamAttribute &a : reader.attributes())
                node.attributes.insert(a.qualifiedName().toString(), a.value().toString());
            stack.back()->children.push_back(std::move(node));
            stack.push_back(&stack.back()->children.back());
            break;
        }
        case QXmlStreamReader::EndElement:
            // The root stands for the document, not for an element, so it is never popped and
            // stack.back() always exists.
            if (stack.size() > 1)
                stack.pop_back();
            break;
        case QXmlStreamReader::Characters: {
            // Text becomes a child of its own, so text and elements keep their order:
            // "a<text:s/>b" gives three children, and inlines can replay them in turn.
            Node node;
            node.text = reader.text().toString();
            stack.back()->children.push_back(std::move(node));
            break;
        }
        default: break;
        }
    }
    if (elements)
        *elements = count;
    return root;
}

// The rows of a table, header and grouped rows included.
std::vector<const Node *> tableRows(const Node &table)
{
    std::vector<const Node *> rows;
    // The lambda is handed itself as an argument, since it can't call itself by the name of the
    // variable it is stored in. It doesn't go into cells, so the rows of a nested table aren't
    // counted as rows of this one.
    const auto collectRows = [&rows](const Node &parent, const auto &self) -> void {
        for (const Node &child : parent.children) {
            if (child.name == QLatin1String("table:table-row"))
                rows.push_back(&child);
            else if (child.name == QLatin1String("table:table-header-rows")
                     || child.name == QLatin1String("table:table-rows"))
                self(child, self);
        }
    };
    collectRows(table, collectRows);
    return rows;
}

// The columns of the table's grid: its widest row, repeated cells counted, at most 63.
int tableColumns(const std::vector<const Node *> &rows)
{
    // For example, a row with one cell repeated 3 times and one plain cell needs 3 + 1 = 4
    // columns; beside a row of two plain cells the grid gets max(4, 2) = 4. No rows, or rows
    // without cells, give 0, and table() then inserts nothing.
    int columns = 0;
    for (const Node *row : rows) {
        int n = 0;
        for (const Node &cell : row->children)
            if (cell.name == QLatin1String("table:table-cell")
                || cell.name == QLatin1String("table:covered-table-cell"))
                n += std::clamp(cell.attr("table:number-columns-repeated").toInt(), 1, 64);
        columns = std::max(columns, n);
    }
    return std::min(columns, 63);
}

// Converts a length to pixels at 96 per inch: "2.54cm" gives 96 and "12pt" gives 12 * 96 / 72 =
// 16. A bare number is taken as pixels; an empty text, a percentage or anything else that isn't a
// number gives 0.
double pixels(const QString &length)
{
    static const std::pair<const char *, double> units[] = {{"cm", 96 / 2.54}, {"mm", 96 / 25.4}, {"in", 96},
                                                            {"pt", 96 / 72.0}, {"pc", 16},        {"px", 1}};
    for (const auto &[unit, factor] : units)
        if (length.endsWith(QLatin1String(unit)))
            return length.chopped(2).toDouble() * factor;
    return length.toDouble();
}

// What a named style sets for characters, paragraphs and table cells. Properties it doesn't
// mention stay unset in the formats, so merging one style over another changes only what was
// given.
struct Style
{
    QTextCharFormat chr;
    QTextBlockFormat blk;
    QTextTableCellFormat cell;
};

// The spaces a <text:s> stands for.
int repeatedSpaces(const Node &space)
{
    // A missing count means one space. The upper bound keeps a single small element from growing
    // into a huge text; tables() counts with this same function, so the character limit sees the
    // number that inlines inserts.
    return std::clamp(space.attr("text:c").isEmpty() ? 1 : space.attr("text:c").toInt(), 1, 1000);
}

// Turns the tree into document content. It borrows the archive and the document, which must
// outlive it, and styles() has to run before body(), because an unknown style name quietly gives
// an empty format.
class Builder
{
public:
    Builder(zip_t *archive, QTextDocument *document) : m_zip(archive), m_doc(document) {}

    // May be called more than once: later calls add to the styles already stored, replace those of
    // the same name and can build on them as parents.
    void styles(const Node &node);
    void body(const Node &node, QTextCursor &cursor);

private:
    void paragraph(const Node &node, QTextCursor &cursor);
    void inlines(const Node &node, QTextCursor &cursor, const QTextCharFormat &format);
    void list(const Node &node, QTextCursor &cursor, int level, QTextListFormat::Style style);
    void table(const Node &node, QTextCursor &cursor);
    void image(const Node &frame, QTextCursor &cursor);
    void newBlock(QTextCursor &cursor);

    // A picture file of the package already made a document resource: its name and size.
    struct Picture
    {
        QString name;
        QSize size;
    };

    zip_t *m_zip;
    QTextDocument *m_doc;
    QHash<QString, Style> m_styles;
    QHash<QString, QTextListFormat::Style> m_listStyles;
    bool m_blockOpen = true;   // the cursor's block holds nothing yet
    // The list being filled at the current level, or null when the next list paragraph has to
    // create one. The document owns it.
    QTextList *m_list = nullptr;
    QHash<QString, Picture> m_pictures;   // by the entry's name; a null name: no picture there
};

// Children other than list styles and named styles are passed over.
void Builder::styles(const Node &node)
{
    for (const Node &s : node.children) {
        if (s.name == QLatin1String("text:list-style")) {
            QTextListFormat::Style style = QTextListFormat::ListDisc;
            for (const Node &level : s.children) {
                if (level.name != QLatin1String("text:list-level-style-number"))
                    continue;
                const QString f = level.attr("style:num-format");
                style = f == QLatin1String("a") ? QTextListFormat::ListLowerAlpha
                    : f == QLatin1String("A")   ? QTextListFormat::ListUpperAlpha
                    : f == QLatin1String("i")   ? QTextListFormat::ListLowerRoman
                    : f == QLatin1String("I")   ? QTextListFormat::ListUpperRoman
                                                : QTextListFormat::ListDecimal;
                break;
            }
            m_listStyles.insert(s.attr("style:name"), style);
            continue;
        }
        if (s.name != QLatin1String("style:style"))
            continue;
        // Inheritance is a copy: the style starts as its parent and the properties below overwrite
        // parts of it. The parent must therefore be stored already; an unknown or absent one gives
        // an empty start.
        Style style = m_styles.value(s.attr("style:parent-style-name"));
        for (const Node &p : s.children) {
            const auto a = [&p](const char *key) { return p.attr(key); };
            if (p.name == QLatin1String("style:text-properties")) {
                QTextCharFormat &c = style.chr;
                if (a("fo:font-weight") == QLatin1String("bold"))
                    c.setFontWeight(QFont::Bold);
                if (a("fo:font-style") == QLatin1String("italic"))
                    c.setFontItalic(true);
                if (!a("style:text-underline-style").isEmpty()
                    && a("style:text-underline-style") != QLatin1String("none"))
                    c.setFontUnderline(true);
                if (!a("style:text-line-through-style").isEmpty()
                    && a("style:text-line-through-style") != QLatin1String("none"))
                    c.setFontStrikeOut(true);
                if (!a("style:text-overline-style").isEmpty()
                    && a("style:text-overline-style") != QLatin1String("none"))
                    c.setFontOverline(true);
                // A missing or unreadable colour makes an invalid QColor, and the inherited colour
                // stays.
                if (QColor col(a("fo:color")); col.isValid())
                    c.setForeground(col);
                if (QColor col(a("fo:background-color")); col.isValid())
                    c.setBackground(col);
                // Sizes in other units, such as a percentage of the parent's size, are left out
                // and the inherited size stays.
                if (a("fo:font-size").endsWith(QLatin1String("pt")))
                    c.setFontPointSize(a("fo:font-size").chopped(2).toDouble());
                const QString family = a("fo:font-family").isEmpty() ? a("style:font-name") : a("fo:font-family");
                // Names with spaces may be written in single quotes, which aren't part of the
                // family name.
                if (!family.isEmpty())
                    c.setFontFamilies({QString(family).remove(u'\'')});
                // The value may carry more after the keyword, as in "super 58%", so only its
                // beginning is compared.
                if (a("style:text-position").startsWith(QLatin1String("super")))
                    c.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
                if (a("style:text-position").startsWith(QLatin1String("sub")))
                    c.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            } else if (p.name == QLatin1String("style:paragraph-properties")) {
                QTextBlockFormat &b = style.blk;
                const QString align = a("fo:text-align");
                if (align == QLatin1String("center"))
                    b.setAlignment(Qt::AlignHCenter);
                else if (align == QLatin1String("end") || align == QLatin1String("right"))
                    b.setAlignment(Qt::AlignRight);
                else if (align == QLatin1String("justify"))
                    b.setAlignment(Qt::AlignJustify);
                else if (!align.isEmpty())
                    b.setAlignment(Qt::AlignLeft);
                // Margins are set only when given; pixels() turns an empty text into 0, which
                // would wipe out the inherited margin.
                if (!a("fo:margin-left").isEmpty())
                    b.setLeftMargin(pixels(a("fo:margin-left")));
                if (!a("fo:margin-right").isEmpty())
                    b.setRightMargin(pixels(a("fo:margin-right")));
                if (!a("fo:text-indent").isEmpty())
                    b.setTextIndent(pixels(a("fo:text-indent")));
                if (!a("fo:margin-top").isEmpty())
                    b.setTopMargin(pixels(a("fo:margin-top")));
                if (!a("fo:margin-bottom").isEmpty())
                    b.setBottomMargin(pixels(a("fo:margin-bottom")));
                if (a("fo:break-before") == QLatin1String("page"))
                    b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                if (QColor col(a("fo:background-color")); col.isValid())
                    b.setBackground(col);
            } else if (p.name == QLatin1String("style:table-cell-properties")) {
                if (QColor col(a("fo:background-color")); col.isValid())
                    style.cell.setBackground(col);
                const QString border = a("fo:border");
                if (!border.isEmpty() && border != QLatin1String("none")) {
                    // The four setters have the same signature, so one loop over member pointers
                    // sets each side. Width, line style and colour of the border aren't read: any
                    // border becomes 1 wide.
                    for (auto set : {&QTextTableCellFormat::setLeftBorder, &QTextTableCellFormat::setRightBorder,
                                     &QTextTableCellFormat::setTopBorder, &QTextTableCellFormat::setBottomBorder})
                        (style.cell.*set)(1);
                }
                const QString valign = a("style:vertical-align");
                if (valign == QLatin1String("middle"))
                    style.cell.setVerticalAlignment(QTextCharFormat::AlignMiddle);
                else if (valign == QLatin1String("bottom"))
                    style.cell.setVerticalAlignment(QTextCharFormat::AlignBottom);
                else if (valign == QLatin1String("top"))
                    style.cell.setVerticalAlignment(QTextCharFormat::AlignTop);
            }
        }
        m_styles.insert(s.attr("style:name"), style);
    }
}

// Gives the next paragraph a block to write in. A new document and a new table cell already hold
// one empty block, and the first paragraph must use it, or an empty line would stand above the
// text.
void Builder::newBlock(QTextCursor &cursor)
{
    if (m_blockOpen) {
        m_blockOpen = false;
        return;
    }
    // Empty formats are passed because insertBlock without arguments would carry over those of the
    // block before, its margins and alignment included.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

// Handles the block level of the text, a section or a cell. Sections add nothing of their own and
// their content runs on in the same flow; elements not named here are skipped with everything in
// them.
void Builder::body(const Node &node, QTextCursor &cursor)
{
    for (const Node &child : node.children) {
        if (child.name == QLatin1String("text:p") || child.name == QLatin1String("text:h"))
            paragraph(child, cursor);
        else if (child.name == QLatin1String("text:list"))
            list(child, cursor, 1, m_listStyles.value(child.attr("text:style-name"), QTextListFormat::ListDisc));
        else if (child.name == QLatin1String("table:table"))
            table(child, cursor);
        else if (child.name == QLatin1String("text:section") || child.name == QLatin1String("office:text"))
            body(child, cursor);
    }
}

void Builder::paragraph(const Node &node, QTextCursor &cursor)
{
    newBlock(cursor);
    const Style style = m_styles.value(node.attr("text:style-name"));
    QTextBlockFormat blk = style.blk;
    cursor.setBlockFormat(blk);
    if (m_list)
        m_list->add(cursor.block());
    inlines(node, cursor, style.chr);
}

// Inserts the mixed content of a paragraph, recursing through its wrappers. The format goes down
// by value, so what a span changes ends with that span.
void Builder::inlines(const Node &node, QTextCursor &cursor, const QTextCharFormat &format)
{
    for (const Node &child : node.children) {
        if (child.name.isEmpty()) {
            // Runs of white space are one space; none at the start of a paragraph or after a space.
            static const QRegularExpression blanks(QStringLiteral("[ \t\r\n]+"));
            QString text = child.text;
            text.replace(blanks, QStringLiteral(" "));
            // The text before the cursor is taken from the document, not from the sibling node, so
            // the rule also holds across spans: "a " followed by a span with " b" gives "a b".
            const QString before = cursor.block().text().left(cursor.positionInBlock());
            if (text.startsWith(u' ') && (before.isEmpty() || before.endsWith(u' ')))
                text.remove(0, 1);
            if (!text.isEmpty())
                cursor.insertText(text, format);
        } else if (child.name == QLatin1String("text:span")) {
            QTextCharFormat f = format;
            // The span's style is merged over the surrounding format: an italic span in a bold
            // paragraph comes out bold and italic.
            f.merge(m_styles.value(child.attr("text:style-name")).chr);
            inlines(child, cursor, f);
        } else if (child.name == QLatin1String("text:a")) {
            QTextCharFormat f = format;
            f.setAnchor(true);
            f.setAnchorHref(child.attr("xlink:href"));
            inlines(child, cursor, f);
        } else if (child.name == QLatin1String("text:s")) {
            cursor.insertText(QString(repeatedSpaces(child), u' '), format);
        } else if (child.name == QLatin1String("text:tab")) {
            cursor.insertText(QStringLiteral("\t"), format);
        } else if (child.name == QLatin1String("text:line-break")) {
            // The line separator breaks the line inside the block, so the paragraph's format and
            // list entry stay one.
            cursor.insertText(QString(QChar::LineSeparator), format);
        } else if (child.name == QLatin1String("draw:frame")) {
            image(child, cursor);
        } else {
            inlines(child, cursor, format);   // fields and other wrappers: their text
        }
    }
}

// Builds one QTextList for each nesting level. The level becomes the indent, and a nested list
// whose style name is missing or unknown takes the style of the list around it.
void Builder::list(const Node &node, QTextCursor &cursor, int level, QTextListFormat::Style style)
{
    // The outer list is put aside and restored at the end, so items that follow a nested list join
    // the outer one again and its numbering goes on.
    QTextList *outer = m_list;
    m_list = nullptr;
    for (const Node &item : node.children) {
        if (item.name != QLatin1String("text:list-item") && item.name != QLatin1String("text:list-header"))
            continue;
        for (const Node &child : item.children) {
            if (child.name == QLatin1String("text:list")) {
                list(child, cursor, level + 1, m_listStyles.value(child.attr("text:style-name"), style));
            } else if (child.name == QLatin1String("text:p") || child.name == QLatin1String("text:h")) {
                newBlock(cursor);
                const Style s = m_styles.value(child.attr("text:style-name"));
                // The block format is set before the block joins the list, because membership is
                // kept in the block format and setting a new one afterwards would drop it.
                cursor.setBlockFormat(s.blk);
                // The list is created at its first paragraph, since createList works on the
                // cursor's current block; a list without paragraphs creates nothing.
                if (!m_list) {
                    QTextListFormat f;
                    f.setStyle(style);
                    f.setIndent(level);
                    m_list = cursor.createList(f);
                } else {
                    m_list->add(cursor.block());
                }
                m_blockOpen = false;
                inlines(child, cursor, s.chr);
            }
        }
    }
    m_list = outer;
}

// Inserts the whole grid at once and then fills it cell by cell through body(), which may come
// back here for a nested table.
void Builder::table(const Node &node, QTextCursor &cursor)
{
    const std::vector<const Node *> rows = tableRows(node);
    const int columns = tableColumns(rows);
    if (rows.empty() || columns == 0)
        return;
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    if (m_blockOpen)
        m_blockOpen = false;
    QTextTable *t = cursor.insertTable(int(rows.size()), columns, format);
    for (int r = 0; r < int(rows.size()); ++r) {
        int c = 0;
        for (const Node &cell : rows[size_t(r)]->children) {
            // Cells beyond the grid are dropped. The check also keeps columns - c at 1 or more,
            // which std::clamp needs for its upper bound below.
            if (c >= columns)
                break;
            if (cell.name == QLatin1String("table:covered-table-cell")) {
                ++c;
                continue;
            }
            if (cell.name != QLatin1String("table:table-cell"))
                continue;
            // Spans are cut to the grid: in a table of 3 rows, a cell in row index 1 spanning 5
            // rows gets 3 - 1 = 2.
            const int rowSpan = std::clamp(cell.attr("table:number-rows-spanned").toInt(), 1, int(rows.size()) - r);
            const int colSpan = std::clamp(cell.attr("table:number-columns-spanned").toInt(), 1, columns - c);
            if (rowSpan > 1 || colSpan > 1)
                t->mergeCells(r, c, rowSpan, colSpan);
            QTextTableCell target = t->cellAt(r, c);
            // The style is merged into the cell's current format, not put in its place, so what
            // the table has already stored there, such as the spans, survives.
            QTextCharFormat cellFormat = target.format();
            cellFormat.merge(m_styles.value(cell.attr("table:style-name")).cell);
            target.setFormat(cellFormat);
            QTextCursor inner = target.firstCursorPosition();
            // A cell starts with an empty block of its own and outside any list, so both states
            // are reset for its content and put back afterwards. Without this, cell text would
            // start with an empty line.
            const bool wasOpen = std::exchange(m_blockOpen, true);
            QTextList *outer = std::exchange(m_list, nullptr);
            body(cell, inner);
            m_list = outer;
            m_blockOpen = wasOpen;
            c += colSpan;
        }
    }
    // The cursor still stands where the table was inserted. It goes to the last cell and then one
    // block on, to the empty block the document keeps behind a table; the next paragraph fills
    // that block, hence the flag.
    cursor = t->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    m_blockOpen = true;
}

// Places the picture of a frame. The first draw:image decides: if its file can't be read or
// decoded, the frame shows nothing.
void Builder::image(const Node &frame, QTextCursor &cursor)
{
    for (const Node &child : frame.children) {
        if (child.name != QLatin1String("draw:image"))
            continue;
        // Each picture file is decoded and added to the document once, however many frames show it.
        const QString entry = child.attr("xlink:href");
        auto it = m_pictures.find(entry);
        if (it == m_pictures.end()) {
            const std::optional<QByteArray> data = readEntry(m_zip, entry);
            const QImage picture = data ? QImage::fromData(*data) : QImage();
            Picture made;
            if (!picture.isNull()) {
                made = {newImageName(), picture.size()};
                m_doc->addResource(QTextDocument::ImageResource, QUrl(made.name), picture);
            }
            // Failures are stored too, with a null name, so a bad picture used in many frames is
            // tried once.
            it = m_pictures.insert(entry, made);
        }
        if (it->name.isEmpty())
            return;
        const double width = pixels(frame.attr("svg:width"));
        const double height = pixels(frame.attr("svg:height"));
        QTextImageFormat format;
        format.setName(it->name);
        // A size that is missing, or given as a percentage, comes out of pixels() as 0, and the
        // picture's own size in pixels is used.
        format.setWidth(width > 0 ? width : it->size.width());
        format.setHeight(height > 0 ? height : it->size.height());
        cursor.insertImage(format);
        return;
    }
}

// Searches depth first in document order and returns the first match, or null; the node passed in
// isn't tested itself. The result points into the tree, which must outlive it.
const Node *find(const Node &node, const QString &name)
{
    for (const Node &child : node.children) {
        if (child.name == name)
            return &child;
        if (const Node *deeper = find(child, name))
            return deeper;
    }
    return nullptr;
}

// The deepest nesting of tables under the node, the cells of their grids, the pictures placed and
// the characters of the text (repeated spaces as many as they stand for).
struct Tables
{
    int depth = 0;
    qint64 cells = 0;
    qint64 pictures = 0;
    qint64 characters = 0;
};

// Adds up the children first, then the node itself. For example, a table of 2 rows and 3 columns
// with a 2 by 2 table in one cell gives depth 2 and 6 + 4 = 10 cells.
Tables tables(const Node &node)
{
    Tables t;
    for (const Node &child : node.children) {
        const Tables inner = tables(child);
        t.depth = std::max(t.depth, inner.depth);
        t.cells += inner.cells;
        t.pictures += inner.pictures;
        t.characters += inner.characters;
    }
    if (node.name.isEmpty())
        t.characters += node.text.size();
    else if (node.name == QLatin1String("text:s"))
        t.characters += repeatedSpaces(node);
    else if (node.name == QLatin1String("draw:image"))
        ++t.pictures;
    if (node.name == QLatin1String("table:table")) {
        const std::vector<const Node *> rows = tableRows(node);
        ++t.depth;
        // The same two functions size the real table in Builder, so the count matches the grid
        // that would be created; keep them shared. The 64-bit product and sum leave room for many
        // tables.
        t.cells += qint64(rows.size()) * tableColumns(rows);
    }
    return t;
}

// The reason a parsed letter goes past a limit; empty within them.
QString pastLimit(const Node &text, int elements)
{
    // This comes first because the tree is incomplete once the element limit is passed, and the
    // sums below would cover just a part of it.
    if (elements > kOdtMaxElements)
        return QStringLiteral("plik zawiera więcej niż %1 elementów").arg(kOdtMaxElements);
    const Tables t = tables(text);
    if (t.depth > kOdtMaxTableDepth)
        return QStringLiteral("plik zawiera tabele zagnieżdżone głębiej niż %1 poziomów").arg(kOdtMaxTableDepth);
    if (t.cells > kOdtMaxTableCells)
        return QStringLiteral("tabele pliku mają razem więcej niż %1 komórek").arg(kOdtMaxTableCells);
    if (t.pictures > kOdtMaxPictures)
        return QStringLiteral("plik zawiera więcej niż %1 obrazów").arg(kOdtMaxPictures);
    if (t.characters > kOdtMaxCharacters)
        return QStringLiteral("tekst pliku ma więcej niż %1 znaków").arg(kOdtMaxCharacters);
    return QString();
}

}   // namespace

// Returns false with a reason when a limit is passed; for a file that can't be opened or has no
// text it returns false and leaves reason alone. The caller may pass null for reason.
bool readOdt(const QString &path, QTextDocument *document, QString *reason)
{
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!archive)
        return false;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Tested apart from readEntry, which would refuse a large entry without telling why. If the
    // entry is missing, this is skipped and readEntry below fails.
    if (zip_stat(archive.get(), "content.xml", 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)
        && stat.size > zip_uint64_t(kOdtMaxContentBytes)) {
        if (reason)
            *reason = QStringLiteral("treść pliku ma więcej niż %1 MB").arg(kOdtMaxContentBytes / (1024 * 1024));
        return false;
    }
    const std::optional<QByteArray> content = readEntry(archive.get(), QStringLiteral("content.xml"));
    if (!content)
        return false;
    int elements = 0;
    const Node root = parse(*content, &elements);
    const Node *text = find(root, QStringLiteral("office:text"));
    // When parsing stopped at the element limit, office:text may not have been reached. That case
    // goes on to pastLimit, which then always gives a reason, so text is never null after the next
    // check.
    if (!text && elements <= kOdtMaxElements)
        return false;
    if (const QString limit = pastLimit(text ? *text : root, elements); !limit.isEmpty()) {
        if (reason)
            *reason = limit;
        return false;
    }
    // Nothing before this point touches the document; from here on nothing fails, and a picture or
    // style that can't be read is merely left out.
    document->clear();
    Builder builder(archive.get(), document);
    // Stays an empty node when styles.xml is missing, so the search below finds nothing and the
    // text is read without the common styles.
    Node named;
    if (const std::optional<QByteArray> styles = readEntry(archive.get(), QStringLiteral("styles.xml")))
        named = parse(*styles);
    // Common styles go in before the automatic ones of content.xml, because automatic styles name
    // them as parents and styles() looks a parent up at once.
    if (const Node *common = find(named, QStringLiteral("office:styles")))
        builder.styles(*common);
    if (const Node *automatic = find(root, QStringLiteral("office:automatic-styles")))
        builder.styles(*automatic);
    QTextCursor cursor(document);
    builder.body(*text, cursor);
    return true;
}

}   // namespace vyn::richtext
