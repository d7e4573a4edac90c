// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfReader.h"

#include "Cp1250.h"
#include "TextImages.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vyn::richtext {

namespace {

// Turns RTF bytes into the content of a QTextDocument in one pass, without building a tree. Reader
// walks the bytes, keeps a stack of State that grows at "{" and shrinks at "}", and gathers text
// until a control word, a group edge or a paragraph end flushes it into an Op. Ops outside tables
// go straight to a Sink on the document's cursor; those of table cells wait in rows until
// finishTable knows the whole grid. Passing a limit stops the reading, and readRtf and insertRtf
// then report the refusal and keep nothing of the content.
constexpr int kMaxColumns = 63;
// A twip is 1/1440 inch, so at 96 pixels per inch 15 twips make one pixel: \li720 becomes a margin
// of 48.
constexpr double kTwipsPerPixel = 15.0;

// What the bytes of the current group are for. Nested groups inherit the value, which is how Skip
// swallows a whole subtree; closeGroup runs endDestination when a closed group's value differs
// from its parent's.
enum class Dest {
    Text,
    Skip,
    FontTable,
    ColorTable,
    Pict,
    FldInst,
    ListTable,
    List,
    ListLevel,
    LevelText,
    OverrideTable,
    Override,
};

// The cell side the next \brdr words apply to. With None, applyBorderWord changes nothing, which
// is how row and paragraph borders are passed over.
enum class BorderSide { None, Top, Left, Bottom, Right };

// Formatting and mode that RTF scopes to a group: openGroup pushes a copy and closeGroup drops it,
// so a change made inside braces ends there. Data that must outlive its group, such as fonts,
// colours and list definitions, lives in Reader instead.
struct State
{
    Dest dest = Dest::Text;
    QTextCharFormat chr;
    // -1 while no \f is in force: charFormat then sets no family, and codePage asks the default
    // font.
    int font = -1;
    QTextBlockFormat para;
    bool inTable = false;
    // The \ls number of the paragraph's list; 0 means no list.
    int ls = 0;
    int ilvl = 0;
    int uc = 1;
    // Set on a field's group by endDestination, so the field's visible text inherits it and it
    // vanishes when the field closes.
    QString href;
};

// One step of the content, played on a cursor at once or, inside a table cell, when the table ends.
struct Op
{
    // EndBlock formats the current paragraph and opens the next one; LastBlock only formats it. A
    // table cell and the document already own a block, so closing them with EndBlock would leave
    // an empty paragraph behind.
    enum Kind { Text, Image, EndBlock, LastBlock } kind = Text;
    QString text;
    // For an Image step this carries a QTextImageFormat, recovered with toImageFormat when the
    // step is played.
    QTextCharFormat chr;
    QTextBlockFormat blk;
    // Identifies list and level together, see blockOp; -1 for a paragraph outside lists.
    int listKey = -1;
    QTextListFormat list;
};

struct CellDef
{
    // The cell's right edge in twips. The left edge is not stored, since it is where the cell
    // before ends.
    int right = 0;
    bool hFirst = false, hMerged = false, vFirst = false, vMerged = false;
    QTextTableCellFormat format;
};

// A finished row waiting for its table. Definitions and cells match by index, and endRow makes
// sure there are at least as many definitions as cells.
struct PendingRow
{
    std::vector<CellDef> defs;
    std::vector<std::vector<Op>> cells;
};

struct Font
{
    QString name;
    // -1 when the font table gave none, which leaves the choice of code page to the document's own
    // setting.
    int charset = -1;
};

struct ListLevel
{
    // The numbering kind from \levelnfc; values outside 0 to 4 are drawn as bullets by
    // styleOfLevel.
    int nfc = 0;
    QString text;
};

struct Picture
{
    QString kind;   // "png", "jpeg", "wmf", "emf", "bmp" or empty
    QByteArray data;
    // The first digit of a hex pair waiting for its second, or -1. It has to persist because line
    // breaks and spaces may stand between the two.
    int hexHigh = -1;
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
};

// Maps an RTF font charset to a Windows code page. 0 means no mapping, and codePage then falls
// back to the document's setting.
int codePageOfCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 161: return 1253;
    case 162: return 1254;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 238: return 1250;
    default: return 0;
    }
}

QTextListFormat::Style styleOfLevel(const ListLevel &level)
{
    switch (level.nfc) {
    case 0: return QTextListFormat::ListDecimal;
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    default: break;
    }
    // A level that is not numbered takes its shape from its bullet character; a plain disc is
    // assumed when the text holds nothing usable.
    QChar mark(0x2022);
    // Searched from the end because the level text starts with a length byte and closes with ";".
    // With U+0001, U+25AA and ";" the loop passes the semicolon, stops at U+25AA and the result is
    // a square.
    for (qsizetype i = level.text.size() - 1; i >= 0; --i) {
        if (level.text[i] != u';' && level.text[i].unicode() >= 0x20) {
            mark = level.text[i];
            break;
        }
    }
    if (mark == QChar(0x25E6) || mark == u'o')
        return QTextListFormat::ListCircle;
    if (mark == QChar(0x25AA) || mark == QChar(0x25A0) || mark == QChar(0xA7))
        return QTextListFormat::ListSquare;
    return QTextListFormat::ListDisc;
}

// Plays content steps on one cursor, keeping the lists it made.
class Sink
{
public:
    explicit Sink(const QTextCursor &cursor) : m_cursor(cursor) {}

    QTextCursor &cursor() { return m_cursor; }

    void play(const Op &op)
    {
        switch (op.kind) {
        case Op::Text: m_cursor.insertText(op.text, op.chr); break;
        case Op::Image: m_cursor.insertImage(op.chr.toImageFormat()); break;
        case Op::EndBlock:
        case Op::LastBlock:
            finishBlock(op);
            // The new block gets empty formats explicitly; otherwise it would inherit those of the
            // paragraph just finished.
            if (op.kind == Op::EndBlock)
                m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            break;
        }
    }

    // Puts the items met into their lists, in the order of the document, once the data has been read
    // whole: Qt marks every item of a list changed whenever one joins it (a list of
    // kRtfMaxListParagraphs items takes about a third of a second), and data refused past a limit
    // costs no joining.
    void joinLists()
    {
        std::map<int, QTextList *> lists;
        for (const Item &item : m_items) {
            // A reference into the map, so a newly created list replaces the old one under that
            // key. When an item's style differs from its list's, a new list starts and later items
            // of the key are compared with that one.
            QTextList *&list = lists[item.listKey];
            if (list && list->format().style() == item.format.style())
                list->add(item.block);
            else
                list = QTextCursor(item.block).createList(item.format);
        }
        m_items.clear();
    }

private:
    void finishBlock(const Op &op)
    {
        // Formats the block the cursor stands in, so it must run after the paragraph's text and
        // before insertBlock moves the cursor on. List membership is only noted here, for
        // joinLists.
        m_cursor.setBlockFormat(op.blk);
        if (op.listKey >= 0)
            m_items.push_back({m_cursor.block(), op.listKey, op.list});
    }

    struct Item
    {
        QTextBlock block;
        int listKey = -1;
        QTextListFormat format;
    };

    QTextCursor m_cursor;
    std::vector<Item> m_items;
};

class Reader
{
public:
    Reader(QByteArrayView data, const QTextCursor &cursor) : m_data(data), m_main(cursor) {}

    void run();
    // Why the data was refused (a limit passed); empty when it was read.
    const QString &refusal() const { return m_refusal; }

private:
    // Input
    int peek() const { return m_pos < m_data.size() ? static_cast<unsigned char>(m_data[m_pos]) : -1; }
    void controlWord();
    void controlSymbol();
    void openGroup();
    void closeGroup();
    void character(char byte);
    void refuse(const QString &reason);

    // Text
    void addByte(char byte);
    void addText(const QString &text);
    void appendDecoded(const QString &text);
    void flushBytes();
    void flushText();
    int codePage() const;
    QTextCharFormat charFormat() const;

    // Paragraphs and tables
    void put(Op op);
    Op blockOp(bool last);
    void endParagraph(bool last);
    void endCell();
    void endRow();
    void finishTable();
    void addImage(const QImage &image, double width, double height);

    // Destinations
    void endDestination(const State &closed);
    void finishPicture();
    void applyWord(const QByteArray &word, bool hasParam, int param);
    bool applyCharWord(const QByteArray &word, bool hasParam, int param);
    bool applyParaWord(const QByteArray &word, bool hasParam, int param);
    bool applyTableWord(const QByteArray &word, bool hasParam, int param);
    void applyBorderWord(const QByteArray &word, int param);
    QColor color(int index) const;

    // Needs a non-empty stack: m_states starts with one State, and closeGroup never removes the
    // last two.
    State &st() { return m_states.back(); }
    const State &st() const { return m_states.back(); }

    QByteArrayView m_data;
    qsizetype m_pos = 0;
    Sink m_main;
    std::vector<State> m_states{State()};
    QString m_refusal;
    // Counts paragraph ends inside tables as well as outside them.
    int m_paragraphs = 0;
    int m_listParagraphs = 0;
    qint64 m_cells = 0;   // of the tables' grids, rows times columns
    qint64 m_picturePixels = 0;
    // From \ansicpg; 0 until one is met.
    int m_ansiCodePage = 0;
    int m_defaultFont = -1;
    int m_pendingSkip = 0;   // fallback characters after "\u" still to skip

    QByteArray m_bytes;   // undecoded code-page bytes
    QString m_text;       // decoded text not yet emitted

    std::map<int, Font> m_fonts;
    // The font table entry being read, -1 between entries; m_font collects its name and charset
    // until the ";".
    int m_fontNumber = -1;
    Font m_font;
    std::vector<QColor> m_colors;
    // -1 marks a component that was not given, which lets an empty colour entry be told from
    // black.
    int m_red = -1, m_green = -1, m_blue = -1;

    std::map<int, std::vector<ListLevel>> m_listDefs;   // \listid -> levels
    // Levels of the list being read. They are collected apart from m_listDefs because \listid may
    // come after them, so the key is known only when the list's group closes.
    std::vector<ListLevel> m_listLevels;
    int m_listId = 0;
    std::map<int, int> m_overrides;   // \ls -> \listid
    int m_overrideList = 0, m_overrideLs = 0;

    Picture m_picture;
    QString m_fieldInstruction;
    // A \page was met outside a table; the next paragraph ended outside a table takes the page
    // break.
    bool m_breakBefore = false;
    bool m_starred = false;          // "\*" came before the control word
    bool m_finished = false;         // the document's group closed
    std::optional<Op> m_openBlock;   // the main paragraph being written, as it would end

    // Table being read
    std::vector<CellDef> m_rowDefs;
    CellDef m_cellDef;
    BorderSide m_border = BorderSide::None;
    // Finished rows of the current table. They stay here until something outside the table
    // arrives, because RTF has no word that ends a table.
    std::vector<PendingRow> m_rows;
    std::vector<std::vector<Op>> m_rowCells;
    std::vector<Op> m_cellOps;
    // Whether the current cell has received a step. It stays set until endCell, so that a cell
    // without its closing \cell is still kept by endRow.
    bool m_inCell = false;
};

// ---- input -------------------------------------------------------------------------------

void Reader::run()
{
    while (m_pos < m_data.size() && !m_finished) {
        const char c = m_data[m_pos++];
        switch (c) {
        case '{': openGroup(); break;
        case '}': closeGroup(); break;
        case '\\': {
            const int next = peek();
            if ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z'))
                controlWord();
            else
                controlSymbol();
            break;
        }
        case '\r':
        // Raw line breaks in RTF source carry no meaning; paragraphs end with \par.
        case '\n': break;
        default: character(c); break;
        }
    }
    if (!m_finished) {
        // Unterminated groups: the document ends where the data does.
        flushText();
        // Plays the final paragraph as \par would not: without opening another block after it.
        endParagraph(true);
    }
    // Runs after the last paragraph has been noted. A refused document skips it, as the caller
    // discards the content anyway.
    if (m_refusal.isEmpty())
        m_main.joinLists();
}

void Reader::openGroup()
{
    // Text gathered so far belongs to the outer group, so it is emitted before the stack changes.
    flushText();
    m_starred = false;
    m_pendingSkip = 0;
    if (int(m_states.size()) > kRtfMaxGroupDepth) {
        refuse(QStringLiteral("plik zawiera grupy zagnieżdżone głębiej niż %1 poziomów").arg(kRtfMaxGroupDepth));
        return;
    }
    // The inner group starts with its parent's formatting and destination. The vector may
    // reallocate here, so a State reference taken earlier must not be used afterwards.
    m_states.push_back(m_states.back());
}

void Reader::refuse(const QString &reason)
{
    // The first reason wins: a later limit passed while the current step finishes does not replace
    // it. Setting m_finished ends the loop in run, but the calling method goes on until it
    // returns.
    if (m_refusal.isEmpty())
        m_refusal = reason;
    m_finished = true;
}

void Reader::closeGroup()
{
    // The text must be emitted while the closing group's formatting and destination are still on
    // top of the stack.
    flushText();
    m_pendingSkip = 0;
    if (m_states.size() <= 1)
        return;   // a stray "}"
    // Size 2 is the outermost group: one State exists from the start and the first "{" added the
    // second. Whatever follows its "}" is not read.
    if (m_states.size() == 2) {
        // The document's own group: its last paragraph ends here, and so does the document.
        endParagraph(true);
        m_finished = true;
        return;
    }
    const State closed = m_states.back();
    m_states.pop_back();
    // A nested group that shares its parent's destination does not end it. In {\fonttbl{\f0
    // Arial;}} the inner brace changes nothing, as the ";" has already stored the font, and the
    // outer one finishes the table.
    if (closed.dest != st().dest)
        endDestination(closed);
}

void Reader::controlSymbol()
{
    if (m_pos >= m_data.size())
        return;
    const char c = m_data[m_pos++];
    switch (c) {
    case '\'': {
        // Gives the value of the digit i bytes ahead without moving m_pos, or -1 at the end of the
        // data or for a non-hex character. Both digits are thus checked before either is consumed.
        auto hex = [this](int i) -> int {
            if (m_pos + i >= m_data.size())
                return -1;
            const int d = QChar::fromLatin1(m_data[m_pos + i]).toLatin1();
            if (d >= '0' && d <= '9')
                return d - '0';
            if (d >= 'a' && d <= 'f')
                return d - 'a' + 10;
            if (d >= 'A' && d <= 'F')
                return d - 'A' + 10;
            return -1;
        };
        const int h = hex(0), l = hex(1);
        if (h < 0 || l < 0)
            return;
        m_pos += 2;
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        // The byte is not a character yet: \'b9 gives 11 * 16 + 9 = 185, which is "ą" in
        // windows-1250 and "¹" in windows-1252. flushBytes decides once the run is complete.
        addByte(char(h * 16 + l));
        return;
    }
    case '*':
        m_starred = true;   // an ignorable destination unless a known word follows
        m_pendingSkip = 0;
        return;
    // Non-breaking space, and below it the non-breaking hyphen; the optional hyphen "\-" is
    // dropped.
    case '~': addText(QString(QChar(0xA0))); break;
    case '_': addText(QString(QChar(0x2011))); break;
    case '-': break;
    case '\r':
    case '\n':
        // A backslash before a line break means the same as \par, but only in running text.
        flushText();
        if (st().dest == Dest::Text)
            endParagraph(false);
        break;
    default:
        // "\\", "\{", "\}" and unknown symbols stand for themselves.
        if (c == '\\' || c == '{' || c == '}')
            character(c);
        break;
    }
    m_pendingSkip = 0;
}

void Reader::controlWord()
{
    const qsizetype start = m_pos;
    // The length limit bounds the copy made below. The remaining letters are still consumed, so
    // that they do not turn up as text.
    while (m_pos < m_data.size() && m_pos - start < 32 && std::isalpha(static_cast<unsigned char>(m_data[m_pos])))
        ++m_pos;
    const QByteArray word = m_data.sliced(start, m_pos - start).toByteArray();
    while (m_pos < m_data.size() && std::isalpha(static_cast<unsigned char>(m_data[m_pos])))
        ++m_pos;   // an over-long word is cut
    bool negative = false;
    if (peek() == '-') {
        negative = true;
        ++m_pos;
    }
    bool hasParam = false;
    qint64 value = 0;
    int digits = 0;
    while (m_pos < m_data.size() && std::isdigit(static_cast<unsigned char>(m_data[m_pos]))) {
        // Ten digits fit a qint64 easily; further ones are consumed but not added, which rules out
        // overflow. "99999999999" gives 9999999999 here and is clamped to 2147483647 below.
        if (digits < 10)
            value = value * 10 + (m_data[m_pos] - '0');
        ++digits;
        ++m_pos;
        hasParam = true;
    }
    // One space after a control word is its delimiter and not text; a second space would be kept.
    if (peek() == ' ')
        ++m_pos;
    value = std::clamp<qint64>(negative ? -value : value, -2147483647, 2147483647);
    const int param = int(value);

    // Handled before anything else because the raw bytes may contain braces and backslashes that
    // must not be parsed. The count is clamped to the data left, so m_pos cannot pass the end.
    if (word == "bin") {
        // Raw bytes follow: pictures take them, everything else skips them.
        const qsizetype n = std::clamp<qsizetype>(hasParam ? param : 0, 0, m_data.size() - m_pos);
        if (st().dest == Dest::Pict)
            m_picture.data.append(m_data.sliced(m_pos, n).toByteArray());
        m_pos += n;
        return;
    }
    if (word == "u" && hasParam) {
        // Bytes waiting for decoding come before this character in the text, so they are decoded
        // first.
        flushBytes();
        if (m_pendingSkip > 0) {   // a "\u" may itself be the fallback of one before it
            --m_pendingSkip;
            return;
        }
        addText(QString(QChar(char16_t(param < 0 ? param + 65536 : param))));
        m_pendingSkip = st().uc;
        return;
    }
    // Any other control word ends the fallback early.
    m_pendingSkip = 0;
    // Emits the text under the formatting in force when it was read; applying the word first
    // would, for example, make the text before \b bold.
    flushText();
    applyWord(word, hasParam, param);
}

void Reader::character(char byte)
{
    if (m_pendingSkip > 0) {
        --m_pendingSkip;
        return;
    }
    switch (st().dest) {
    case Dest::Pict: {
        const int d = QChar::fromLatin1(byte).toLatin1();
        int v = -1;
        if (d >= '0' && d <= '9')
            v = d - '0';
        else if (d >= 'a' && d <= 'f')
            v = d - 'a' + 10;
        else if (d >= 'A' && d <= 'F')
            v = d - 'A' + 10;
        // Line breaks and spaces inside picture data are passed over without disturbing a
        // half-read pair.
        if (v < 0)
            return;
        if (m_picture.hexHigh < 0) {
            m_picture.hexHigh = v;
        } else {
            m_picture.data.append(char(m_picture.hexHigh * 16 + v));
            m_picture.hexHigh = -1;
        }
        return;
    }
    case Dest::FontTable:
        // ";" ends an entry, whose number came from \f earlier. The bytes must be flushed into the
        // name before it is stored.
        if (byte == ';') {
            flushBytes();
            if (m_fontNumber >= 0) {
                m_font.name = m_font.name.trimmed();
                m_fonts[m_fontNumber] = m_font;
            }
            m_font = Font();
            m_fontNumber = -1;
            return;
        }
        addByte(byte);
        return;
    case Dest::ColorTable:
        if (byte == ';') {
            // An entry without components stays an invalid QColor, meaning the default colour.
            // "\colortbl;\red255;" gives an invalid colour at index 0 and red at index 1, with the
            // missing green and blue raised from -1 to 0.
            m_colors.push_back(m_red < 0 && m_green < 0 && m_blue < 0
                                   ? QColor()
                                   : QColor(qBound(0, m_red, 255), qBound(0, m_green, 255), qBound(0, m_blue, 255)));
            m_red = m_green = m_blue = -1;
        }
        return;
    case Dest::Text:
    case Dest::FldInst:
    case Dest::LevelText: addByte(byte); return;
    default: return;
    }
}

// ---- text --------------------------------------------------------------------------------

int Reader::codePage() const
{
    // Order of preference: the charset of the current font, or of the \deff font when none is
    // chosen, then \ansicpg, then 1250. The default font is used only here; it sets no font
    // family.
    const int font = st().font >= 0 ? st().font : m_defaultFont;
    if (auto it = m_fonts.find(font); it != m_fonts.end()) {
        if (const int cp = codePageOfCharset(it->second.charset))
            return cp;
    }
    return m_ansiCodePage > 0 ? m_ansiCodePage : 1250;
}

void Reader::addByte(char byte)
{
    m_bytes.append(byte);
}

// Decodes the waiting bytes as one run and hands them to the current destination. It must run
// before the font, the destination or the group changes, since codePage and appendDecoded look at
// the state on top of the stack.
void Reader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    const int cp = codePage();
    QString text;
    // The project's own table covers 1250. Other pages depend on what QStringDecoder supports on
    // this system, and the same table is the fallback when it has no such codec.
    if (cp != 1250) {
        const QByteArray name = QByteArray("windows-") + QByteArray::number(cp);
        QStringDecoder decoder(name.constData());
        if (decoder.isValid())
            text = decoder.decode(m_bytes);
    }
    if (text.isEmpty())
        text = vyn::rtl::fromCp1250(m_bytes);
    m_bytes.clear();
    appendDecoded(text);
}

void Reader::addText(const QString &text)
{
    flushBytes();
    appendDecoded(text);
}

void Reader::appendDecoded(const QString &text)
{
    // Text of destinations not named here, such as Skip, is dropped.
    switch (st().dest) {
    case Dest::Text: m_text += text; break;
    case Dest::FontTable: m_font.name += text; break;
    case Dest::FldInst: m_fieldInstruction += text; break;
    case Dest::LevelText:
        if (!m_listLevels.empty())
            m_listLevels.back().text += text;
        break;
    default: break;
    }
}

// Gives an invalid QColor for an index outside the table; callers treat it like the default colour
// and clear the property or leave it alone.
QColor Reader::color(int index) const
{
    return index >= 0 && index < int(m_colors.size()) ? m_colors[size_t(index)] : QColor();
}

// Combines character properties with the font family and the link at the time of emission, so
// m_fonts is consulted when text is flushed and not when \f is read.
QTextCharFormat Reader::charFormat() const
{
    QTextCharFormat format = st().chr;
    const int font = st().font;
    if (auto it = m_fonts.find(font); font >= 0 && it != m_fonts.end() && !it->second.name.isEmpty())
        format.setFontFamilies({it->second.name});
    if (!st().href.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(st().href);
    }
    return format;
}

void Reader::flushText()
{
    flushBytes();
    if (m_text.isEmpty())
        return;
    Op op;
    op.kind = Op::Text;
    // m_text is emptied before put is called. put may finish a table, which comes back to this
    // method through endRow, and would otherwise emit the same text twice.
    op.text = std::exchange(m_text, QString());
    op.chr = charFormat();
    put(std::move(op));
}

// ---- paragraphs and tables ----------------------------------------------------------------

void Reader::put(Op op)
{
    // Inside a table a step is only stored: the cell it belongs to cannot exist before the whole
    // grid is known.
    if (st().inTable) {
        m_inCell = true;
        m_cellOps.push_back(std::move(op));
        return;
    }
    // The first step outside a table is what ends it. Two tables with nothing between them are
    // therefore read as one.
    if (m_inCell || !m_rowCells.empty() || !m_rows.empty())
        finishTable();
    // Remembers how a paragraph with content but no end would be closed, so that finishTable can
    // format it if a table begins next. After EndBlock the new paragraph is still empty and needs
    // nothing.
    if (op.kind == Op::EndBlock)
        m_openBlock.reset();
    else
        m_openBlock = blockOp(true);
    m_main.play(op);
}

Op Reader::blockOp(bool last)
{
    Op op;
    op.kind = last ? Op::LastBlock : Op::EndBlock;
    op.blk = st().para;
    if (st().ls > 0) {
        const auto override = m_overrides.find(st().ls);
        // Resolves \ls to a list through the override table and then to its levels. If either is
        // missing, the level stays a bullet; a level number past the last one uses the last.
        const auto levels = m_listDefs.find(override == m_overrides.end() ? -1 : override->second);
        ListLevel level;
        level.nfc = 23;
        if (levels != m_listDefs.end() && !levels->second.empty())
            level = levels->second[size_t(std::min<int>(st().ilvl, int(levels->second.size()) - 1))];
        op.list.setStyle(styleOfLevel(level));
        op.list.setIndent(st().ilvl + 1);
        // The level is clamped to 0 through 8, so sixteen slots per list keep keys apart:
        // \ls2\ilvl1 gives 2 * 16 + 1 = 33.
        op.listKey = st().ls * 16 + st().ilvl;
    }
    return op;
}

void Reader::endParagraph(bool last)
{
    flushText();
    Op op = blockOp(last);
    // A break requested before a table waits until a paragraph outside it ends.
    if (m_breakBefore && !st().inTable) {
        op.blk.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_breakBefore = false;
    }
    // A refusal here does not cut the method short: the paragraph is still placed, and run stops
    // before the next byte.
    if (op.listKey >= 0 && ++m_listParagraphs > kRtfMaxListParagraphs)
        refuse(QStringLiteral("plik zawiera więcej niż %1 akapitów list").arg(kRtfMaxListParagraphs));
    if (!last) {
        if (++m_paragraphs > kRtfMaxParagraphs)
            refuse(QStringLiteral("plik zawiera więcej niż %1 akapitów").arg(kRtfMaxParagraphs));
        put(std::move(op));
        return;
    }
    // The end of the document, perhaps inside a table of malformed input.
    if (st().inTable || m_inCell) {
        // The steps belong to the cell, so they are closed there, and the document's own last
        // block, which follows the table, gets a plain format instead of the cell's.
        endCell();
        op = Op();
        op.kind = Op::LastBlock;
    }
    // Must precede the play below: it moves the cursor behind the table, to the block that is the
    // last one.
    finishTable();
    m_main.play(op);
    m_openBlock.reset();
}

void Reader::endCell()
{
    flushText();
    // An empty cell is still pushed, as an empty list of steps, so that the cells after it keep
    // their columns.
    if (!m_cellOps.empty() || m_inCell) {
        Op op;
        op.kind = Op::LastBlock;
        op.blk = st().para;
        m_cellOps.push_back(op);
    }
    m_rowCells.push_back(std::exchange(m_cellOps, {}));
    m_inCell = false;
}

void Reader::endRow()
{
    flushText();
    if (m_inCell)
        endCell();
    PendingRow row;
    // Copied and not moved, because a row without its own \trowd reuses the definitions of the row
    // before.
    row.defs = m_rowDefs;
    row.cells = std::exchange(m_rowCells, {});
    if (row.cells.empty() && row.defs.empty())
        return;
    // Cells beyond the definitions get one inch each. With one definition ending at 2000 and three
    // cells, the added edges are 3440 and 4880.
    int right = row.defs.empty() ? 0 : row.defs.back().right;
    while (row.defs.size() < row.cells.size()) {
        CellDef def;
        right += 1440;
        def.right = right;
        row.defs.push_back(def);
    }
    if (row.defs.size() > size_t(kMaxColumns))
        row.defs.resize(size_t(kMaxColumns));
    if (row.cells.size() > row.defs.size())
        row.cells.resize(row.defs.size());
    m_rows.push_back(std::move(row));
}

// Builds the table from the pending rows in three steps: the distinct right edges of all rows
// become columns, the cells are laid over them with their spans, and then the table is inserted
// and each cell's steps are played. Does nothing when no table is pending.
void Reader::finishTable()
{
    if (m_inCell || !m_rowCells.empty())
        endRow();
    std::vector<PendingRow> rows = std::exchange(m_rows, {});
    if (rows.empty())
        return;

    // Every distinct right edge is a column boundary. Rows ending at 1440, 2880 and at 2880 alone
    // give two columns, and the second row's single cell spans both.
    std::vector<int> bounds;
    for (const PendingRow &row : rows)
        for (const CellDef &def : row.defs)
            bounds.push_back(def.right);
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    if (bounds.size() > size_t(kMaxColumns))
        bounds.resize(size_t(kMaxColumns));
    const int columns = std::max<int>(1, int(bounds.size()));
    // Summed over all tables of the document and checked before any cell is created, since
    // creating them is what costs time.
    m_cells += qint64(rows.size()) * columns;
    if (m_cells > kRtfMaxTableCells) {
        refuse(QStringLiteral("tabele pliku mają razem więcej niż %1 komórek").arg(kRtfMaxTableCells));
        return;
    }

    // A cell of the final grid. ops points into the local rows, which must therefore stay
    // unchanged until the steps have been played.
    struct Place
    {
        int row, col, rowSpan, colSpan;
        const std::vector<Op> *ops;
        QTextTableCellFormat format;
    };
    std::vector<Place> places;
    for (int r = 0; r < int(rows.size()); ++r) {
        int nextCol = 0;
        // Splits places into earlier rows, searched for vertical merges, and this row, which a
        // horizontal merge may extend.
        const int rowFirst = int(places.size());
        bool previousCovered = false;
        for (size_t i = 0; i < rows[size_t(r)].defs.size(); ++i) {
            const CellDef &def = rows[size_t(r)].defs[i];
            // The column whose right edge is this cell's: with bounds 1440, 2880 a cell ending at
            // 2880 gets index 1.
            int end = int(std::lower_bound(bounds.begin(), bounds.end(), def.right) - bounds.begin());
            end = std::clamp(end, nextCol, columns - 1);
            if (nextCol >= columns)
                break;
            const int start = nextCol;
            nextCol = end + 1;
            const std::vector<Op> *ops = i < rows[size_t(r)].cells.size() ? &rows[size_t(r)].cells[i] : nullptr;
            if (def.vMerged) {
                // Continues the cell above that covers this column (already grown by this row's
                // first column of it when the merge is also horizontal).
                auto above = std::find_if(places.begin(), places.begin() + rowFirst, [&](const Place &p) {
                    return p.col <= start && start < p.col + p.colSpan
                        && (p.row + p.rowSpan == r || p.row + p.rowSpan == r + 1);
                });
                if (above != places.begin() + rowFirst) {
                    // Grown once per row only. A cell at row 0 with span 1 satisfies 0 + 1 == 1 in
                    // row 1 and becomes 2; the next covered cell of that row finds 0 + 2 == r + 1
                    // and leaves it. With no match above, the cell is treated as an ordinary one.
                    if (above->row + above->rowSpan == r)
                        above->rowSpan += 1;
                    previousCovered = true;
                    continue;
                }
            }
            // Joins the cell to its left neighbour, or to the covered block when that neighbour
            // was part of a vertical merge. The first cell of a row has no neighbour and becomes a
            // cell of its own.
            if (def.hMerged && (previousCovered || int(places.size()) > rowFirst)) {
                if (!previousCovered)
                    places.back().colSpan = end - places.back().col + 1;
                continue;
            }
            previousCovered = false;
            places.push_back({r, start, 1, end - start + 1, ops, def.format});
        }
    }

    QTextTableFormat tableFormat;
    tableFormat.setBorderCollapse(true);
    tableFormat.setBorder(0);
    tableFormat.setCellSpacing(0);
    tableFormat.setCellPadding(3);
    QList<QTextLength> widths;
    int left = 0;
    for (int x : bounds) {
        // Boundaries turn into widths by difference: 1440 and 4320 give 96 and 192 pixels. The
        // minimum keeps nearly coinciding edges from making a column vanish.
        widths.append(QTextLength(QTextLength::FixedLength, std::max(4.0, (x - left) / kTwipsPerPixel)));
        left = x;
    }
    if (!widths.isEmpty())
        tableFormat.setColumnWidthConstraints(widths);

    if (m_openBlock) {
        // The paragraph before the table ends where the table begins.
        m_main.play(*m_openBlock);
        m_openBlock.reset();
    }
    QTextCursor &cursor = m_main.cursor();
    QTextTable *table = cursor.insertTable(int(rows.size()), columns, tableFormat);
    for (const Place &p : places) {
        const int rowSpan = std::min(p.rowSpan, int(rows.size()) - p.row);
        const int colSpan = std::min(p.colSpan, columns - p.col);
        if (rowSpan > 1 || colSpan > 1)
            table->mergeCells(p.row, p.col, rowSpan, colSpan);
        QTextTableCell cell = table->cellAt(p.row, p.col);
        if (cell.row() != p.row || cell.column() != p.col)
            continue;   // covered by an earlier merge of malformed input
        // Merged over the format the cell already has, so properties the definition does not set
        // are kept.
        QTextCharFormat format = cell.format();
        format.merge(p.format);
        cell.setFormat(format);
        if (!p.ops)
            continue;
        // Each cell has its own cursor and its own lists, so numbering does not continue from one
        // cell to the next even for the same \ls.
        Sink sink(cell.firstCursorPosition());
        for (const Op &op : *p.ops)
            sink.play(op);
        sink.joinLists();
    }
    // Steps from the last cell to the block behind the table; without it the following text would
    // go into that cell.
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
}

void Reader::addImage(const QImage &image, double width, double height)
{
    const QString name = newImageName();
    // The format refers to the picture by name only, so the image is registered with the document,
    // even when the step itself waits in a table cell.
    m_main.cursor().document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.merge(charFormat());
    format.setName(name);
    // Zero means the file gave no display size, and the image's own pixel size is used.
    format.setWidth(width > 0 ? width : image.width());
    format.setHeight(height > 0 ? height : image.height());
    Op op;
    op.kind = Op::Image;
    op.chr = format;
    put(std::move(op));
}

// ---- destinations -------------------------------------------------------------------------

void Reader::endDestination(const State &closed)
{
    switch (closed.dest) {
    case Dest::FontTable:
        flushBytes();
        // Stores a last entry that lacked its ";".
        if (m_fontNumber >= 0 && !m_font.name.trimmed().isEmpty())
            m_fonts[m_fontNumber] = Font{m_font.name.trimmed().remove(u';'), m_font.charset};
        m_font = Font();
        m_fontNumber = -1;
        break;
    case Dest::Pict: finishPicture(); break;
    case Dest::FldInst: {
        const QString instruction = m_fieldInstruction.trimmed();
        m_fieldInstruction.clear();
        if (!instruction.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
            break;
        QString rest = instruction.mid(9).trimmed();
        QString prefix;
        if (rest.startsWith(QLatin1String("\\l"))) {
            prefix = QStringLiteral("#");
            // Worked through for HYPERLINK \l "intro": the keyword is cut off, \l sets the prefix
            // "#", the closing quote is found at 6, mid(1, 5) gives intro and the target is
            // "#intro". Without a closing quote everything after the opening one is taken.
            rest = rest.mid(2).trimmed();
        }
        if (rest.startsWith(u'"')) {
            const int end = rest.indexOf(u'"', 1);
            rest = rest.mid(1, end < 0 ? -1 : end - 1);
        } else {
            rest = rest.section(u' ', 0, 0);
        }
        if (!rest.isEmpty())
            st().href = prefix + rest;
        break;
    }
    case Dest::ListLevel: break;
    case Dest::List:
        // Stored only now, when both the levels and \listid have been read.
        if (st().dest != Dest::List)
            m_listDefs[m_listId] = std::exchange(m_listLevels, {});
        m_listId = 0;
        break;
    case Dest::Override:
        // 0 stands for no list, so such an entry is not stored.
        if (m_overrideLs > 0)
            m_overrides[m_overrideLs] = m_overrideList;
        m_overrideLs = m_overrideList = 0;
        break;
    default: break;
    }
}

void Reader::finishPicture()
{
    Picture pict = std::exchange(m_picture, Picture());
    QImage image;
    if (pict.kind == QLatin1String("png") || pict.kind == QLatin1String("jpeg") || pict.kind == QLatin1String("bmp")) {
        // The size from the header, before any pixel is decoded.
        QBuffer buffer(&pict.data);
        buffer.open(QIODevice::ReadOnly);
        const QSize size = QImageReader(&buffer).size();
        // The sum runs over all pictures of the document, so many medium ones are refused just as
        // one huge one is.
        m_picturePixels += size.isValid() ? qint64(size.width()) * size.height() : 0;
        if (m_picturePixels > kRtfMaxPicturePixels) {
            refuse(QStringLiteral("obrazy pliku mają razem więcej niż %1 pikseli").arg(kRtfMaxPicturePixels));
            return;
        }
        image = QImage::fromData(pict.data);
    }
    double width = 0, height = 0;
    if (pict.goalw > 0 && pict.goalh > 0) {
        // The goal size is in twips and the scale in percent: 3000 twips at 50 percent give 3000 /
        // 15 * 0.5 = 100 pixels.
        width = pict.goalw / kTwipsPerPixel * std::clamp(pict.scalex, 1, 1000) / 100.0;
        height = pict.goalh / kTwipsPerPixel * std::clamp(pict.scaley, 1, 1000) / 100.0;
    }
    width = std::min(width, 4000.0);
    height = std::min(height, 4000.0);
    // A picture that is not decoded, such as a metafile or broken data, leaves a labelled box of
    // the intended size. Only a group with neither kind nor data disappears.
    if (image.isNull()) {
        if (pict.kind.isEmpty() && pict.data.isEmpty())
            return;
        const QString label = pict.kind.isEmpty() ? QStringLiteral("?") : pict.kind.toUpper();
        image = placeholderImage(label, width > 0 ? int(width) : 96, height > 0 ? int(height) : 96);
    }
    addImage(image, width, height);
}

// Carries out one control word. The order matters: destinations, then skipped groups, then words
// whose groups read as plain text, then the rule for unknown starred groups, and only then words
// whose meaning depends on the destination.
void Reader::applyWord(const QByteArray &word, bool hasParam, int param)
{
    State &s = st();
    // "\*" concerns the word directly after it, so the flag is taken and cleared before any
    // return.
    const bool starred = std::exchange(m_starred, false);
    if (s.dest == Dest::Skip)
        return;
    // Destinations first: an ignorable group names one of these to be read.
    static const QHash<QByteArray, Dest> destinations = {
        {"fonttbl", Dest::FontTable},     {"colortbl", Dest::ColorTable}, {"pict", Dest::Pict},
        {"fldinst", Dest::FldInst},       {"listtable", Dest::ListTable}, {"list", Dest::List},
        {"listlevel", Dest::ListLevel},   {"leveltext", Dest::LevelText}, {"listoverridetable", Dest::OverrideTable},
        {"listoverride", Dest::Override},
    };
    if (auto it = destinations.find(word); it != destinations.end()) {
        const Dest d = it.value();
        // List parts are accepted only within their proper parent. Elsewhere, for example \list
        // outside \listtable, the group is skipped and cannot mix its data into the tables.
        const bool allowed = d == Dest::Pict || d == Dest::FldInst || d == Dest::FontTable || d == Dest::ColorTable
            || d == Dest::ListTable || d == Dest::OverrideTable || (d == Dest::List && s.dest == Dest::ListTable)
            || (d == Dest::ListLevel && s.dest == Dest::List) || (d == Dest::LevelText && s.dest == Dest::ListLevel)
            || (d == Dest::Override && s.dest == Dest::OverrideTable);
        if (!allowed) {
            s.dest = Dest::Skip;
            return;
        }
        // Changes the current group only; the closing brace brings the parent's destination back
        // and triggers endDestination.
        s.dest = d;
        if (d == Dest::Pict)
            m_picture = Picture();
        else if (d == Dest::FldInst)
            m_fieldInstruction.clear();
        else if (d == Dest::ListLevel)
            m_listLevels.push_back(ListLevel());
        else if (d == Dest::LevelText)
            s.uc = 1;
        return;
    }
    // Groups whose text must not reach the document. \listtext and \pntext hold a written-out copy
    // of the list marker that QTextList draws itself, and \nonshppict a second copy of a picture.
    static const QList<QByteArray> skipped = {
        "info",
        "stylesheet",
        "header",
        "headerl",
        "headerr",
        "headerf",
        "footer",
        "footerl",
        "footerr",
        "footerf",
        "footnote",
        "nonshppict",
        "listtext",
        "pntext",
        "object",
        "themedata",
        "colorschememapping",
        "latentstyles",
        "datastore",
        "xmlnstbl",
        "rsidtbl",
        "generator",
        "filetbl",
        "revtbl",
        "pgdsctbl",
    };
    if (skipped.contains(word)) {
        s.dest = Dest::Skip;
        return;
    }
    // Has to stand before the test for "\*", because \shppict is written with it and its picture
    // would be skipped.
    if (word == "fldrslt" || word == "shppict" || word == "field")
        return;   // read as the text around them
    if (starred) {
        s.dest = Dest::Skip;
        return;
    }

    switch (s.dest) {
    case Dest::FontTable:
        if (word == "f" && hasParam) {
            // A new \f starts a new entry and discards what was gathered for an unfinished one.
            m_fontNumber = param;
            m_font = Font();
        } else if (word == "fcharset") {
            m_font.charset = param;
        }
        return;
    case Dest::ColorTable:
        if (word == "red")
            m_red = param;
        else if (word == "green")
            m_green = param;
        else if (word == "blue")
            m_blue = param;
        return;
    case Dest::Pict:
        if (word == "pngblip")
            m_picture.kind = QStringLiteral("png");
        else if (word == "jpegblip")
            m_picture.kind = QStringLiteral("jpeg");
        else if (word == "wmetafile")
            m_picture.kind = QStringLiteral("wmf");
        else if (word == "emfblip")
            m_picture.kind = QStringLiteral("emf");
        else if (word == "dibitmap" || word == "wbitmap")
            m_picture.kind = QStringLiteral("bmp?");
        else if (word == "picw")
            m_picture.picw = param;
        else if (word == "pich")
            m_picture.pich = param;
        else if (word == "picwgoal")
            m_picture.goalw = param;
        else if (word == "pichgoal")
            m_picture.goalh = param;
        else if (word == "picscalex")
            m_picture.scalex = param;
        else if (word == "picscaley")
            m_picture.scaley = param;
        return;
    case Dest::List:
        if (word == "listid")
            m_listId = param;
        return;
    case Dest::ListLevel:
        if (word == "levelnfc" && !m_listLevels.empty())
            m_listLevels.back().nfc = param;
        return;
    case Dest::Override:
        if (word == "listid")
            m_overrideList = param;
        else if (word == "ls")
            m_overrideLs = param;
        return;
    case Dest::LevelText:
        if (word == "uc")
            s.uc = std::clamp(param, 0, 8);
        return;
    case Dest::Text:
    case Dest::FldInst: break;
    default: return;
    }

    if (word == "rtf" || word == "ansi")
        return;
    if (word == "ansicpg") {
        m_ansiCodePage = param;
        return;
    }
    if (word == "deff") {
        m_defaultFont = param;
        return;
    }
    if (word == "uc") {
        s.uc = std::clamp(param, 0, 8);
        return;
    }
    if (s.dest == Dest::FldInst)
        return;
    if (applyCharWord(word, hasParam, param) || applyParaWord(word, hasParam, param)
        || applyTableWord(word, hasParam, param))
        return;

    auto special = [this](const QString &text) { addText(text); };
    if (word == "par")
        endParagraph(false);
    else if (word == "sect")
        endParagraph(false);
    else if (word == "page") {
        if (!s.inTable) {
            // First ends the current paragraph, then asks for the break; the other way round, the
            // break would land before the paragraph just written. Inside tables \page is ignored.
            endParagraph(false);
            m_breakBefore = true;
        }
    } else if (word == "line")
        special(QString(QChar::LineSeparator));
    else if (word == "tab")
        special(QStringLiteral("\t"));
    else if (word == "emdash")
        special(QString(QChar(0x2014)));
    else if (word == "endash")
        special(QString(QChar(0x2013)));
    else if (word == "bullet")
        special(QString(QChar(0x2022)));
    else if (word == "lquote")
        special(QString(QChar(0x2018)));
    else if (word == "rquote")
        special(QString(QChar(0x2019)));
    else if (word == "ldblquote")
        special(QString(QChar(0x201C)));
    else if (word == "rdblquote")
        special(QString(QChar(0x201D)));
    else if (word == "cell" || word == "nestcell") {
        // Outside a table and with no cell begun, a stray \cell is ignored.
        if (s.inTable || m_inCell)
            endCell();
    } else if (word == "row" || word == "nestrow") {
        endRow();
    }
}

// Handles words of character formatting and returns false for others, so that applyWord can try
// the next group. Changes go to the current State and affect text flushed from now on.
bool Reader::applyCharWord(const QByteArray &word, bool hasParam, int param)
{
    State &s = st();
    QTextCharFormat &f = s.chr;
    // A toggle without a number switches on: \b and \b1 start bold, \b0 ends it.
    const bool on = !hasParam || param != 0;
    if (word == "plain") {
        f = QTextCharFormat();
        s.font = -1;
    } else if (word == "f") {
        s.font = param;
    } else if (word == "fs") {
        if (param > 0)
            f.setFontPointSize(std::clamp(param, 2, 3276) / 2.0);
    } else if (word == "b") {
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    } else if (word == "i") {
        f.setFontItalic(on);
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash" || word == "ulth"
               || word == "ulwave") {
        f.setFontUnderline(on);
    } else if (word == "ulnone") {
        f.setFontUnderline(false);
    } else if (word == "strike" || word == "striked") {
        f.setFontStrikeOut(on);
    } else if (word == "overline") {
        f.setFontOverline(on);
    } else if (word == "caps") {
        f.setFontCapitalization(on ? QFont::AllUppercase : QFont::MixedCase);
    } else if (word == "super") {
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    } else if (word == "sub") {
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    } else if (word == "nosupersub") {
        f.setVerticalAlignment(QTextCharFormat::AlignNormal);
    } else if (word == "cf") {
        const QColor c = color(param);
        // An invalid colour, such as the usual empty entry 0, returns to the default instead of
        // painting black.
        if (c.isValid())
            f.setForeground(c);
        else
            f.clearForeground();
    } else if (word == "cb" || word == "highlight" || word == "chcbpat") {
        const QColor c = color(param);
        if (c.isValid())
            f.setBackground(c);
        else
            f.clearBackground();
    } else {
        return false;
    }
    return true;
}

bool Reader::applyParaWord(const QByteArray &word, bool hasParam, int param)
{
    State &s = st();
    QTextBlockFormat &p = s.para;
    const double px = std::clamp(param, -100000, 100000) / kTwipsPerPixel;
    if (word == "pard") {
        // Also takes the paragraph out of its table and list, which is why RTF repeats \intbl and
        // \ls after it.
        p = QTextBlockFormat();
        s.inTable = false;
        s.ls = 0;
        s.ilvl = 0;
        // Paragraph border words may follow; without this they would alter the last cell side
        // chosen.
        m_border = BorderSide::None;
    } else if (word == "ql") {
        p.setAlignment(Qt::AlignLeft);
    } else if (word == "qc") {
        p.setAlignment(Qt::AlignHCenter);
    } else if (word == "qr") {
        p.setAlignment(Qt::AlignRight);
    } else if (word == "qj") {
        p.setAlignment(Qt::AlignJustify);
    } else if (word == "li") {
        p.setLeftMargin(std::max(0.0, px));
    } else if (word == "ri") {
        p.setRightMargin(std::max(0.0, px));
    } else if (word == "fi") {
        p.setTextIndent(px);
    } else if (word == "sb") {
        p.setTopMargin(std::max(0.0, px));
    } else if (word == "sa") {
        p.setBottomMargin(std::max(0.0, px));
    } else if (word == "sl") {
        // Zero is single spacing, a positive value a minimum height, and a negative one an exact
        // height of its absolute value.
        if (param == 0)
            p.setLineHeight(0, QTextBlockFormat::SingleHeight);
        else if (param > 0)
            p.setLineHeight(std::min(px, 500.0), QTextBlockFormat::MinimumHeight);
        else
            p.setLineHeight(std::min(-px, 500.0), QTextBlockFormat::FixedHeight);
    } else if (word == "slmult") {
        if (param == 1 && p.lineHeightType() != QTextBlockFormat::SingleHeight) {
            // Turns the height just set by \sl into a multiple of single spacing, which is 240
            // twips: \sl360\slmult1 is stored as 24 pixels first, then 24 * 15 / 240 * 100 = 150
            // percent. It relies on \sl coming first.
            const double percent = p.lineHeight() * kTwipsPerPixel / 240.0 * 100.0;
            p.setLineHeight(std::clamp(std::round(percent), 10.0, 1000.0), QTextBlockFormat::ProportionalHeight);
        }
    } else if (word == "pagebb") {
        p.setPageBreakPolicy(!hasParam || param != 0 ? QTextFormat::PageBreak_AlwaysBefore
                                                     : QTextFormat::PageBreak_Auto);
    } else if (word == "cbpat") {
        const QColor c = color(param);
        if (c.isValid())
            p.setBackground(c);
        else
            p.clearBackground();
    } else if (word == "ls") {
        s.ls = std::max(0, param);
    } else if (word == "ilvl") {
        // The nine RTF levels; blockOp counts on this range when it forms the list key.
        s.ilvl = std::clamp(param, 0, 8);
    } else if (word == "intbl") {
        s.inTable = true;
    } else {
        return false;
    }
    return true;
}

bool Reader::applyTableWord(const QByteArray &word, bool hasParam, int param)
{
    if (word == "trowd") {
        // Only the definitions are cleared. Cells already read stay, as endRow pairs the two at
        // \row, whichever came first.
        m_rowDefs.clear();
        m_cellDef = CellDef();
        m_border = BorderSide::None;
    } else if (word == "cellx") {
        // \cellx closes a definition: the merge, border and colour words before it describe this
        // cell, and the reset lets the next start clean. Definitions beyond the column limit are
        // dropped.
        m_cellDef.right = std::clamp(param, 0, 1000000);
        if (m_rowDefs.size() < size_t(kMaxColumns))
            m_rowDefs.push_back(m_cellDef);
        m_cellDef = CellDef();
        m_border = BorderSide::None;
    } else if (word == "clmgf") {
        m_cellDef.hFirst = true;
    } else if (word == "clmrg") {
        m_cellDef.hMerged = true;
    } else if (word == "clvmgf") {
        m_cellDef.vFirst = true;
    } else if (word == "clvmrg") {
        m_cellDef.vMerged = true;
    } else if (word == "clvertalt") {
        m_cellDef.format.setVerticalAlignment(QTextCharFormat::AlignTop);
    } else if (word == "clvertalc") {
        m_cellDef.format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    } else if (word == "clvertalb") {
        m_cellDef.format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    } else if (word == "clcbpat") {
        const QColor c = color(param);
        if (c.isValid())
            m_cellDef.format.setBackground(c);
    } else if (word == "clbrdrt") {
        m_border = BorderSide::Top;
    } else if (word == "clbrdrl") {
        m_border = BorderSide::Left;
    } else if (word == "clbrdrb") {
        m_border = BorderSide::Bottom;
    } else if (word == "clbrdrr") {
        m_border = BorderSide::Right;
    } else if (word.startsWith("brdr") || word == "brsp") {
        // Words for one side's line, applied to the side chosen last by \clbrdr; \brdrw and the
        // like with no side chosen change nothing.
        applyBorderWord(word, hasParam ? param : 0);
    } else if (word.startsWith("trbrdr") || word == "box") {
        // Row borders are not read, so the line words that follow must not reach a cell side.
        m_border = BorderSide::None;
    } else {
        return false;
    }
    return true;
}

void Reader::applyBorderWord(const QByteArray &word, int param)
{
    QTextTableCellFormat &f = m_cellDef.format;
    const auto setWidth = [&](double w) {
        switch (m_border) {
        case BorderSide::Top: f.setTopBorder(w); break;
        case BorderSide::Left: f.setLeftBorder(w); break;
        case BorderSide::Bottom: f.setBottomBorder(w); break;
        case BorderSide::Right: f.setRightBorder(w); break;
        case BorderSide::None: break;
        }
    };
    const auto setStyle = [&](QTextFrameFormat::BorderStyle style) {
        switch (m_border) {
        case BorderSide::Top: f.setTopBorderStyle(style); break;
        case BorderSide::Left: f.setLeftBorderStyle(style); break;
        case BorderSide::Bottom: f.setBottomBorderStyle(style); break;
        case BorderSide::Right: f.setRightBorderStyle(style); break;
        case BorderSide::None: break;
        }
    };
    if (word == "brdrnone" || word == "brdrnil") {
        setWidth(0);
        setStyle(QTextFrameFormat::BorderStyle_None);
    } else if (word == "brdrw") {
        // Twips to pixels, at least 1 so that a hairline stays visible: \brdrw5 would be a third
        // of a pixel.
        setWidth(std::clamp(param / kTwipsPerPixel, 1.0, 20.0));
    } else if (word == "brdrcf") {
        const QColor c = color(param);
        // The default colour of a border is black.
        const QBrush brush(c.isValid() ? c : QColor(Qt::black));
        switch (m_border) {
        case BorderSide::Top: f.setTopBorderBrush(brush); break;
        case BorderSide::Left: f.setLeftBorderBrush(brush); break;
        case BorderSide::Bottom: f.setBottomBorderBrush(brush); break;
        case BorderSide::Right: f.setRightBorderBrush(brush); break;
        case BorderSide::None: break;
        }
    } else if (word == "brdrdot") {
        setStyle(QTextFrameFormat::BorderStyle_Dotted);
    } else if (word == "brdrdash") {
        setStyle(QTextFrameFormat::BorderStyle_Dashed);
    } else if (word == "brdrdb") {
        setStyle(QTextFrameFormat::BorderStyle_Double);
    } else {
        // Line kinds without a Qt counterpart listed above are drawn solid.
        setStyle(QTextFrameFormat::BorderStyle_Solid);
    }
}

}   // namespace

// Checks only the opening "{\rtf" after optional spaces and line breaks; the rest may still be
// malformed.
bool isRtf(QByteArrayView data)
{
    qsizetype i = 0;
    while (i < data.size() && (data[i] == ' ' || data[i] == '\r' || data[i] == '\n' || data[i] == '\t'))
        ++i;
    return data.sliced(i).startsWith("{\\rtf");
}

namespace {

// Reads into the document as one edit: the document lays itself out once at the end, not after
// each run (which made a long paragraph quadratic).
// Returns the refusal, empty when the data was read.
QString readAsOneEdit(QByteArrayView rtf, QTextDocument *document)
{
    // This cursor only holds the edit open, while Reader writes through another one on the same
    // document. beginEditBlock and endEditBlock must stay paired, also when the data is refused.
    QTextCursor edit(document);
    edit.beginEditBlock();
    QString refusal;
    {
        Reader reader(rtf, QTextCursor(document));
        reader.run();
        // Copied, because refusal() returns a reference into the reader, which ends with this
        // scope.
        refusal = reader.refusal();
    }
    edit.endEditBlock();
    return refusal;
}

bool refused(const QString &refusal, QString *reason)
{
    // Written on success too, so an old message in the caller's string is cleared.
    if (reason)
        *reason = refusal;
    return !refusal.isEmpty();
}

}   // namespace

bool readRtf(QByteArrayView rtf, QTextDocument *document, QString *reason)
{
    document->clear();
    if (refused(readAsOneEdit(rtf, document), reason)) {
        // Removes what was written before the limit was reached; the earlier content is gone
        // already.
        document->clear();
        return false;
    }
    // The signature decides only the result: the document keeps what was read even when this is
    // false.
    return isRtf(rtf);
}

bool insertRtf(QByteArrayView rtf, QTextCursor &cursor, QString *reason)
{
    // Read into a separate document first, so refused data leaves the target as it was.
    QTextDocument scratch;
    if (refused(readAsOneEdit(rtf, &scratch), reason))
        return false;
    QTextDocument *target = cursor.document();
    // A null cursor has no document; nothing is inserted then, and the result still tells whether
    // the data is RTF.
    if (target)
        cursor.insertFragment(QTextDocumentFragment(&scratch));
    if (target)
        copyImages(&scratch, target);
    return isRtf(rtf);
}

}   // namespace vyn::richtext
