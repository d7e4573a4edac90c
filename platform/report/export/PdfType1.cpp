// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfType1.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <utility>

#ifdef TARVO_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace vyn::report::detail {

namespace {

// NUL counts as white space here as it does in PostScript; the decrypted private part is read with
// the same test.
bool t1Space(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool t1Hex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The eexec and charstring cipher.
QByteArray t1Decrypt(QByteArrayView data, quint16 key, qsizetype skip)
{
    // The key runs on from the cipher byte, not the plain one, so t1Encrypt with the same start
    // key gives the same key sequence. Key 55665 is 0xD971: the first byte is XORed with 0xD9, and
    // a cipher byte of 0xD9 becomes 0.
    QByteArray plain(data.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto c = quint8(data[i]);
        plain[i] = char(c ^ (key >> 8));
        // The unsigned constants matter: (255 + 65535) * 52845 is about 3.48 billion, more than a
        // signed int holds. The cast then keeps the low 16 bits.
        key = quint16((c + key) * 52845u + 22719u);
    }
    // The first `skip` bytes are the cipher's random lead; data no longer than that gives an empty
    // result.
    return skip < plain.size() ? plain.mid(skip) : QByteArray();
}

// The inverse of t1Decrypt for the same key. It adds no lead bytes: the caller's text must still
// begin with the four it was decrypted with.
QByteArray t1Encrypt(const QByteArray &plain, quint16 key)
{
    QByteArray cipher(plain.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const auto c = quint8(quint8(plain[i]) ^ (key >> 8));
        cipher[i] = char(c);
        key = quint16((c + key) * 52845u + 22719u);
    }
    return cipher;
}

// Where the trailer starts: its 512 zeros (line ends between them) before the last "cleartomark".
qsizetype t1TrailerStart(const QByteArray &file, qsizetype from)
{
    // A missing mark (-1) is less than `from` too, so one test covers both cases.
    const qsizetype mark = file.lastIndexOf("cleartomark");
    if (mark < from)
        return -1;
    qsizetype at = mark;
    // Walks back from the mark until 512 zeros are counted, or until a byte that is neither a zero
    // nor white space. The limit keeps hex digits "0" at the end of the encrypted part from being
    // taken for the trailer.
    for (int zeros = 0; zeros < 512 && at > from && (file[at - 1] == '0' || t1Space(file[at - 1]));) {
        --at;
        zeros += file[at] == '0';
    }
    return at;
}

// The three parts of a PFB (segments of ASCII and binary data) or of a cleartext file whose
// encrypted part is binary or hex.
bool t1Split(const QByteArray &file, Type1Program &p)
{
    // Each PFB segment has a six-byte header: 0x80, its type (1 ASCII, 2 binary, 3 end of file)
    // and its length, low byte first. Length bytes 10 27 00 00 in hex are 10000.
    if (file.startsWith("\x80\x01")) {
        for (qsizetype at = 0; at + 6 <= file.size() && quint8(file[at]) == 0x80 && file[at + 1] != 3;) {
            const qsizetype size = qsizetype(quint8(file[at + 2])) | qsizetype(quint8(file[at + 3])) << 8
                | qsizetype(quint8(file[at + 4])) << 16 | qsizetype(quint8(file[at + 5])) << 24;
            if (at + 6 + size > file.size())
                return false;
            // ASCII segments before the first binary one make up the clear part and those after it
            // the trailer, so a part split over several segments is joined again.
            const QByteArray segment = file.mid(at + 6, size);
            (file[at + 1] == 2 ? p.binary : p.binary.isEmpty() ? p.clear : p.trailer) += segment;
            at += 6 + size;
        }
        // The trailer may be missing; the other two parts may not.
        return !p.clear.isEmpty() && !p.binary.isEmpty();
    }
    if (!file.startsWith("%!"))
        return false;
    qsizetype at = file.indexOf("eexec");
    if (at < 0)
        return false;
    at += 5;
    // These line ends stay with the clear part, which is cut at `at`.
    while (at < file.size() && (file[at] == '\r' || file[at] == '\n'))
        ++at;
    const qsizetype end = t1TrailerStart(file, at);
    if (end < 0)
        return false;
    p.clear = file.left(at);
    p.trailer = file.mid(end);
    // A binary encrypted part has, by the Type 1 format, a byte that is no hex digit among its
    // first four, so four digits mean hex.
    const bool hex =
        end - at >= 4 && t1Hex(file[at]) && t1Hex(file[at + 1]) && t1Hex(file[at + 2]) && t1Hex(file[at + 3]);
    if (!hex) {
        p.binary = file.mid(at, end - at);
        return !p.binary.isEmpty();
    }
    QByteArray digits;
    for (qsizetype i = at; i < end; ++i)
        if (t1Hex(file[i]))
            digits += file[i];
    p.binary = QByteArray::fromHex(digits);
    return !p.binary.isEmpty();
}

// The cleartext's font name, box, italic angle and pitch.
void t1ReadClear(Type1Program &p)
{
    // Latin-1 turns each byte into one character, so no byte of the file can fail to convert.
    const QString clear = QString::fromLatin1(p.clear);
    const auto value = [&clear](const char *pattern) {
        return QRegularExpression(QLatin1String(pattern)).match(clear);
    };
    // The name ends at white space or a PostScript delimiter. Without a match it is empty, and
    // readType1 then gives up on the file.
    p.fontName = value(R"(/FontName\s*/([^\s/\[\]{}()<>%]+))").captured(1).toLatin1();
    // The box may stand in brackets or braces. Without a match the captures are empty and the four
    // figures become 0.
    const QRegularExpressionMatch box = value(R"(/FontBBox\s*[\[{]\s*(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s*[\]}])");
    for (int i = 0; i < 4; ++i)
        p.box[size_t(i)] = qRound(box.captured(i + 1).toDouble());
    p.italicAngle = value(R"(/ItalicAngle\s+(\S+))").captured(1).toDouble();
    p.fixedPitch = value(R"(/isFixedPitch\s+true)").hasMatch();
}

// Whether a charstring draws its glyph from two others (seac: 12 6).
bool t1Seac(const QByteArray &cs)
{
    // Steps over the bytes that belong to a number, so they are not read as operators: in 247 12 6
    // the 12 is the number's second byte, and there is no seac.
    for (qsizetype at = 0; at < cs.size();) {
        const int v = quint8(cs[at++]);
        if (v == 12 && at < cs.size() && cs[at] == 6)
            return true;
        at += v == 12 ? 1 : v == 255 ? 4 : v >= 247 ? 1 : 0;
    }
    return false;
}

// The width a charstring starts with (hsbw or sbw), -1 without one.
int t1Width(const QByteArray &cs)
{
    // Runs only as far as the first operator. The bytes 139 248 136 13 push 0, then (248 - 247) *
    // 256 + 136 + 108 = 500, and hsbw returns the 500.
    std::vector<int> operands;
    for (qsizetype at = 0; at < cs.size();) {
        const int v = quint8(cs[at++]);
        if (v >= 32 && v <= 246) {
            operands.push_back(v - 139);
        } else if (v >= 247 && v <= 254 && at < cs.size()) {
            const int w = quint8(cs[at++]);
            operands.push_back(v <= 250 ? (v - 247) * 256 + w + 108 : -(v - 251) * 256 - w - 108);
        } else if (v == 255 && at + 4 <= cs.size()) {
            operands.push_back(qint32(quint32(quint8(cs[at])) << 24 | quint32(quint8(cs[at + 1])) << 16
                                      | quint32(quint8(cs[at + 2])) << 8 | quint8(cs[at + 3])));
            at += 4;
        } else if (v == 13 && operands.size() == 2) {
            return operands[1];   // hsbw: sbx wx
        } else if (v == 12 && at < cs.size() && cs[at] == 7 && operands.size() == 4) {
            return operands[2];   // sbw: sbx sby wx wy
        } else {
            // Another operator before the width, such as the division in a computed width (12 12),
            // leaves the width unknown.
            return -1;
        }
    }
    return -1;
}

// The private part's tokens: names, numbers and words, a binary string after "n RD" skipped.
class T1PrivateReader
{
public:
    // Only a reference to the text is kept: it must outlive the reader and stay unchanged while it
    // is read.
    T1PrivateReader(const QByteArray &text, qsizetype at) : m_text(text), m_at(at) {}
    qsizetype at() const { return m_at; }
    // Moves past white space before it answers, so a call can change at().
    bool atEnd()
    {
        while (m_at < m_text.size() && t1Space(m_text[m_at]))
            ++m_at;
        return m_at >= m_text.size();
    }
    QByteArray token()
    {
        if (atEnd())
            return {};
        const qsizetype from = m_at;
        if (QByteArrayView("[]{}").contains(m_text[m_at]))
            return m_text.mid(m_at++, 1);
        // The first character is taken without a test, so a "/" opens a name while a later one
        // ends it: "/A/B" is two tokens.
        ++m_at;
        while (m_at < m_text.size() && !t1Space(m_text[m_at]) && !QByteArrayView("[]{}/").contains(m_text[m_at]))
            ++m_at;
        QByteArray t = m_text.mid(from, m_at - from);
        bool number = false;
        const int n = t.toInt(&number);
        // Only a number directly before RD counts as its length; another word between them clears
        // it. In "/A 45 RD" the 45 is kept, then one space and 45 bytes are taken as the binary
        // string, and the next token is the word after them.
        if (number) {
            m_last = n;
        } else if ((t == "RD" || t == "-|") && m_last >= 0) {
            // A length beyond the text gives a shorter string and puts m_at past the end, which
            // atEnd() takes as the end.
            m_binary = m_text.mid(m_at + 1, m_last);
            m_at += 1 + m_last;
            m_last = -1;
        } else {
            m_last = -1;
        }
        return t;
    }
    const QByteArray &binary() const { return m_binary; }

private:
    const QByteArray &m_text;
    qsizetype m_at = 0;
    int m_last = -1;
    QByteArray m_binary;
};

// The glyph names and widths from the CharStrings of the decrypted private part, and its stem.
bool t1ReadPrivate(Type1Program &p)
{
    // Nothing is skipped in decrypting, so the four lead bytes stay in privateText for subset() to
    // encrypt again; the reader starts behind them.
    p.privateText = t1Decrypt(p.binary, 55665, 0);
    T1PrivateReader reader(p.privateText, 4);
    int &lenIV = p.lenIV;
    while (!reader.atEnd()) {
        const QByteArray t = reader.token();
        if (t == "/lenIV") {
            lenIV = reader.token().toInt();
        } else if (t == "/StdVW") {
            QByteArray v = reader.token();
            if (v == "[")
                v = reader.token();
            p.stemV = qRound(v.toDouble());
        } else if (t == "/CharStrings") {
            // Passes the dictionary's size and words up to "begin"; the entries follow it.
            while (!reader.atEnd() && reader.token() != "begin") {}
            p.charStringsFrom = reader.at();
            for (;;) {
                // Taken before each name, so when "end" is read this still points right behind the
                // last entry. subset() replaces exactly the text from charStringsFrom to here.
                p.charStringsTo = reader.at();
                const QByteArray name = reader.token();
                if (name == "end" || name.isEmpty())
                    break;
                // Its value stays in the reader as the count of bytes the next token, RD, takes.
                reader.token();   // the length
                p.rd = reader.token();
                if (!name.startsWith('/') || (p.rd != "RD" && p.rd != "-|"))
                    return false;
                // A negative lenIV means charstrings that are not encrypted. The plain form serves
                // only to read the width; the bytes kept below are those of the file.
                const QByteArray cs = lenIV < 0 ? reader.binary() : t1Decrypt(reader.binary(), 4330, lenIV);
                p.glyphs.push_back(name.mid(1));
                p.widths.push_back(t1Width(cs));
                p.charStrings.push_back(reader.binary());
                p.nd = reader.token();
            }
            break;
        }
    }
    if (p.glyphs.empty())
        return false;
    // .notdef becomes glyph 0, the glyph there taking its place (or the end when there is none).
    const auto notdef = std::find(p.glyphs.begin(), p.glyphs.end(), QByteArray(".notdef"));
    // The made-up .notdef has an empty charstring, by which subset() knows that the font has none
    // of its own.
    if (notdef == p.glyphs.end()) {
        p.glyphs.push_back(p.glyphs.front());
        p.widths.push_back(p.widths.front());
        p.charStrings.push_back(p.charStrings.front());
        p.glyphs.front() = ".notdef";
        p.widths.front() = 0;
        p.charStrings.front().clear();
    } else {
        // The three lists change together, since one glyph id indexes them all. Glyphs A, B,
        // .notdef become .notdef, B, A.
        const auto at = size_t(notdef - p.glyphs.begin());
        std::swap(p.glyphs.front(), *notdef);
        std::swap(p.widths.front(), p.widths[at]);
        std::swap(p.charStrings.front(), p.charStrings[at]);
    }
    return true;
}

}   // namespace

// Puts the chosen entries in place of all the font's entries and encrypts the whole again. The
// dictionary size before "begin" stays as it was, so it may be larger than the number of entries
// left.
QByteArray Type1Program::subset(const std::vector<quint16> &ids) const
{
    if (charStrings.empty() || charStrings.front().isEmpty())
        return {};
    QByteArray entries;
    for (const quint16 id : ids) {
        // Ids the font does not have are passed over.
        if (id >= charStrings.size())
            continue;
        const QByteArray &cs = charStrings[id];
        // seac names its two glyphs by character code, not by id, so they may not be among `ids`.
        if (t1Seac(lenIV < 0 ? cs : t1Decrypt(cs, 4330, lenIV)))
            return {};
        entries += "\n/" + glyphs[id] + ' ' + QByteArray::number(cs.size()) + ' ' + rd + ' ' + cs + ' ' + nd;
    }
    return t1Encrypt(privateText.left(charStringsFrom) + entries + privateText.mid(charStringsTo), 55665);
}

// The steps depend on each other: the split gives the clear and binary parts, the clear part must
// name a font, and the private part then fills the lists by glyph id.
std::optional<Type1Program> readType1(const QByteArray &file)
{
    Type1Program p;
    if (!t1Split(file, p) || !p.clear.contains("/FontType 1"))
        return std::nullopt;
    t1ReadClear(p);
    if (p.fontName.isEmpty() || !t1ReadPrivate(p))
        return std::nullopt;
    return p;
}

QString type1File(const QString &family, const QString &style)
{
#ifdef TARVO_HAS_FONTCONFIG
    const std::unique_ptr<FcPattern, void (*)(FcPattern *)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8 *>(style.toUtf8().constData()));
    FcPatternAddString(pattern.get(), FC_FONTFORMAT, reinterpret_cast<const FcChar8 *>("Type 1"));
    const std::unique_ptr<FcObjectSet, void (*)(FcObjectSet *)> objects(FcObjectSetBuild(FC_FILE, nullptr),
                                                                        FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, void (*)(FcFontSet *)> fonts(FcFontList(nullptr, pattern.get(), objects.get()),
                                                                  FcFontSetDestroy);
    // Points into the font set, so the path is copied into a QString before `fonts` is released.
    // The first file listed is taken.
    FcChar8 *file = nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i)
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            return QString::fromUtf8(reinterpret_cast<const char *>(file));
#else
    // Without fontconfig no file is found.
    Q_UNUSED(family);
    Q_UNUSED(style);
#endif
    return {};
}

}   // namespace vyn::report::detail
