// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfFonts.h"

#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <set>

namespace vyn::report::detail {

namespace {

quint16 ttU16(const QByteArray &b, qsizetype at)
{
    return at + 2 <= b.size() ? qFromBigEndian<quint16>(b.constData() + at) : 0;
}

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

void ttSet32(QByteArray &b, qsizetype at, quint32 v)
{
    qToBigEndian(v, b.data() + at);
}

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
    return name.isEmpty() ? QByteArray("Font") : name;
}

// Glyph ids a composite glyph's components name.
void ttComponents(const QByteArray &glyph, std::vector<quint16> &out)
{
    if (glyph.size() < 10 || qint16(ttU16(glyph, 0)) >= 0)
        return;
    qsizetype at = 10;
    for (;;) {
        const quint16 flags = ttU16(glyph, at);
        out.push_back(ttU16(glyph, at + 2));
        at += 4 + ((flags & 0x1) ? 4 : 2);
        if (flags & 0x8)
            at += 2;
        else if (flags & 0x40)
            at += 4;
        else if (flags & 0x80)
            at += 8;
        if (!(flags & 0x20) || at >= glyph.size())
            return;
    }
}

}   // namespace

struct PdfFace::Size
{
    double em = 0;
    QFontMetricsF metrics;
    QHash<char32_t, double> advances;
};

PdfFace::PdfFace(const QFont &font, const QRawFont &raw, int number)
    : m_raw(raw),
      m_name("F" + QByteArray::number(number)),
      m_font(font)
{
    m_usable = raw.isValid();
    for (const char *table : {"head", "hhea", "maxp", "hmtx", "loca", "glyf"})
        m_usable = m_usable && !raw.fontTable(table).isEmpty();
    m_syntheticBold = font.bold() && raw.weight() < QFont::DemiBold;
    m_syntheticItalic = font.italic() && raw.style() == QFont::StyleNormal;
    QByteArray tag;
    for (int n = number, i = 0; i < 6; ++i, n /= 26)
        tag += char('A' + n % 26);
    m_baseFont = tag + '+' + ttPdfName(raw.familyName()) + '-' + ttPdfName(raw.styleName());
}

PdfFace::~PdfFace() = default;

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
    font.setPointSizeF(em * 72 / 96);
    m_sizes.push_back(std::make_unique<Size>(Size{em, QFontMetricsF(font, &device), {}}));
    return *m_sizes.back();
}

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

PdfFace::Glyph PdfFace::glyph(char32_t c)
{
    const auto found = m_glyphs.constFind(c);
    if (found != m_glyphs.cend())
        return found.value();
    Glyph g;
    const QList<quint32> ids = m_raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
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

QByteArray PdfFace::subset() const
{
    const QByteArray head = m_raw.fontTable("head");
    const QByteArray maxp = m_raw.fontTable("maxp");
    const QByteArray loca = m_raw.fontTable("loca");
    const QByteArray glyf = m_raw.fontTable("glyf");
    const bool longOffsets = ttU16(head, 50) != 0;
    const int count = ttU16(maxp, 4);
    const auto offset = [&](int g) -> quint32 { return longOffsets ? ttU32(loca, g * 4) : 2u * ttU16(loca, g * 2); };
    const auto glyphBytes = [&](int g) {
        const quint32 from = offset(g), to = offset(g + 1);
        return to > from && to <= quint32(glyf.size()) ? glyf.mid(from, to - from) : QByteArray();
    };

    // The glyphs drawn, .notdef, and every component of a composite one.
    std::set<int> keep{0};
    std::vector<quint16> pending;
    for (const auto &[id, c] : m_used)
        pending.push_back(id);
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
        ttPut32(newLoca, quint32(newGlyf.size()));
        if (keep.count(g)) {
            newGlyf += glyphBytes(g);
            while (newGlyf.size() % 4)
                newGlyf += '\0';
        }
    }
    ttPut32(newLoca, quint32(newGlyf.size()));
    QByteArray newHead = head;
    if (newHead.size() >= 54) {
        ttSet32(newHead, 8, 0);
        newHead[50] = 0;
        newHead[51] = 1;   // long offsets
    }

    std::map<QByteArray, QByteArray> tables{{"head", newHead}, {"hhea", m_raw.fontTable("hhea")},
                                            {"maxp", maxp},    {"hmtx", m_raw.fontTable("hmtx")},
                                            {"loca", newLoca}, {"glyf", newGlyf}};
    for (const char *hinting : {"cvt ", "fpgm", "prep"})
        if (const QByteArray t = m_raw.fontTable(hinting); !t.isEmpty())
            tables.emplace(hinting, t);

    const auto n = quint16(tables.size());
    quint16 power = 1, log = 0;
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
    quint32 at = 12 + 16u * n;
    QByteArray body;
    qsizetype headAt = -1;
    for (const auto &[tag, data] : tables) {
        font += tag;
        ttPut32(font, ttChecksum(data));
        ttPut32(font, at + quint32(body.size()));
        ttPut32(font, quint32(data.size()));
        if (tag == "head")
            headAt = at + body.size();
        body += data;
        while (body.size() % 4)
            body += '\0';
    }
    font += body;
    if (headAt >= 0)
        ttSet32(font, headAt + 8, 0xB1B0AFBAu - ttChecksum(font));
    return font;
}

QByteArray PdfFace::widths() const
{
    QByteArray w("[");
    int last = -2;
    for (const auto &[id, c] : m_used) {
        const auto found = m_glyphs.constFind(c);
        const double advance = found != m_glyphs.cend() ? found->advance : 0;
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

QByteArray PdfFace::toUnicode() const
{
    QByteArray map("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                   "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                   "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                   "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    std::vector<std::pair<quint16, char32_t>> entries(m_used.begin(), m_used.end());
    for (size_t from = 0; from < entries.size(); from += 100) {
        const size_t to = std::min(entries.size(), from + 100);
        map += QByteArray::number(qulonglong(to - from)) + " beginbfchar\n";
        for (size_t i = from; i < to; ++i) {
            const QString text = QString::fromUcs4(&entries[i].second, 1);
            map += '<' + ttHex4(entries[i].first) + "> <";
            for (const QChar u : text)
                map += ttHex4(u.unicode());
            map += ">\n";
        }
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

int PdfFace::write(const std::function<int()> &reserve, const std::function<void(int, const QByteArray &)> &object,
                   const std::function<void(int, const QByteArray &, const QByteArray &)> &stream) const
{
    const int type0 = reserve(), cid = reserve(), descriptor = reserve(), file = reserve(), unicode = reserve();
    const QByteArray head = m_raw.fontTable("head");
    const QByteArray hhea = m_raw.fontTable("hhea");
    const double em = std::max(1, int(ttU16(head, 18)));
    const auto design = [em](qint16 v) { return QByteArray::number(qRound(v * 1000.0 / em)); };
    const QByteArray ref = " 0 R";
    object(type0,
           "<< /Type /Font /Subtype /Type0 /BaseFont /" + m_baseFont + " /Encoding /Identity-H /DescendantFonts ["
               + QByteArray::number(cid) + ref + "] /ToUnicode " + QByteArray::number(unicode) + ref + " >>");
    object(cid,
           "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + m_baseFont
               + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor "
               + QByteArray::number(descriptor) + ref + " /CIDToGIDMap /Identity /DW 1000 /W " + widths() + " >>");
    object(descriptor,
           "<< /Type /FontDescriptor /FontName /" + m_baseFont + " /Flags 4 /FontBBox ["
               + design(qint16(ttU16(head, 36))) + ' ' + design(qint16(ttU16(head, 38))) + ' '
               + design(qint16(ttU16(head, 40))) + ' ' + design(qint16(ttU16(head, 42))) + "] /ItalicAngle "
               + (m_raw.style() == QFont::StyleNormal ? "0" : "-12") + " /Ascent " + design(qint16(ttU16(hhea, 4)))
               + " /Descent " + design(qint16(ttU16(hhea, 6))) + " /CapHeight " + design(qint16(ttU16(hhea, 4)))
               + " /StemV 80 /FontFile2 " + QByteArray::number(file) + ref + " >>");
    const QByteArray font = subset();
    stream(file, "/Length1 " + QByteArray::number(font.size()), font);
    stream(unicode, QByteArray(), toUnicode());
    return type0;
}

PdfFace &PdfFaces::of(const QString &family, bool bold, bool italic)
{
    const QString key = family + (bold ? u'B' : u'-') + (italic ? u'I' : u'-');
    if (PdfFace *face = m_byFont.value(key))
        return *face;
    QFont font(family);
    font.setBold(bold);
    font.setItalic(italic);
    QFont outlines = font;
    outlines.setPixelSize(1000);
    outlines.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont raw = QRawFont::fromFont(outlines);
    // Two fonts that resolve to one face share it.
    for (const auto &face : m_faces) {
        const QRawFont &other = face->raw();
        if (raw.isValid() && other.familyName() == raw.familyName() && other.styleName() == raw.styleName()
            && face->syntheticBold() == (bold && raw.weight() < QFont::DemiBold)
            && face->syntheticItalic() == (italic && raw.style() == QFont::StyleNormal)) {
            m_byFont.insert(key, face.get());
            return *face;
        }
    }
    m_faces.push_back(std::make_unique<PdfFace>(font, raw, int(m_faces.size()) + 1));
    m_byFont.insert(key, m_faces.back().get());
    return *m_faces.back();
}

std::vector<const PdfFace *> PdfFaces::all() const
{
    std::vector<const PdfFace *> faces;
    for (const auto &face : m_faces)
        faces.push_back(face.get());
    return faces;
}

}   // namespace vyn::report::detail
