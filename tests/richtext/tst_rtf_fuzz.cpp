// SPDX-License-Identifier: GPL-3.0-or-later
// Malformed RTF is read as far as it goes: mutated documents and hostile shapes never crash or hang.

#include "RtfReader.h"
#include "RtfSample.h"
#include "RtfWriter.h"

#include <QTextDocument>
#include <gtest/gtest.h>
#include <random>

using namespace vyn::richtext;

namespace {

// Feeds the reader damaged RTF: random edits of a written sample, then fixed extreme shapes.
// Whatever readRtf leaves in the document goes on to writeRtf, so the writer meets odd structures
// too. The first test also compares the text after another reading, with control characters other
// than tab and newline removed from both sides because the writer drops them.
QString printable(QString text)
{
    text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n'; });
    return text;
}

}   // namespace

TEST(RtfFuzz, MutatedDocumentsReadWithoutHarm)
{
    QTextDocument sample;
    rtfsample::build(&sample);
    const QByteArray seed = writeRtf(&sample);
    static const QByteArray alphabet = "{}\\'*;0123456789abcdef-u ";
    static const char *words[] = {"\\cell",  "\\row",   "\\trowd",        "\\cellx", "\\intbl", "\\pard",
                                  "\\par",   "\\pict",  "\\bin",          "\\u",     "\\ls",    "\\clvmrg",
                                  "\\clmrg", "\\field", "{\\*\\fldinst ", "\\page"};
    // The fixed seed repeats the same edits on each run. The generator runs on across rounds, so
    // reaching a failing round again means running those before it.
    std::mt19937 random(20261217);
    for (int round = 0; round < 2500; ++round) {
        QByteArray data = seed;
        const int edits = 1 + int(random() % 6);
        // A removal or truncation can empty the data, and the modulo below would then divide by
        // zero.
        for (int e = 0; e < edits && !data.isEmpty(); ++e) {
            const qsizetype at = qsizetype(random() % quint32(data.size()));
            switch (random() % 6) {
            case 0: data[at] = alphabet[qsizetype(random() % quint32(alphabet.size()))]; break;
            case 1: data[at] = char(random() & 0xff); break;
            case 2: data.remove(at, qsizetype(random() % 200)); break;
            case 3:
                // mid() returns a copy cut off at the end of the data, so inserting it into the
                // same array is sound.
                data.insert(at, data.mid(qsizetype(random() % quint32(data.size())), qsizetype(random() % 300)));
                break;
            case 4:
                // The number runs from -100 to 4899, so words also get negative arguments, such as
                // \cellx-100.
                data.insert(at, words[random() % std::size(words)] + QByteArray::number(int(random() % 5000) - 100));
                break;
            default: data.truncate(at); break;
            }
        }
        QTextDocument doc;
        // The result is ignored, as a refusal is as good an outcome as a reading.
        readRtf(data, &doc);
        // Whatever was read can be written and read again (control characters are not written).
        QTextDocument again;
        readRtf(writeRtf(&doc), &again);
        ASSERT_EQ(printable(again.toPlainText()), printable(doc.toPlainText())) << "round " << round;
    }
}

TEST(RtfFuzz, HostileShapesEndQuickly)
{
    // Each shape strains one thing: \bin announces far more bytes than follow, the \fs number does
    // not fit 64 bits, -2147483648 has no positive 32-bit counterpart, and merge flags appear with
    // no cell to join.
    const QByteArray shapes[] = {
        QByteArray(200000, '{'),
        "{\\rtf1 " + QByteArray(100000, '}') + "text",
        "{\\rtf1 \\bin999999999 abc}",
        "{\\rtf1 \\fs99999999999999999999 \\li-2147483648 \\sl-99999999 big}",
        "{\\rtf1 \\trowd" + QByteArray("\\cellx100").repeated(5000) + "\\intbl a\\cell\\row}",
        "{\\rtf1 " + QByteArray("\\intbl x\\cell").repeated(3000) + "\\row}",
        "{\\rtf1 " + QByteArray("\\trowd\\clvmrg\\clmrg\\cellx10\\intbl\\cell\\row").repeated(500) + "}",
        "{\\rtf1 {\\pict\\pngblip " + QByteArray(20000, 'f') + "}}",
        "{\\rtf1 {\\pict\\wmetafile8\\picwgoal999999999\\pichgoal-5 00}}",
        "{\\rtf1 \\uc99999 \\u-999999999 \\u65535 \\'zz \\'4",
        "{\\rtf1 " + QByteArray("\\ls1\\ilvl99 a\\par ").repeated(2000) + "}",
        "\\" + QByteArray(100000, 'a') + "123456789012345678901234567890",
    };
    for (const QByteArray &shape : shapes) {
        QTextDocument doc;
        readRtf(shape, &doc);
        writeRtf(&doc);
    }
    // No content is compared; reaching this point is the check.
    SUCCEED();
}
