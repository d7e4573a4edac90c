// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfFonts.h"

#include "PdfType1.h"

#include <QFile>
#include <QImage>
#include <QPainterPath>
#include <QtMath>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <set>

namespace vyn::report::detail {

namespace {

// Big-endian read that gives 0 when the two bytes would run past the end, so a truncated table
// reads as zeros. Callers that must tell a real zero from a short table check the size themselves,
// as cffIndex does.
quint16 ttU16(const QByteArray &b, qsizetype at)
{
    return at + 2 <= b.size() ? qFromBigEndian<quint16>(b.constData() + at) : 0;
}

// Reads one byte with both ends of the range checked, giving 0 outside it. The CFF readers use it
// for lengths and formats taken at offsets the font itself supplies.
quint8 ttU8(const QByteArray &b, qsizetype at)
{
    return at >= 0 && at < b.size() ? quint8(b.at(at)) : 0;
}

// Four-byte counterpart of ttU16, with the same 0 past the end. Signed values are read through it
// and cast by the caller, as the 32-bit DICT operand in cffDict is.
quint32 ttU32(const QByteArray &b, qsizetype at)
{
    return at + 4 <= b.size() ? qFromBigEndian<quint32>(b.constData() + at) : 0;
}

void ttPut16(QByteArray &b, quint16 v)
{
    char c[2];
    qToBigEndian(v, c);
    b.append(c, 2);
}

void ttPut32(QByteArray &b, quint32 v)
{
    char c[4];
    qToBigEndian(v, c);
    b.append(c, 4);
}

// Overwrites four bytes in place and does not grow the array, so they must already exist. It
// serves fields whose value is known only after the rest is built, such as the checksum in "head".
void ttSet32(QByteArray &b, qsizetype at, quint32 v)
{
    qToBigEndian(v, b.data() + at);
}

// Sums the table as big-endian 32-bit words modulo 2^32, as the sfnt format defines it. A last
// word that is cut short is filled with zero bytes, so the result is the same before and after the
// table is padded to four bytes.
quint32 ttChecksum(const QByteArray &table)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < table.size(); i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | quint8(i + k < table.size() ? table.at(i + k) : 0);
        sum += word;
    }
    return sum;
}

// The value is padded to four digits but not cut, so a caller wanting fewer takes the right end:
// toUnicode turns code 5 into "0005" and then "05" for one-byte codes.
QByteArray ttHex4(unsigned v)
{
    return QByteArray::number(v, 16).rightJustified(4, '0').toUpper();
}

// A PDF name of letters, digits and hyphens.
QByteArray ttPdfName(const QString &text)
{
    QByteArray name;
    for (const QChar c : text)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-')
            name += char(c.unicode());
    // A family or style without one ASCII letter, digit or hyphen would leave nothing, and a PDF
    // name needs something after its slash and hyphen, hence the fallback word.
    return name.isEmpty() ? QByteArray("Font") : name;
}

// A PDF name of any bytes: those outside the printable ones and the delimiters as #xx.
QByteArray pdfName(const QByteArray &bytes)
{
    QByteArray name;
    for (const char c : bytes) {
        // The space and everything outside ASCII are escaped along with the delimiters. '#' has to
        // be among them because it starts an escape itself: a space becomes "#20" and '#' becomes
        // "#23".
        if (c > ' ' && c <= '~' && !QByteArrayView("#()<>[]{}/%").contains(c))
            name += c;
        else
            name += '#' + QByteArray::number(quint8(c), 16).rightJustified(2, '0');
    }
    return name;
}

// Glyph ids a composite glyph's components name.
void ttComponents(const QByteArray &glyph, std::vector<quint16> &out)
{
    // A negative contour count marks a composite glyph. Simple glyphs, empty ones and ones shorter
    // than the ten-byte header name no components and leave `out` as it was.
    if (glyph.size() < 10 || qint16(ttU16(glyph, 0)) >= 0)
        return;
    qsizetype at = 10;
    for (;;) {
        const quint16 flags = ttU16(glyph, at);
        out.push_back(ttU16(glyph, at + 2));
        // A component record has no length field, so its size follows from its flags: 4 bytes of
        // flags and glyph id, then arguments of 4 bytes if they are words or 2 if bytes, then a
        // transform of 0, 2, 4 or 8 bytes. Word arguments with a single scale make 4 + 4 + 2 = 10
        // bytes.
        at += 4 + ((flags & 0x1) ? 4 : 2);
        if (flags & 0x8)
            at += 2;
        else if (flags & 0x40)
            at += 4;
        else if (flags & 0x80)
            at += 8;
        // Flag 0x20 says another record follows. The size check ends the walk on a glyph that
        // claims more records than it holds.
        if (!(flags & 0x20) || at >= glyph.size())
            return;
    }
}

// ---- CFF (the outlines of an OpenType face with PostScript outlines) ----

// An INDEX of a CFF font: where its items start and end.
struct CffIndex
{
    qsizetype start = 0, end = 0;   // the INDEX's own bytes
    std::vector<qsizetype> items;   // count + 1 offsets into the font
};

// Reads the INDEX at `at` and turns its stored offsets into positions in the whole font, so item i
// runs from items[i] to items[i + 1]. An empty INDEX leaves `items` empty. False means that the
// header is unusable or that the end lies past the font. `index.end` is where the next structure
// starts, which is how cffSubset steps from one INDEX to the next.
bool cffIndex(const QByteArray &cff, qsizetype at, CffIndex &index)
{
    index.start = at;
    index.items.clear();
    const quint16 count = ttU16(cff, at);
    if (at + 2 > cff.size())
        return false;
    // An empty INDEX is just its two-byte count, with no offset size and no offsets after it.
    if (count == 0) {
        index.end = at + 2;
        return true;
    }
    const int offSize = at + 2 < cff.size() ? quint8(cff.at(at + 2)) : 0;
    if (offSize < 1 || offSize > 4)
        return false;
    // Stored offsets count from 1, so `data` is the byte before the first item. With at = 10,
    // count = 2 and offSize = 1 the offsets are at 13 to 15 and data is 13 + 3 - 1 = 15; a stored
    // 1 then gives 16, the first data byte.
    const qsizetype offsets = at + 3, data = offsets + qsizetype(count + 1) * offSize - 1;
    for (int i = 0; i <= count; ++i) {
        quint32 v = 0;
        for (int k = 0; k < offSize; ++k)
            v = (v << 8) | quint8(cff.at(offsets + qsizetype(i) * offSize + k));
        index.items.push_back(data + v);
    }
    index.end = index.items.back();
    return index.end <= cff.size();
}

// Writes items as a CFF INDEX with four-byte offsets whatever the size, so the length is
// predictable: 2 + 1 + 4 × (count + 1) bytes plus the data. Callers rely on this to work out
// offsets before the bytes exist. No items give only the two-byte count.
QByteArray cffIndexBytes(const std::vector<QByteArray> &items)
{
    QByteArray out;
    ttPut16(out, quint16(items.size()));
    if (items.empty())
        return out;
    out += char(4);
    // The first offset is 1, not 0, and each later one is the running end of an item: items of 3
    // and 5 bytes store 1, 4 and 9.
    quint32 offset = 1;
    ttPut32(out, offset);
    for (const QByteArray &item : items)
        ttPut32(out, offset += quint32(item.size()));
    for (const QByteArray &item : items)
        out += item;
    return out;
}

// One operator of a DICT: its operands (integers; a real as 0) and its bytes.
struct CffEntry
{
    int op = -1;   // 12 x as 1200 + x
    std::vector<qint64> operands;
    QByteArray bytes;
};

// Splits a DICT into operators. Operands come before their operator, so they collect in `e` until
// an operator byte closes the entry. Each entry keeps its raw bytes, which lets cffSubset copy
// entries unchanged, reals included, although their operand value here is only 0. A reserved byte
// makes the whole result empty, and operands with no operator after them are dropped.
std::vector<CffEntry> cffDict(const QByteArray &cff, qsizetype from, qsizetype to)
{
    std::vector<CffEntry> entries;
    CffEntry e;
    qsizetype start = from;
    for (qsizetype at = from; at < to;) {
        const int b = quint8(cff.at(at));
        if (b <= 21) {
            // Byte 12 starts a two-byte operator, stored from 1200 up so that it cannot collide
            // with the one-byte ones: 12 30 becomes 1230.
            e.op = b == 12 && at + 1 < to ? 1200 + quint8(cff.at(at + 1)) : b;
            at += b == 12 ? 2 : 1;
            e.bytes = cff.mid(start, at - start);
            entries.push_back(std::move(e));
            e = CffEntry();
            start = at;
        } else if (b == 28) {
            e.operands.push_back(qint16(ttU16(cff, at + 1)));
            at += 3;
        } else if (b == 29) {
            e.operands.push_back(qint32(ttU32(cff, at + 1)));
            at += 5;
        } else if (b == 30) {
            // A real is packed decimal, two nibbles a byte, ended by a nibble F in either half.
            // The value is skipped, yet a 0 is still pushed so that the operand count stays right.
            for (++at; at < to; ++at)
                if ((quint8(cff.at(at)) & 0x0F) == 0x0F || (quint8(cff.at(at)) & 0xF0) == 0xF0)
                    break;
            ++at;
            e.operands.push_back(0);
        } else if (b >= 32 && b <= 246) {
            // One-byte integers cover -107 to 107: byte 139 is 0, byte 32 is -107.
            e.operands.push_back(b - 139);
            ++at;
        } else if (b >= 247 && b <= 250) {
            // Two-byte integers continue from 108 to 1131: bytes 247 0 are 108, and 250 255 are 3
            // × 256 + 255 + 108 = 1131. The next branch mirrors this for -108 to -1131.
            e.operands.push_back((b - 247) * 256 + ttU8(cff, at + 1) + 108);
            at += 2;
        } else if (b >= 251 && b <= 254) {
            e.operands.push_back(-(b - 251) * 256 - ttU8(cff, at + 1) - 108);
            at += 2;
        } else {
            return {};
        }
    }
    return entries;
}

// Uses the five-byte form even for small numbers, so an operand has the same length whatever
// offset it turns out to hold. The offsets depend on the size of the DICT they are written in, and
// this breaks that circle.
void cffPutInt(QByteArray &b, qint64 v)
{
    b += char(29);
    ttPut32(b, quint32(qint32(v)));
}

// The bytes of a charset or an encoding at `at`, read by its format.
qsizetype cffCharsetEnd(const QByteArray &cff, qsizetype at, int glyphs)
{
    // Glyph 0 is never listed in a charset, so format 0 holds glyphs - 1 two-byte ids and the
    // range formats start with one glyph covered.
    const int format = ttU8(cff, at);
    if (format == 0)
        return at + 1 + 2 * qsizetype(glyphs - 1);
    qsizetype p = at + 1;
    for (int covered = 1; covered < glyphs && p < cff.size();) {
        // A range names its first id and how many more follow, so it covers one glyph more than
        // the stored number. That number is one byte in format 1 and two in format 2, giving
        // records of 3 or 4 bytes.
        covered += 1 + (format == 1 ? ttU8(cff, p + 2) : ttU16(cff, p + 2));
        p += format == 1 ? 3 : 4;
    }
    return p;
}

qsizetype cffEncodingEnd(const QByteArray &cff, qsizetype at)
{
    const int format = ttU8(cff, at);
    const int n = ttU8(cff, at + 1);
    // The low seven bits choose between one byte a code and two bytes a range. The high bit
    // announces a supplement after them: a count byte and three bytes an entry.
    qsizetype p = at + 2 + ((format & 0x7F) == 0 ? n : 2 * n);
    if (format & 0x80)
        p += 1 + 3 * qsizetype(ttU8(cff, p));
    return p;
}

// A subset of a name-keyed CFF font: every glyph id kept, the glyphs not drawn emptied (an
// endchar each); the subroutines kept whole. A CID-keyed font is kept as it is. Empty when the
// font cannot be read.
QByteArray cffSubset(const QByteArray &cff, const std::set<int> &keep)
{
    if (cff.size() < 4)
        return {};
    CffIndex names, tops, strings, globals;
    // The header's third byte is its own length, where the Name INDEX begins. The Name, Top DICT,
    // String and Global Subr INDEXes follow one another, so each is found from the end of the one
    // before. Two offsets in the Top DICT INDEX mean exactly one font; a collection is refused.
    if (!cffIndex(cff, quint8(cff.at(2)), names) || !cffIndex(cff, names.end, tops) || tops.items.size() != 2
        || !cffIndex(cff, tops.end, strings) || !cffIndex(cff, strings.end, globals))
        return {};
    const std::vector<CffEntry> top = cffDict(cff, tops.items[0], tops.items[1]);
    // The starting values are what an absent operator leaves: charset and encoding 0 are
    // predefined ones, while charStrings and privateAt of -1 mark required parts as missing, and
    // the font is then refused.
    qint64 charset = 0, encoding = 0, charStrings = -1, privateSize = 0, privateAt = -1;
    for (const CffEntry &e : top) {
        if (e.op == 1230)   // ROS: CID-keyed
            return cff;
        const qint64 last = e.operands.empty() ? 0 : e.operands.back();
        if (e.op == 15)
            charset = last;
        else if (e.op == 16)
            encoding = last;
        else if (e.op == 17)
            charStrings = last;
        else if (e.op == 18 && e.operands.size() == 2)
            privateSize = e.operands[0], privateAt = e.operands[1];
    }
    CffIndex glyphs;
    if (charStrings <= 0 || privateAt < 0 || !cffIndex(cff, charStrings, glyphs))
        return {};
    const int count = int(glyphs.items.size()) - 1;
    // The private DICT with its local subroutines, which its offsets reach from its start.
    qsizetype privateEnd = privateAt + privateSize;
    // Operator 19 gives the local subroutines as an offset from the start of the private DICT. The
    // copied stretch is extended to their end and moved as one block, so that relative offset
    // stays true without rewriting the DICT.
    for (const CffEntry &e : cffDict(cff, privateAt, privateAt + privateSize)) {
        CffIndex subrs;
        if (e.op == 19 && !e.operands.empty() && cffIndex(cff, privateAt + e.operands.back(), subrs))
            privateEnd = std::max(privateEnd, subrs.end);
    }
    if (privateEnd > cff.size())
        return {};
    // Charset values 0 to 2 and encoding values 0 and 1 name predefined tables and not positions.
    // They have no bytes to copy, and the number itself is kept in the new DICT.
    const QByteArray charsetBytes =
        charset > 2 ? cff.mid(charset, cffCharsetEnd(cff, charset, count) - charset) : QByteArray();
    const QByteArray encodingBytes =
        encoding > 1 ? cff.mid(encoding, cffEncodingEnd(cff, encoding) - encoding) : QByteArray();
    std::vector<QByteArray> outlines;
    // Glyph ids must not move, since the page text and the widths refer to them, so an undrawn
    // glyph keeps its slot and shrinks to the single byte 14, endchar.
    for (int g = 0; g < count; ++g)
        outlines.push_back(keep.count(g) ? cff.mid(glyphs.items[g], glyphs.items[g + 1] - glyphs.items[g])
                                         : QByteArray(1, char(14)));
    const QByteArray charStringsBytes = cffIndexBytes(outlines);

    // The top DICT with its offsets written in five bytes each, so that its size is known first.
    QByteArray dict;
    for (const CffEntry &e : top)
        if (e.op < 15 || e.op > 18)
            dict += e.bytes;
    const qsizetype fixed = 4 * 6 + 1;   // charset, Encoding, CharStrings (5 + 1) and Private (10 + 1)
    const qsizetype headerEnd = tops.start;
    const qsizetype topIndexSize = 2 + 1 + 2 * 4 + dict.size() + fixed;
    qsizetype at = headerEnd + topIndexSize + (globals.end - strings.start);
    const qint64 newCharset = charsetBytes.isEmpty() ? charset : at;
    at += charsetBytes.size();
    const qint64 newEncoding = encodingBytes.isEmpty() ? encoding : at;
    at += encodingBytes.size();
    const qint64 newCharStrings = at;
    at += charStringsBytes.size();
    cffPutInt(dict, newCharset);
    dict += char(15);
    cffPutInt(dict, newEncoding);
    dict += char(16);
    cffPutInt(dict, newCharStrings);
    dict += char(17);
    cffPutInt(dict, privateSize);
    cffPutInt(dict, at);
    dict += char(18);

    QByteArray out = cff.left(headerEnd);
    out += cffIndexBytes({dict});
    // The strings and global subroutines are adjacent in the source and are copied as one block.
    // Charstrings call subroutines by number, so removing any would change what the kept glyphs
    // call.
    out += cff.mid(strings.start, globals.end - strings.start);
    out += charsetBytes + encodingBytes + charStringsBytes;
    out += cff.mid(privateAt, privateEnd - privateAt);
    return out;
}

// ---- CFF built from outlines (a face whose font program is not in tables: Type 1) ----

// A number of a Type 2 charstring (an integer; coordinates are in thousandths of an em).
void csNumber(QByteArray &b, int v)
{
    if (v >= -107 && v <= 107) {
        b += char(v + 139);
    } else if (v >= 108 && v <= 1131) {
        b += char(247 + (v - 108) / 256);
        b += char((v - 108) % 256);
    } else if (v >= -1131 && v <= -108) {
        b += char(251 + (-v - 108) / 256);
        b += char((-v - 108) % 256);
    } else {
        b += char(28);
        ttPut16(b, quint16(qint16(std::clamp(v, -32768, 32767))));
    }
}

// A glyph's outline as a Type 2 charstring: Qt's path (y down, at 1000 pixels an em) in font
// units, each point rounded once so that the relative moves do not drift.
QByteArray csOutline(const QPainterPath &path)
{
    QByteArray cs;
    QPoint at;
    // Moves are relative to the previous rounded point, not to the exact one. From 0 to 10.4 to
    // 20.8 the points round to 10 and 21, so the moves are 10 and 11 and the end is right;
    // rounding the moves separately would end at 20. Negating y turns Qt's downward axis into the
    // font's upward one.
    const auto to = [&](const QPointF &p) {
        const QPoint q(qRound(p.x()), qRound(-p.y()));
        csNumber(cs, q.x() - at.x());
        csNumber(cs, q.y() - at.y());
        at = q;
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            to(e);
            cs += char(21);   // rmoveto
        } else if (e.isLineTo()) {
            to(e);
            // The operator is written after each segment's own operands, so the charstring stack
            // never holds more than the six numbers of a curve.
            cs += char(5);   // rlineto
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // Qt stores a cubic curve as three elements, the first control point and two data
            // elements, so all three are consumed here. A curve cut short at the end of the path
            // is left out.
            to(e);
            to(path.elementAt(i + 1));
            to(path.elementAt(i + 2));
            i += 2;
            cs += char(8);   // rrcurveto
        }
    }
    return cs + char(14);   // endchar
}

// A name-keyed CFF font of `outlines` (by glyph id; an empty one has no outline), its glyphs named
// "g1", "g2", … so that a CIDFontType0C's CIDs are its glyph ids.
QByteArray cffFromOutlines(const QByteArray &name, const std::vector<QByteArray> &outlines)
{
    // Even with nothing drawn the font keeps glyph 0, because a CFF font has to contain .notdef.
    const int count = std::max<int>(1, int(outlines.size()));
    std::vector<QByteArray> strings, glyphs;
    for (int g = 0; g < count; ++g) {
        if (g > 0)
            strings.push_back('g' + QByteArray::number(g));
        // An empty entry becomes a lone endchar, so ids between the drawn glyphs exist but draw
        // nothing.
        glyphs.push_back(g < int(outlines.size()) && !outlines[g].isEmpty() ? outlines[g] : QByteArray(1, char(14)));
    }
    QByteArray charset;
    if (count > 1) {
        // Ids up to 390 are the standard strings, so 391 is the first string of this font, "g1".
        // The range stores how many follow the first: with count = 5, glyphs 1 to 4 take 391 to
        // 394 and the stored number is 3.
        charset += char(2);   // one range of SIDs from the first custom string
        ttPut16(charset, 391);
        ttPut16(charset, quint16(count - 2));
    }
    const QByteArray privateDict = QByteArray(1, char(139)) + char(20);   // defaultWidthX 0
    const QByteArray header("\x01\x00\x04\x04", 4);
    const QByteArray names = cffIndexBytes({name});
    const QByteArray stringIndex = cffIndexBytes(strings) + cffIndexBytes({});   // and no global subroutines
    const QByteArray charStrings = cffIndexBytes(glyphs);
    const qsizetype dictSize = 4 * 5 + 3;   // charset, CharStrings, Private: five bytes an operand
    const qsizetype topSize = 2 + 1 + 2 * 4 + dictSize;
    // Offsets count from the start of the font, so this sum has to follow the order of the
    // concatenation in the return statement. Moving or adding a piece there means changing it here
    // too.
    const qint64 charsetAt = header.size() + names.size() + topSize + stringIndex.size();
    const qint64 charStringsAt = charsetAt + charset.size();
    QByteArray dict;
    // With glyph 0 alone there is no charset table, and the operand 0 selects the predefined one.
    cffPutInt(dict, count > 1 ? charsetAt : 0);
    dict += char(15);
    cffPutInt(dict, charStringsAt);
    dict += char(17);
    cffPutInt(dict, privateDict.size());
    cffPutInt(dict, charStringsAt + charStrings.size());
    dict += char(18);
    return header + names + cffIndexBytes({dict}) + stringIndex + charset + charStrings + privateDict;
}

}   // namespace

namespace {

// A face whose letters Qt draws from outlines (not from bitmaps).
bool hasOutlines(const QRawFont &raw)
{
    const QList<quint32> ids = raw.glyphIndexesForString(QStringLiteral("Hxo0"));
    return std::any_of(ids.begin(), ids.end(), [&raw](quint32 id) { return id && !raw.pathForGlyph(id).isEmpty(); });
}

}   // namespace

// Metrics and measured advances for one em size, created on demand by size() and kept as long as
// the face, so repeated layout at a size measures each character once.
struct PdfFace::Size
{
    double em = 0;
    QFontMetricsF metrics;
    QHash<char32_t, double> advances;
};

// Chooses how the face will be embedded, trying the richest source first: TrueType tables, then a
// CFF table, then paths drawn by Qt, which findType1 may upgrade to the font's own file. A face
// that fits none is not usable. `raw` is expected at 1000 pixels an em, as PdfFaces::of makes it,
// since advances and paths are taken as thousandths of an em.
PdfFace::PdfFace(const QFont &font, const QRawFont &raw, int number)
    : m_raw(raw),
      m_name("F" + QByteArray::number(number)),
      m_font(font)
{
    const auto has = [&raw](std::initializer_list<const char *> tables) {
        return std::all_of(tables.begin(), tables.end(), [&raw](const char *t) { return !raw.fontTable(t).isEmpty(); });
    };
    // All six tables are needed because subset() rebuilds the font from them; with one missing,
    // the next kind is tried.
    if (raw.isValid() && has({"head", "hhea", "maxp", "hmtx", "loca", "glyf"}))
        m_outlines = Outlines::TrueType;
    else if (raw.isValid() && has({"head", "hhea", "CFF "}) && !cffSubset(raw.fontTable("CFF "), {0}).isEmpty())
        m_outlines = Outlines::Cff;
    else if (raw.isValid() && hasOutlines(raw)) {
        m_outlines = Outlines::Paths;
        findType1();
    }
    m_usable = m_outlines != Outlines::None;
    // The style is synthetic when it was asked for but the face Qt resolved does not have it.
    // PdfFaces::of compares both flags before it shares a face.
    m_syntheticBold = font.bold() && raw.weight() < QFont::DemiBold;
    m_syntheticItalic = font.italic() && raw.style() == QFont::StyleNormal;
    // Six letters and '+' are the PDF mark of a subset font. The face's number is written in base
    // 26, lowest digit first, so faces of one document differ: 1 gives BAAAAA and 27 gives BBAAAA.
    // Other methods count on this prefix being seven characters.
    QByteArray tag;
    for (int n = number, i = 0; i < 6; ++i, n /= 26)
        tag += char('A' + n % 26);
    m_baseFont = tag + '+' + ttPdfName(raw.familyName()) + '-' + ttPdfName(raw.styleName());
}

PdfFace::~PdfFace() = default;

// Looks for the Type 1 file behind a face already set to Paths. Each failure just returns, leaving
// the path outlines in use; m_type1 and Outlines::Type1 are set together and only at the end.
void PdfFace::findType1()
{
    const QString path = type1File(m_raw.familyName(), m_raw.styleName());
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    std::optional<Type1Program> program = readType1(file.readAll());
    if (!program)
        return;
    // Qt's glyph ids are the file's when the advances of letters of many widths agree.
    const QList<quint32> ids = m_raw.glyphIndexesForString(QStringLiteral("HAMWfilmotx0,ąęłżŚ"));
    const QList<QPointF> advances = m_raw.advancesForGlyphIndexes(ids, QRawFont::UseDesignMetrics);
    for (qsizetype i = 0; i < ids.size() && i < advances.size(); ++i) {
        if (ids[i] == 0)
            continue;
        // An id outside the file, or a width more than one thousandth of an em away from Qt's,
        // means the two number their glyphs differently. Embedding the file would then draw wrong
        // letters, so it is given up.
        if (ids[i] >= program->glyphs.size() || std::abs(program->widths[ids[i]] - advances[i].x()) > 1)
            return;
    }
    m_type1 = std::make_unique<Type1Program>(std::move(*program));
    m_outlines = Outlines::Type1;
}

// Records a glyph as drawn and returns the code to write and the part of the face it belongs to.
// What is not recorded here gets no outline of its own in subset() and no entry in widths() or
// toUnicode(), so it has to run for all text before write().
PdfFace::Code PdfFace::use(quint16 id, char32_t c)
{
    // The first character seen for a glyph wins. If two characters share one glyph, text copied
    // from the PDF gives the first.
    m_used.try_emplace(id, c);
    if (!m_type1)
        return {id, 0};
    if (const auto found = m_codes.find(id); found != m_codes.end())
        return found->second;
    // A simple font has one-byte codes and code 0 is left unused, so a part holds 255 glyphs. The
    // 255th glyph gets code 255 in part 0, the 256th code 1 in part 1.
    if (m_parts.empty() || m_parts.back().size() == 255)
        m_parts.emplace_back();
    m_parts.back().emplace_back(id, c);
    const Code code{quint16(m_parts.back().size()), int(m_parts.size()) - 1};
    m_codes.emplace(id, code);
    return code;
}

// Part 0 has the plain name and later parts a suffix, as in F1, F1-1, F1-2. writeType1 builds its
// resource entries with the same function, so the names agree.
QByteArray PdfFace::name(int part) const
{
    return part ? m_name + '-' + QByteArray::number(part) : m_name;
}

// Finds or makes the metrics for an em, matched by exact value. The entries are held by pointer,
// so a returned reference stays valid when more sizes are added.
PdfFace::Size &PdfFace::size(double em)
{
    for (const auto &s : m_sizes)
        if (s->em == em)
            return *s;
    // A 96-dpi device: its pixels are report units.
    static QImage device = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    QFont font = m_font;
    // Converts 96-dpi pixels to points: an em of 16 becomes 12 points. On the device above, with
    // 3780 dots a metre, that is 16 pixels again.
    font.setPointSizeF(em * 72 / 96);
    m_sizes.push_back(std::make_unique<Size>(Size{em, QFontMetricsF(font, &device), {}}));
    return *m_sizes.back();
}

// Width as Qt measures it at this size, in report units. The widths in the PDF come from
// designAdvance instead, which does not depend on the size.
double PdfFace::advance(char32_t c, double em)
{
    Size &s = size(em);
    const auto found = s.advances.constFind(c);
    if (found != s.advances.cend())
        return found.value();
    return s.advances.insert(c, s.metrics.horizontalAdvance(QString::fromUcs4(&c, 1))).value();
}

double PdfFace::ascent(double em)
{
    return size(em).metrics.ascent();
}

double PdfFace::descent(double em)
{
    return size(em).metrics.descent();
}

// Maps a character to its glyph id and design advance, caching misses as well. It also fills the
// table designAdvance reads, so a character has to pass through here before its width can be
// written.
PdfFace::Glyph PdfFace::glyph(char32_t c)
{
    const auto found = m_glyphs.constFind(c);
    if (found != m_glyphs.cend())
        return found.value();
    Glyph g;
    const QList<quint32> ids = m_raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
    // Only a character that maps to exactly one glyph is taken. Id 0 means the face lacks it, and
    // an id above 0xFFFF would not fit the two-byte codes.
    if (ids.size() == 1 && ids.first() > 0 && ids.first() <= 0xFFFF) {
        g.id = quint16(ids.first());
        quint32 id = ids.first();
        QPointF advance;
        m_raw.advancesForGlyphIndexes(&id, &advance, 1, QRawFont::UseDesignMetrics);
        g.advance = advance.x();   // at 1000 pixels an em: thousandths of an em
    }
    m_glyphs.insert(c, g);
    return g;
}

// Builds the font program to embed from the glyphs recorded by use(). In all three branches glyph
// ids stay as they were, so codes already written to pages remain right. The last branch rebuilds
// a TrueType file; a Type 1 face is handled by writeType1.
QByteArray PdfFace::subset() const
{
    if (m_outlines == Outlines::Cff) {
        std::set<int> keep{0};
        for (const auto &[id, c] : m_used)
            keep.insert(id);
        return cffSubset(m_raw.fontTable("CFF "), keep);
    }
    if (m_outlines == Outlines::Paths) {
        // m_used is ordered by id, so its last key sets the size: with 900 as the highest glyph
        // drawn there are 901 entries, most of them empty.
        std::vector<QByteArray> outlines(m_used.empty() ? 1 : m_used.rbegin()->first + 1);
        outlines[0] = csOutline(m_raw.pathForGlyph(0));
        for (const auto &[id, c] : m_used)
            outlines[id] = csOutline(m_raw.pathForGlyph(id));
        return cffFromOutlines(m_baseFont.mid(7), outlines);
    }
    const QByteArray head = m_raw.fontTable("head");
    const QByteArray maxp = m_raw.fontTable("maxp");
    const QByteArray loca = m_raw.fontTable("loca");
    const QByteArray glyf = m_raw.fontTable("glyf");
    const bool longOffsets = ttU16(head, 50) != 0;
    const int count = ttU16(maxp, 4);
    // The short form of "loca" stores half the offset, hence the doubling.
    const auto offset = [&](int g) -> quint32 { return longOffsets ? ttU32(loca, g * 4) : 2u * ttU16(loca, g * 2); };
    const auto glyphBytes = [&](int g) {
        const quint32 from = offset(g), to = offset(g + 1);
        // Equal offsets are the normal sign of a glyph without an outline, such as a space.
        // Reversed offsets or ones past the table are treated the same way.
        return to > from && to <= quint32(glyf.size()) ? glyf.mid(from, to - from) : QByteArray();
    };

    // The glyphs drawn, .notdef, and every component of a composite one.
    std::set<int> keep{0};
    std::vector<quint16> pending;
    for (const auto &[id, c] : m_used)
        pending.push_back(id);
    // Components can be composites themselves, so each one found goes back on the list. A glyph
    // already kept is not expanded again, which also ends the loop on glyphs that refer to each
    // other.
    while (!pending.empty()) {
        const int g = pending.back();
        pending.pop_back();
        if (g >= count || !keep.insert(g).second)
            continue;
        ttComponents(glyphBytes(g), pending);
    }
    pending.clear();
    for (const auto &[id, c] : m_used)
        if (id < count)
            keep.insert(id);

    QByteArray newGlyf;
    QByteArray newLoca;
    for (int g = 0; g < count; ++g) {
        // Every glyph gets an offset, kept or not. A dropped one has the same offset as the next
        // and so reads as empty, and "hmtx" and "maxp" can stay unchanged.
        ttPut32(newLoca, quint32(newGlyf.size()));
        if (keep.count(g)) {
            newGlyf += glyphBytes(g);
            while (newGlyf.size() % 4)
                newGlyf += '\0';
        }
    }
    // "loca" has one entry more than there are glyphs; this one closes the last glyph.
    ttPut32(newLoca, quint32(newGlyf.size()));
    QByteArray newHead = head;
    if (newHead.size() >= 54) {
        // The file's checksum is taken with this field at zero and written into it at the very
        // end, so the old value has to go first.
        ttSet32(newHead, 8, 0);
        newHead[50] = 0;
        newHead[51] = 1;   // long offsets
    }

    // The map sorts the tags, and the table directory must be in ascending tag order.
    std::map<QByteArray, QByteArray> tables{{"head", newHead}, {"hhea", m_raw.fontTable("hhea")},
                                            {"maxp", maxp},    {"hmtx", m_raw.fontTable("hmtx")},
                                            {"loca", newLoca}, {"glyf", newGlyf}};
    // Hinting programs are copied whole when present, since the instructions in the kept glyphs
    // may call functions or use values from them.
    for (const char *hinting : {"cvt ", "fpgm", "prep"})
        if (const QByteArray t = m_raw.fontTable(hinting); !t.isEmpty())
            tables.emplace(hinting, t);

    const auto n = quint16(tables.size());
    quint16 power = 1, log = 0;
    // Finds the largest power of two not above the table count, from which the header's search
    // fields follow. Nine tables give power 8 and log 3, so the fields are 128, 3 and 9 × 16 - 128
    // = 16.
    while (power * 2 <= n) {
        power *= 2;
        ++log;
    }
    QByteArray font;
    ttPut32(font, 0x00010000);
    ttPut16(font, n);
    ttPut16(font, quint16(power * 16));
    ttPut16(font, log);
    ttPut16(font, quint16(n * 16 - power * 16));
    // Table data starts after the 12-byte header and 16 bytes for each directory entry: with 6
    // tables at 108.
    quint32 at = 12 + 16u * n;
    QByteArray body;
    qsizetype headAt = -1;
    for (const auto &[tag, data] : tables) {
        font += tag;
        ttPut32(font, ttChecksum(data));
        ttPut32(font, at + quint32(body.size()));
        // The length is recorded without the padding that follows the data.
        ttPut32(font, quint32(data.size()));
        if (tag == "head")
            headAt = at + body.size();
        body += data;
        while (body.size() % 4)
            body += '\0';
    }
    font += body;
    // Makes the whole file sum to the constant the format prescribes. It has to come last, as a
    // later change to any byte would spoil it.
    if (headAt >= 0)
        ttSet32(font, headAt + 8, 0xB1B0AFBAu - ttChecksum(font));
    return font;
}

// Answers from the glyph cache only, giving 0 for a character glyph() has not seen.
double PdfFace::designAdvance(char32_t c) const
{
    const auto found = m_glyphs.constFind(c);
    return found != m_glyphs.cend() ? found->advance : 0;
}

// Writes the width array of a CID font, one bracketed list for each run of consecutive ids. Glyphs
// 3, 4 and 7 with advances 500, 600 and 250 give [3 [500 600] 7 [250]]. The ascending order of
// m_used is what makes the runs.
QByteArray PdfFace::widths() const
{
    QByteArray w("[");
    // Starting at -2 and not -1 makes glyph 0 open a run too, as last + 1 would otherwise equal
    // it.
    int last = -2;
    for (const auto &[id, c] : m_used) {
        const double advance = designAdvance(c);
        if (id != last + 1) {
            if (last >= 0)
                w += "] ";
            w += QByteArray::number(id) + " [";
        } else
            w += ' ';
        w += QByteArray::number(qRound(advance));
        last = id;
    }
    if (last >= 0)
        w += ']';
    return w + ']';
}

// Maps codes back to text so that a viewer can search and copy. `digits` is the code length in hex
// digits: 4 for glyph ids, 2 for the one-byte codes of a Type 1 part. It must match the codes in
// the page text.
QByteArray PdfFace::toUnicode(const std::vector<std::pair<quint16, char32_t>> &entries, int digits)
{
    const QByteArray first(digits, '0'), last(digits, 'F');
    QByteArray map("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                   "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                   "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                   "1 begincodespacerange\n<"
                   + first + "> <" + last + ">\nendcodespacerange\n");
    // A CMap block may hold at most 100 entries, so 250 of them are written as blocks of 100, 100
    // and 50.
    for (size_t from = 0; from < entries.size(); from += 100) {
        const size_t to = std::min(entries.size(), from + 100);
        map += QByteArray::number(qulonglong(to - from)) + " beginbfchar\n";
        for (size_t i = from; i < to; ++i) {
            const QString text = QString::fromUcs4(&entries[i].second, 1);
            map += '<' + ttHex4(entries[i].first).right(digits) + "> <";
            // The target text is UTF-16, so a character above U+FFFF is written as its two
            // surrogates: U+1F600 becomes D83DDE00.
            for (const QChar u : text)
                map += ttHex4(u.unicode());
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// Collects the descriptor's values in thousandths of an em, from the best source each kind of face
// has. Descent is negative below the baseline, as PDF wants it, while Qt gives it as positive,
// hence the minus signs.
PdfFace::Metrics PdfFace::metrics() const
{
    Metrics m;
    m.italicAngle = m_raw.style() == QFont::StyleNormal ? 0 : -12;
    if (m_type1) {
        // The file's box, angle, pitch and stem; Qt's ascent and descent (a Type 1 file has none).
        m.box = m_type1->box;
        m.ascent = qRound(m_raw.ascent());
        m.descent = -qRound(m_raw.descent());
        m.italicAngle = m_type1->italicAngle;
        // The PDF flag bits: 1 for fixed pitch, 4 for symbolic, 64 for italic. Symbolic is set
        // because the codes follow the font's own differences and not a standard character set.
        m.flags = (m_type1->fixedPitch ? 1 : 0) | 4 | (m.italicAngle != 0 ? 64 : 0);
        m.stemV = m_type1->stemV > 0 ? m_type1->stemV : m.stemV;
        return m;
    }
    if (m_outlines == Outlines::Paths) {
        // No tables: the outlines drawn bound the box, Qt's metrics at 1000 pixels give the rest.
        QRectF box;
        for (const auto &[id, c] : m_used)
            box |= m_raw.pathForGlyph(id).boundingRect();
        // Flipping y swaps the edges: Qt's bottom, negated, is the lower one. Rounding outwards
        // keeps the outlines inside the box.
        m.box = {qFloor(box.left()), qFloor(-box.bottom()), qCeil(box.right()), qCeil(-box.top())};
        m.ascent = qRound(m_raw.ascent());
        m.descent = -qRound(m_raw.descent());
        return m;
    }
    const QByteArray head = m_raw.fontTable("head");
    const QByteArray hhea = m_raw.fontTable("hhea");
    // Units per em, kept at 1 or more so that a short or empty "head" cannot cause a division by
    // zero. With 2048 units, a value of 1536 scales to 750.
    const double em = std::max(1, int(ttU16(head, 18)));
    const auto design = [em](qsizetype at, const QByteArray &table) {
        return qRound(qint16(ttU16(table, at)) * 1000.0 / em);
    };
    m.box = {design(36, head), design(38, head), design(40, head), design(42, head)};
    m.ascent = design(4, hhea);
    m.descent = design(6, hhea);
    return m;
}

// `key` and `file` name the embedded program, and the key has to suit its format: /FontFile for
// Type 1, /FontFile2 for TrueType, /FontFile3 for CFF. The ascent also serves as the cap height.
QByteArray PdfFace::descriptor(const QByteArray &fontName, const QByteArray &key, int file) const
{
    const Metrics m = metrics();
    const auto number = [](int v) { return QByteArray::number(v); };
    return "<< /Type /FontDescriptor /FontName /" + fontName + " /Flags " + number(m.flags) + " /FontBBox ["
        + number(m.box[0]) + ' ' + number(m.box[1]) + ' ' + number(m.box[2]) + ' ' + number(m.box[3])
        + "] /ItalicAngle " + QByteArray::number(m.italicAngle) + " /Ascent " + number(m.ascent) + " /Descent "
        + number(m.descent) + " /CapHeight " + number(m.ascent) + " /StemV " + number(m.stemV) + ' ' + key + ' '
        + number(file) + " 0 R >>";
}

// Writes the face's objects and returns its entry for the page resources, such as "/F1 12 0 R ".
// It uses what use() and glyph() have gathered, so it belongs after the last text is laid out.
QByteArray PdfFace::write(const Reserve &reserve, const Object &object, const Stream &stream) const
{
    if (m_type1)
        return writeType1(reserve, object, stream);
    // All numbers are reserved before anything is written, because the objects refer to one
    // another in advance.
    const int type0 = reserve(), cid = reserve(), descriptorNumber = reserve(), file = reserve(), unicode = reserve();
    const QByteArray ref = " 0 R";
    object(type0,
           "<< /Type /Font /Subtype /Type0 /BaseFont /" + m_baseFont + " /Encoding /Identity-H /DescendantFonts ["
               + QByteArray::number(cid) + ref + "] /ToUnicode " + QByteArray::number(unicode) + ref + " >>");
    // A CFF font's codes are its glyph ids as they are (a name-keyed font's CIDs are its glyph ids).
    const bool cff = m_outlines != Outlines::TrueType;
    // A TrueType font needs the identity map from CID to glyph. With CFF data the key is left out,
    // since there the font itself relates the two.
    object(cid,
           "<< /Type /Font /Subtype " + QByteArray(cff ? "/CIDFontType0" : "/CIDFontType2") + " /BaseFont /"
               + m_baseFont
               + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor "
               + QByteArray::number(descriptorNumber) + ref + (cff ? "" : " /CIDToGIDMap /Identity") + " /DW 1000 /W "
               + widths() + " >>");
    object(descriptorNumber, descriptor(m_baseFont, cff ? "/FontFile3" : "/FontFile2", file));
    const QByteArray font = subset();
    stream(file, cff ? QByteArray("/Subtype /CIDFontType0C") : "/Length1 " + QByteArray::number(font.size()), font);
    stream(unicode, QByteArray(), toUnicode({m_used.begin(), m_used.end()}, 4));
    return '/' + m_name + ' ' + QByteArray::number(type0) + ref + ' ';
}

// Simple fonts over the file (a subset of its glyphs where it can be), one a part: codes 1 … 255
// named by the encoding's differences.
QByteArray PdfFace::writeType1(const Reserve &reserve, const Object &object, const Stream &stream) const
{
    const int descriptorNumber = reserve(), file = reserve();
    const Type1Program &p = *m_type1;
    // Glyph 0 goes in first and is skipped in the loop, so it is present exactly once.
    std::vector<quint16> ids{0};
    for (const auto &[id, c] : m_used)
        if (id)
            ids.push_back(id);
    const QByteArray subset = p.subset(ids);
    // The subset tag is added only when a subset was made. If p.subset gives nothing, the whole
    // program is embedded under its plain name.
    const QByteArray fontName = (subset.isEmpty() ? QByteArray() : m_baseFont.left(7)) + pdfName(p.fontName);
    const auto number = [](qsizetype v) { return QByteArray::number(v); };
    QByteArray resources;
    for (size_t part = 0; part < m_parts.size(); ++part) {
        const int font = reserve(), unicode = reserve();
        QByteArray widths, names;
        std::vector<std::pair<quint16, char32_t>> codes;
        for (const auto &[id, c] : m_parts[part]) {
            widths += number(qRound(designAdvance(c))) + ' ';
            names += '/' + pdfName(id < m_type1->glyphs.size() ? m_type1->glyphs[id] : QByteArray(".notdef"));
            // The code is the glyph's position in the part plus one, the same rule use() applied
            // when it handed the codes out. The order in m_parts must therefore stay untouched.
            codes.emplace_back(quint16(codes.size() + 1), c);
        }
        object(font,
               "<< /Type /Font /Subtype /Type1 /BaseFont /" + fontName + " /FirstChar 1 /LastChar "
                   + number(qsizetype(codes.size())) + " /Widths [" + widths.trimmed()
                   + "] /Encoding << /Type /Encoding /Differences [1 " + names + "] >> /FontDescriptor "
                   + number(descriptorNumber) + " 0 R /ToUnicode " + number(unicode) + " 0 R >>");
        stream(unicode, QByteArray(), toUnicode(codes, 2));
        resources += '/' + name(int(part)) + ' ' + number(font) + " 0 R ";
    }
    // One descriptor and one font file serve all the parts, which differ only in encoding, widths
    // and text map.
    object(descriptorNumber, descriptor(fontName, "/FontFile", file));
    const QByteArray &binary = subset.isEmpty() ? p.binary : subset;
    // A Type 1 program has a clear, an encrypted and a trailing section, and the three lengths
    // tell the reader where each ends. Length2 has to be that of the section actually written,
    // subset or whole.
    stream(file,
           "/Length1 " + number(p.clear.size()) + " /Length2 " + number(binary.size()) + " /Length3 "
               + number(p.trailer.size()),
           p.clear + binary + p.trailer);
    return resources;
}

// Finds or creates the face for a font request. The returned reference stays valid while this
// object lives, since the faces are held by pointer and are not moved when more are added.
PdfFace &PdfFaces::of(const QString &family, bool bold, bool italic)
{
    // The two last characters keep the styles apart: bold gives "B-", italic "-I", and both "BI".
    const QString key = family + (bold ? u'B' : u'-') + (italic ? u'I' : u'-');
    if (PdfFace *face = m_byFont.value(key))
        return *face;
    QFont font(family);
    font.setBold(bold);
    font.setItalic(italic);
    QFont outlines = font;
    // At 1000 pixels an em without hinting, Qt's advances and paths come out directly in
    // thousandths of an em, the unit PDF fonts use.
    outlines.setPixelSize(1000);
    outlines.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont raw = QRawFont::fromFont(outlines);
    // Two fonts that resolve to one face share it.
    for (const auto &face : m_faces) {
        const QRawFont &other = face->raw();
        // The synthetic flags are compared too. If a family has no bold, its regular and bold
        // requests resolve to the same raw face, but the bold one must stay separate to be marked
        // as synthetic. An invalid raw font is never shared.
        if (raw.isValid() && other.familyName() == raw.familyName() && other.styleName() == raw.styleName()
            && face->syntheticBold() == (bold && raw.weight() < QFont::DemiBold)
            && face->syntheticItalic() == (italic && raw.style() == QFont::StyleNormal)) {
            m_byFont.insert(key, face.get());
            return *face;
        }
    }
    // Numbers start at 1 and follow the order of creation; they become both the resource name and
    // the subset tag.
    m_faces.push_back(std::make_unique<PdfFace>(font, raw, int(m_faces.size()) + 1));
    m_byFont.insert(key, m_faces.back().get());
    return *m_faces.back();
}

// Lists the faces in the order they were created. The pointers are borrowed, and the faces remain
// owned by this object.
std::vector<const PdfFace *> PdfFaces::all() const
{
    std::vector<const PdfFace *> faces;
    for (const auto &face : m_faces)
        faces.push_back(face.get());
    return faces;
}

}   // namespace vyn::report::detail
