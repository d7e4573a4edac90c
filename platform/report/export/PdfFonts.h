// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts of the PDF writer (PdfWriter.h): each face a text is drawn in, read once through
// QRawFont at 1000 pixels an em (its advances are then the PDF's widths), the glyphs drawn and the
// characters they stand for; at the end each face's objects: a Type0 font over a CIDFontType2 with
// Identity-H codes (the glyph ids), its widths, a ToUnicode map and a subset keeping the glyph ids
// (glyphs not drawn left empty): TrueType outlines (a CIDFontType2, FontFile2), the CFF outlines
// of an OpenType face or, for a face without tables (Type 1), a CFF font made of the outlines Qt
// draws its glyphs with (both a CIDFontType0, FontFile3). Internal to vynreport.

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
    // Marks a glyph drawn for a character (for the subset and the ToUnicode map).
    void use(quint16 id, char32_t c) { m_used.try_emplace(id, c); }
    const QByteArray &name() const { return m_name; }   // the resource name, "F1"
    const QRawFont &raw() const { return m_raw; }
    // Bold or italic asked for but not given by the face: drawn stroked or slanted.
    bool syntheticBold() const { return m_syntheticBold; }
    bool syntheticItalic() const { return m_syntheticItalic; }

    // The face's objects, written through `object(number, body)` and `stream(number, dictionary,
    // data)`; `reserve()` numbers one more. Returns the Type0 font's number.
    int write(const std::function<int()> &reserve, const std::function<void(int, const QByteArray &)> &object,
              const std::function<void(int, const QByteArray &, const QByteArray &)> &stream) const;

private:
    struct Size;
    Size &size(double em);
    QByteArray subset() const;
    QByteArray widths() const;
    QByteArray toUnicode() const;

    // The font program: TrueType tables, the CFF table of an OpenType face, or a CFF font made
    // from Qt's outlines of the glyphs (a face without tables, such as Type 1).
    enum class Outlines { None, TrueType, Cff, Paths };
    // The descriptor's figures in thousandths of an em.
    struct Metrics
    {
        std::array<int, 4> box{};
        int ascent = 0, descent = 0;
    };
    Metrics metrics() const;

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
