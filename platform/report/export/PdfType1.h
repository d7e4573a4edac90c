// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Type 1 font programs for the PDF writer (PdfFonts.h): the file fontconfig gives for a face
// (PFB, PFA or a cleartext file with a binary encrypted part, ".t1"), read into the three parts a
// PDF embeds, with the glyph names and widths by glyph id as Qt's raw font numbers the glyphs.
// Internal to vynreport.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vyn::report::detail {

struct Type1Program
{
    QByteArray clear;     // up to and with "eexec" and its line end
    QByteArray binary;    // the encrypted part as bytes (a PFA's hex decoded)
    QByteArray trailer;   // the zeros and "cleartomark"
    QByteArray fontName;
    // By glyph id: .notdef first, the others in the order of the font's CharStrings.
    std::vector<QByteArray> glyphs;
    std::vector<int> widths;               // thousandths of an em, -1 when the charstring does not start with one
    std::vector<QByteArray> charStrings;   // as in the file, encrypted
    std::array<int, 4> box{};
    double italicAngle = 0;
    bool fixedPitch = false;
    int stemV = 0;
    // The encrypted part decrypted, where its CharStrings' entries lie in it, and their words.
    QByteArray privateText;
    qsizetype charStringsFrom = 0, charStringsTo = 0;
    QByteArray rd = "RD", nd = "ND";
    int lenIV = 4;

    // The encrypted part keeping only the glyphs `ids` (.notdef among them); empty when a kept
    // glyph is drawn from others (seac) or the font has no .notdef: the whole part is embedded.
    QByteArray subset(const std::vector<quint16> &ids) const;
};

// The program of a Type 1 file; nothing when it is not one or cannot be read.
std::optional<Type1Program> readType1(const QByteArray &file);

// The file of the Type 1 face of `family` in `style` that fontconfig lists; empty when none.
QString type1File(const QString &family, const QString &style);

}   // namespace vyn::report::detail
