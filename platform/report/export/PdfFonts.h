// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts of the PDF writer (PdfWriter.h): each face a text is drawn in, read once through
// QRawFont at 1000 pixels an em (its advances are then the PDF's widths), the glyphs drawn and the
// characters they stand for; at the end each face's objects: a Type0 font over a CIDFontType2 with
// Identity-H codes (the glyph ids), its widths, a ToUnicode map and a subset keeping the glyph ids
// (glyphs not drawn left empty): TrueType outlines (a CIDFontType2, FontFile2) or the CFF outlines
// of an OpenType face (a CIDFontType0, FontFile3). A Type 1 face's file is embedded (FontFile, its
// glyphs not drawn left out) under simple fonts of one-byte codes, 255 glyphs each, named by an
// encoding's differences. A face without tables whose file is not at hand: a CFF font made of the
// outlines Qt draws its glyphs with. Internal to vynreport.

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vyn::report::detail {

struct Type1Program;

class PdfFace
{
public:
    // `font`: the family, bold and italic asked for.
    PdfFace(const QFont &font, const QRawFont &raw, int number);
    ~PdfFace();

    // A face of outlines the writer can embed (not a face of bitmaps).
    bool usable() const { return m_usable; }
    // The glyph of a character (0: the face has none) and its advance in thousandths of an em.
    struct Glyph
    {
        quint16 id = 0;
        double advance = 0;
    };
    Glyph glyph(char32_t c);
    // What Qt's layout gives at an em of `em` report units (hinted as on the screen): a
    // character's advance, the ascent and descent.
    double advance(char32_t c, double em);
    double ascent(double em);
    double descent(double em);
    // A glyph's code in the text and the font object (`part`) it is written in.
    struct Code
    {
        quint16 value = 0;
        int part = 0;
    };
    // Marks a glyph drawn for a character (for the subset and the ToUnicode map).
    Code use(quint16 id, char32_t c);
    // The resource name of a font object, "F1" (and "F1-1" … for a Type 1 face's further ones).
    QByteArray name(int part = 0) const;
    // Hex digits a code is written with: 4 (glyph ids) or 2 (a Type 1 face's codes).
    int codeDigits() const { return m_type1 ? 2 : 4; }
    const QRawFont &raw() const { return m_raw; }
    // Bold or italic asked for but not given by the face: drawn stroked or slanted.
    bool syntheticBold() const { return m_syntheticBold; }
    bool syntheticItalic() const { return m_syntheticItalic; }

    // The face's objects, written through `object(number, body)` and `stream(number, dictionary,
    // data)`; `reserve()` numbers one more. Returns its fonts' resource entries, "/F1 7 0 R".
    using Reserve = std::function<int()>;
    using Object = std::function<void(int, const QByteArray &)>;
    using Stream = std::function<void(int, const QByteArray &, const QByteArray &)>;
    QByteArray write(const Reserve &reserve, const Object &object, const Stream &stream) const;

private:
    struct Size;
    Size &size(double em);
    QByteArray subset() const;
    double designAdvance(char32_t c) const;
    QByteArray widths() const;
    // A ToUnicode map of codes of `digits` hex digits and the characters they stand for.
    static QByteArray toUnicode(const std::vector<std::pair<quint16, char32_t>> &codes, int digits);
    QByteArray writeType1(const Reserve &reserve, const Object &object, const Stream &stream) const;

    // The font program: TrueType tables, the CFF table of an OpenType face, a Type 1 file, or a
    // CFF font made from Qt's outlines of the glyphs (a face without tables or file).
    enum class Outlines { None, TrueType, Cff, Type1, Paths };
    // The descriptor's figures in thousandths of an em.
    struct Metrics
    {
        std::array<int, 4> box{};
        int ascent = 0, descent = 0;
        int flags = 4;   // symbolic
        double italicAngle = 0;
        int stemV = 80;
    };
    Metrics metrics() const;
    // The FontDescriptor naming the font program `file` under `key` (/FontFile, /FontFile2 …).
    QByteArray descriptor(const QByteArray &fontName, const QByteArray &key, int file) const;
    // The Type 1 file of a face without tables when it is read and numbers its glyphs as Qt does.
    void findType1();

    QRawFont m_raw;
    Outlines m_outlines = Outlines::None;
    QByteArray m_name;
    QByteArray m_baseFont;
    bool m_usable = false;
    bool m_syntheticBold = false;
    bool m_syntheticItalic = false;
    QFont m_font;
    std::vector<std::unique_ptr<Size>> m_sizes;
    QHash<char32_t, Glyph> m_glyphs;
    std::map<quint16, char32_t> m_used;
    std::unique_ptr<Type1Program> m_type1;
    std::map<quint16, Code> m_codes;                                  // a Type 1 face's codes by glyph id
    std::vector<std::vector<std::pair<quint16, char32_t>>> m_parts;   // its glyphs by part and code - 1
};

// The faces of one document by the report's font (family, bold, italic).
class PdfFaces
{
public:
    PdfFace &of(const QString &family, bool bold, bool italic);
    PdfFace &of(const QFont &font) { return of(font.family(), font.bold(), font.italic()); }
    std::vector<const PdfFace *> all() const;

private:
    QHash<QString, PdfFace *> m_byFont;
    std::vector<std::unique_ptr<PdfFace>> m_faces;
};

}   // namespace vyn::report::detail
