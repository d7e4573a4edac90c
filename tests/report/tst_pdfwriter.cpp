// SPDX-License-Identifier: GPL-3.0-or-later
// The report library's PDF writer, read back with poppler's tools: the texts come out as written
// (Polish letters, wrapped, rotated, cut), every font is an embedded subset with a Unicode map,
// and each page looks as Qt's PDF engine draws the same report.
#include "Report.h"
#include "ReportTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace vyn::report;
using namespace reporttest;

namespace {

// A Type 1 file's three parts: the cleartext, the encrypted part decrypted, the trailer.
struct Type1Parts
{
    QByteArray clear, plain, trailer;
};

// The eexec and charstring cipher, either way.
QByteArray t1Cipher(QByteArrayView data, quint16 key, bool encrypt)
{
    QByteArray out(data.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto in = quint8(data[i]);
        const auto o = quint8(in ^ (key >> 8));
        out[i] = char(o);
        key = quint16(((encrypt ? o : in) + key) * 52845u + 22719u);
    }
    return out;
}

// A PFB's segments: ASCII, binary, ASCII.
Type1Parts readPfb(const QString &pfb)
{
    QFile in(pfb);
    Type1Parts parts;
    if (!in.open(QIODevice::ReadOnly))
        return parts;
    const QByteArray file = in.readAll();
    for (qsizetype at = 0; at + 6 <= file.size() && quint8(file[at]) == 0x80 && file[at + 1] != 3;) {
        const qsizetype size = qFromLittleEndian<quint32>(file.constData() + at + 2);
        const QByteArray segment = file.mid(at + 6, size);
        (file[at + 1] == 2 ? parts.plain : parts.plain.isEmpty() ? parts.clear : parts.trailer) += segment;
        at += 6 + size;
    }
    parts.plain = t1Cipher(parts.plain, 55665, false);
    return parts;
}

// A PFA (the encrypted part in hex); its encrypted part's size.
qsizetype writePfa(const Type1Parts &parts, const QString &pfa)
{
    QFile out(pfa);
    if (parts.clear.isEmpty() || !out.open(QIODevice::WriteOnly))
        return 0;
    const QByteArray binary = t1Cipher(parts.plain, 55665, true);
    out.write(parts.clear);
    for (qsizetype line = 0; line < binary.size(); line += 32)
        out.write(binary.mid(line, 32).toHex() + '\n');
    out.write(parts.trailer);
    return binary.size();
}

// The glyphs of the CharStrings, decrypted, in the file's order; and the text around them.
struct CharStrings
{
    QByteArray before, after, rd = "RD", nd = "ND";
    std::vector<std::pair<QByteArray, QByteArray>> glyphs;

    static CharStrings of(const QByteArray &plain)
    {
        CharStrings c;
        qsizetype at = plain.indexOf("begin", plain.indexOf("/CharStrings")) + 5;
        c.before = plain.left(at);
        const auto word = [&] {
            while (at < plain.size() && QByteArrayView(" \r\n\t").contains(plain[at]))
                ++at;
            const qsizetype from = at;
            while (at < plain.size() && !QByteArrayView(" \r\n\t").contains(plain[at]))
                ++at;
            return plain.mid(from, at - from);
        };
        for (QByteArray name = word(); name.startsWith('/'); name = word()) {
            const int length = word().toInt();
            c.rd = word();
            const QByteArray cs = plain.mid(at + 1, length);
            at += 1 + length;
            c.nd = word();
            c.glyphs.emplace_back(name.mid(1), t1Cipher(cs, 4330, false).mid(4));
            c.after = plain.mid(at);
        }
        return c;
    }
    QByteArray plain() const
    {
        QByteArray text = before;
        for (const auto &[name, cs] : glyphs) {
            const QByteArray encrypted = t1Cipher(QByteArray(QByteArray(4, '\0') + cs), 4330, true);
            text += "\n/" + name + ' ' + QByteArray::number(encrypted.size()) + ' ' + rd + ' ' + encrypted + ' ' + nd;
        }
        return text + after;
    }
    QByteArray *find(const char *name)
    {
        for (auto &[n, cs] : glyphs)
            if (n == name)
                return &cs;
        return nullptr;
    }
};

// A charstring's number.
QByteArray csNumber(int v)
{
    if (v >= -107 && v <= 107)
        return QByteArray(1, char(v + 139));
    if (v >= 108 && v <= 1131)
        return QByteArray{char((v - 108) / 256 + 247), char((v - 108) % 256)};
    if (v <= -108 && v >= -1131)
        return QByteArray{char((-v - 108) / 256 + 251), char((-v - 108) % 256)};
    QByteArray b(1, char(255));
    for (int shift = 24; shift >= 0; shift -= 8)
        b += char(quint32(v) >> shift & 0xFF);
    return b;
}

// The side bearing and width a charstring starts with ("sbx wx hsbw") and where the rest begins.
struct Hsbw
{
    int sbx = 0, wx = 0;
    qsizetype rest = 0;
};

Hsbw hsbw(const QByteArray &cs)
{
    std::vector<int> numbers;
    qsizetype at = 0;
    while (at < cs.size() && numbers.size() < 2) {
        const int v = quint8(cs[at++]);
        if (v >= 32 && v <= 246)
            numbers.push_back(v - 139);
        else if (v >= 247 && v <= 250)
            numbers.push_back((v - 247) * 256 + quint8(cs[at++]) + 108);
        else if (v >= 251 && v <= 254)
            numbers.push_back(-(v - 251) * 256 - quint8(cs[at++]) - 108);
        else
            break;
    }
    const bool ok = numbers.size() == 2 && at < cs.size() && cs[at] == 13;
    return ok ? Hsbw{numbers[0], numbers[1], at + 1} : Hsbw{};
}

// Faces made of the PFA's source under families of their own ("P052" renamed, as long), each
// with one change: "Q052" draws "ó" from "o" and the acute (seac), "R052" has no .notdef (both:
// the whole file embedded), "S052" gives the width of "H" as a division the writer does not read
// (the face's outlines drawn instead), "T052" is unchanged, added from memory (no file to embed).
QHash<QString, qsizetype> s_encryptedSizes;   // of each face written, by family

Type1Parts renamed(const char *family)
{
    Type1Parts parts = readPfb(QStringLiteral(TARVO_TEST_PFA_SOURCE));
    parts.clear.replace("P052", family);
    return parts;
}

bool writeFixtureFaces(const QDir &folder)
{
    const auto write = [&](const char *family, const std::function<bool(CharStrings &)> &change) {
        Type1Parts parts = renamed(family);
        CharStrings glyphs = CharStrings::of(parts.plain);
        if (glyphs.glyphs.size() < 100 || !change(glyphs))
            return false;
        parts.plain = glyphs.plain();
        const qsizetype size = writePfa(parts, folder.filePath(QLatin1String(family) + QStringLiteral("-Roman.pfa")));
        s_encryptedSizes.insert(QLatin1String(family), size);
        return size > 0;
    };
    return write("Q052",
                 [](CharStrings &g) {
                     QByteArray *oacute = g.find("oacute");
                     const QByteArray *acute = g.find("acute");
                     if (!oacute || !acute)
                         return false;
                     const Hsbw o = hsbw(*oacute), a = hsbw(*acute);
                     // o (111) under the acute (194 in the standard encoding), centred.
                     *oacute = csNumber(o.sbx) + csNumber(o.wx) + char(13) + csNumber(a.sbx)
                         + csNumber((o.wx - a.wx) / 2) + csNumber(0) + csNumber(111) + csNumber(194) + char(12)
                         + char(6);
                     return o.wx > 0 && a.wx > 0;
                 })
        && write("R052",
                 [](CharStrings &g) {
                     return std::erase_if(g.glyphs, [](const auto &glyph) { return glyph.first == ".notdef"; }) == 1;
                 })
        && write("S052", [](CharStrings &g) {
               QByteArray *h = g.find("H");
               const Hsbw w = h ? hsbw(*h) : Hsbw{};
               if (!h || w.wx <= 0)
                   return false;
               *h =
                   csNumber(w.sbx) + csNumber(2 * w.wx) + csNumber(2) + char(12) + char(12) + char(13) + h->mid(w.rest);
               return true;
           });
}

// The program's fonts are the test's own (tests/report/CMakeLists.txt), a PFA made here and the
// faces made of it, set before the application starts fontconfig: the result does not depend on
// what the machine substitutes for a family.
QTemporaryDir s_pfaFonts;
const QString s_pfa = s_pfaFonts.filePath(QStringLiteral("P052-Roman.pfa"));
const bool s_fonts = [] {
    const QString conf = s_pfaFonts.filePath(QStringLiteral("fonts.conf"));
    QFile file(conf);
    return writePfa(readPfb(QStringLiteral(TARVO_TEST_PFA_SOURCE)), s_pfa) > 0 && writeFixtureFaces(s_pfaFonts.path())
        && file.open(QIODevice::WriteOnly)
        && file.write("<?xml version=\"1.0\"?>\n<fontconfig>\n<cachedir>" + s_pfaFonts.path().toUtf8()
                      + "</cachedir>\n<include>" TARVO_TEST_FONTS_CONF "</include>\n<dir>" + s_pfaFonts.path().toUtf8()
                      + "</dir>\n</fontconfig>\n")
        > 0
        && file.flush() && qputenv("FONTCONFIG_FILE", conf.toUtf8());
}();

// A poppler tool's output; the test fails when the tool is missing (packages.txt installs it).
QByteArray popplerOutput(const char *tool, const QStringList &args)
{
    const QString program = QStandardPaths::findExecutable(QLatin1String(tool));
    EXPECT_FALSE(program.isEmpty()) << tool << " missing (packages.txt installs poppler-utils)";
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(60000)) << tool;
    EXPECT_EQ(process.exitCode(), 0) << tool << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// A page of a PDF drawn by pdftoppm at 96 dpi.
QImage popplerPage(const QString &pdf, int page, const QString &prefix)
{
    popplerOutput("pdftoppm",
                  {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                   pdf, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Blocks of 4 x 4 pixels whose mean grey differs by more than 40: a glyph or bar half a pixel
// off (rasterisers round differently) does not count, an object missing or misplaced does.
int differingBlocks(const QImage &a, const QImage &b)
{
    constexpr int kBlock = 4;
    int differing = 0;
    for (int by = 0; by + kBlock <= std::min(a.height(), b.height()); by += kBlock)
        for (int bx = 0; bx + kBlock <= std::min(a.width(), b.width()); bx += kBlock) {
            int sum = 0;
            for (int y = by; y < by + kBlock; ++y)
                for (int x = bx; x < bx + kBlock; ++x)
                    sum += qGray(a.pixel(x, y)) - qGray(b.pixel(x, y));
            differing += std::abs(sum) > 40 * kBlock * kBlock;
        }
    return differing;
}

// The darkness inside a box: 255 less the grey of each pixel, summed.
qint64 ink(const QImage &image, const QRect &box)
{
    qint64 sum = 0;
    const QRect r = box.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            sum += 255 - qGray(image.pixel(x, y));
    return sum;
}

Memo drawnObject(ObjectKind kind, const char *name, const QRectF &box)
{
    Memo m;
    m.kind = kind;
    m.name = QLatin1String(name);
    m.left = box.left();
    m.top = box.top();
    m.width = box.width();
    m.height = box.height();
    return m;
}

// A portrait page of texts of every kind the layout gives, a line, a rectangle, a barcode and a
// picture with transparency; then a landscape page.
Report &pdfReport()
{
    static Report report;
    if (!report.pages().isEmpty())
        return report;
    const struct
    {
        const char *name;
        double left, top, width, height;
        const char *text;
        Qt::Alignment alignment;
        int rotation;
        bool wrap, clipped, bold, italic, underline;
        const char *family;
        QColor color, fill;
        int frame;
    } cases[] = {
        {"Prosty", 10, 10, 300, 25, "Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ", Qt::AlignLeft, 0, false, true, false, false,
         false, "DejaVu Sans", Qt::black, QColor(), 0},
        {"Prawy", 320, 10, 200, 30, "1 234,56 zł", Qt::AlignRight | Qt::AlignVCenter, 0, false, true, false, false,
         false, "DejaVu Sans", Qt::black, QColor(), FrameAll},
        {"Srodek", 10, 45, 300, 30, "Środek ąę", Qt::AlignHCenter | Qt::AlignBottom, 0, false, true, true, false, false,
         "DejaVu Sans", Qt::darkBlue, QColor(230, 230, 230), FrameBottom},
        {"Kursywa", 320, 45, 200, 25, "Kursywa łódź", Qt::AlignLeft, 0, false, true, false, true, false, "DejaVu Sans",
         Qt::red, QColor(), 0},
        {"Szeryfowy", 10, 80, 300, 25, "Pogrubiony szeryfowy Ćma", Qt::AlignLeft, 0, false, true, true, false, false,
         "DejaVu Serif", Qt::black, QColor(), 0},
        {"Zawijany", 320, 80, 90, 70, "Tekst zawijany w kilku wierszach pola ćma", Qt::AlignLeft, 0, true, true, false,
         false, false, "DejaVu Sans", Qt::black, QColor(), FrameAll},
        {"Obrocony", 440, 80, 25, 140, "Obrócony tekst", Qt::AlignLeft, 90, false, true, false, false, false,
         "DejaVu Sans", Qt::black, QColor(), 0},
        {"Podkreslony", 10, 110, 300, 25, "Podkreślony tekst", Qt::AlignLeft, 0, false, true, false, false, true,
         "DejaVu Sans", Qt::black, QColor(), 0},
        {"Niski", 320, 160, 110, 7, "Niski ąę", Qt::AlignLeft | Qt::AlignVCenter, 0, false, true, false, false, false,
         "DejaVu Sans", Qt::black, QColor(), 0},
        {"Tabulator", 10, 140, 300, 25, "Przed\tpo tabulatorze", Qt::AlignLeft, 0, false, true, false, false, false,
         "DejaVu Sans", Qt::black, QColor(), 0},
        {"Za_dlugi", 10, 170, 80, 25, "Bardzo długi tekst, który nie mieści się w polu", Qt::AlignLeft, 0, false, true,
         false, false, false, "DejaVu Sans", Qt::black, QColor(), 0},
        {"Bez_ciecia", 10, 200, 80, 25, "Wychodzi poza pole", Qt::AlignLeft, 0, false, false, false, false, false,
         "DejaVu Sans", Qt::black, QColor(), 0},
        {"Inna_rodzina", 10, 230, 300, 25, "Rodzina zastąpiona", Qt::AlignLeft, 0, false, true, false, false, false,
         "Arial", Qt::black, QColor(), 0},
    };
    Page page;
    Band title = band("Tytul", BandKind::ReportTitle, 0, 400);
    for (const auto &c : cases) {
        Memo m = text(QLatin1String(c.name), c.left, c.top, c.width, c.height, QString::fromUtf8(c.text));
        m.alignment = c.alignment;
        m.rotation = c.rotation;
        m.wordWrap = c.wrap;
        m.clipped = c.clipped;
        m.font.family = QLatin1String(c.family);
        m.font.bold = c.bold;
        m.font.italic = c.italic;
        m.font.underline = c.underline;
        m.font.color = c.color;
        m.fill = c.fill;
        m.frame = c.frame;
        title.memos << m;
    }
    Memo line = drawnObject(ObjectKind::Line, "Linia", {0, 270, 500, 0});
    line.frameWidth = 2;
    Memo box = drawnObject(ObjectKind::Rectangle, "Prostokat", {10, 280, 120, 60});
    box.fill = QColor(200, 230, 200);
    Memo code = drawnObject(ObjectKind::Barcode, "Kod", {150, 280, 200, 80});
    code.barcodeType = "EAN13";
    code.text = "590123412345";
    title.memos << line << box << code;
    QImage picture(40, 20, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 6, 0, 255 - x * 6, x < 20 ? 255 : 0));
    Memo image = drawnObject(ObjectKind::Picture, "Obraz", {380, 280, 80, 40});
    QBuffer png(&image.picture);
    png.open(QIODevice::WriteOnly);
    picture.save(&png, "PNG");
    title.memos << image;
    page.bands << title;
    report.addPage(page);
    Page second;
    second.orientation = QPageLayout::Landscape;
    Band summary = band("Podsumowanie", BandKind::ReportTitle, 0, 40);
    summary.memos << text("Poziomo", 10, 10, 400, 25, QStringLiteral("Druga strona, poziomo"));
    second.bands << summary;
    report.addPage(second);
    report.prepare();
    return report;
}

}   // namespace

TEST(PdfWriter, TextsFontsAndPagesReadBack)
{
    const PreparedReport &prepared = pdfReport().prepared();
    ASSERT_EQ(prepared.pageCount(), 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("raport.pdf");
    ASSERT_TRUE(prepared.exportPdf(pdf, QStringLiteral("Raport próbny")));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The library's writer, not Qt's engine.
    EXPECT_TRUE(bytes.contains("/Producer <FEFF0054006100720076006F>")) << "written by Qt's engine";

    const QString text = QString::fromUtf8(popplerOutput("pdftotext", {pdf, QStringLiteral("-")}));
    for (const char *expected :
         {"Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ", "1 234,56 zł", "Środek ąę", "Kursywa łódź", "Pogrubiony szeryfowy Ćma",
          "Podkreślony tekst", "Niski ąę", "Bardzo długi tekst, który nie mieści się w polu", "Wychodzi poza pole",
          "Rodzina zastąpiona", "Druga strona, poziomo", "Obrócony tekst", "901234"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Tekst zawijany w kilku wierszach pola ćma")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Przed")) && text.contains(QStringLiteral("po tabulatorze")));

    // Every font embedded as a subset with its Unicode map: "name type encoding emb sub uni ...".
    const QStringList fonts = QString::fromUtf8(popplerOutput("pdffonts", {pdf})).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(fonts.size(), 2 + 3) << "two heading lines, a sans, its bold and a serif face";
    for (const QString &line : fonts.mid(2)) {
        const QStringList f = line.simplified().split(u' ');
        ASSERT_GE(f.size(), 7) << line.toStdString();
        EXPECT_TRUE(f.at(0).contains(u'+')) << line.toStdString();
        EXPECT_EQ(f.mid(f.size() - 5, 3), QStringList({"yes", "yes", "yes"})) << line.toStdString();
    }
    const QString info = QString::fromUtf8(popplerOutput("pdfinfo", {pdf}));
    EXPECT_TRUE(info.contains(QStringLiteral("Raport próbny"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();

    // Each page drawn from this PDF looks as Qt's engine's PDF of the report: inside every object's
    // box the same ink within a sixth (glyphs a fraction of a pixel apart, no kerning), and in all
    // at most 0.5 % of the page's 4 x 4 blocks differing.
    const QString reference = dir.filePath("qt.pdf");
    {
        QPdfWriter writer(reference);
        writer.setResolution(300);
        ASSERT_TRUE(prepared.print(writer));
    }
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const QImage ours = popplerPage(pdf, page, dir.filePath("nasza%1").arg(page));
        const QImage qts = popplerPage(reference, page, dir.filePath("qt%1").arg(page));
        ASSERT_FALSE(ours.isNull());
        ASSERT_EQ(ours.size(), qts.size());
        EXPECT_LE(differingBlocks(ours, qts), ours.width() * ours.height() / 16 / 200);
        for (const PlacedMemo &memo : prepared.sheets.at(page - 1).memos) {
            const QRect box = memo.rect.toAlignedRect().adjusted(-2, -2, 2, 2);
            const qint64 a = ink(ours, box), b = ink(qts, box);
            EXPECT_LE(std::abs(a - b), std::max(a, b) / 6 + 255) << memo.name().toStdString() << " " << a << " " << b;
            // A line higher than its box is cut at the box: nothing of it above or below.
            if (memo.name() == u"Niski") {
                const QRect r = memo.rect.toAlignedRect();
                const QRect above(r.left(), r.top() - 7, r.width(), 6), below(r.left(), r.bottom() + 2, r.width(), 6);
                EXPECT_LE(ink(ours, above) + ink(ours, below), ink(qts, above) + ink(qts, below) + 4 * 255);
            }
        }
    }
}

namespace {

// How a face of the test's fontconfig is embedded: its font program's key and pdffonts' type.
struct Embedded
{
    const char *faceFile;
    const char *family;
    const char *fontName;
    const char *programKey;   // "/FontFile3" …
    const char *type;         // pdffonts' "type" column
    bool wholeFile = false;   // a Type 1 file embedded whole, not as a subset
};

// The report written by the library's writer (or Qt's engine) to `pdf`: the file's bytes.
QByteArray exportedPdf(const PreparedReport &prepared, const QString &pdf)
{
    EXPECT_TRUE(prepared.exportPdf(pdf));
    QFile file(pdf);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One line of `napis` in a face at 14 points, prepared.
const PreparedReport &faceReport(Report &report, const QString &family, const QString &napis)
{
    Page page;
    Band title = band("Tytul", BandKind::ReportTitle, 0, 120);
    title.memos << text("Krój", 10, 10, 500, 30, napis);
    title.memos.last().font.family = family;
    title.memos.last().font.size = 14;
    page.bands << title;
    report.addPage(page);
    return report.prepare();
}

// The words pdftotext finds with their left and right edges in points, in reading order.
QList<std::tuple<QString, double, double>> words(const QString &pdf)
{
    const QString html =
        QString::fromUtf8(popplerOutput("pdftotext", {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<std::tuple<QString, double, double>> found;
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        found.append({w.captured(3), w.captured(1).toDouble(), w.captured(2).toDouble()});
    }
    return found;
}

// A face embedded as a subset with its widths and Unicode map, as a TrueType one: the library's
// writer, the text read back where Qt's layout puts each word, the font program smaller than the
// face's file, the page drawn as Qt's engine draws it.
void expectFaceEmbedded(const Embedded &c)
{
    ASSERT_TRUE(QFile::exists(QLatin1String(c.faceFile)))
        << c.faceFile << " missing (packages.txt installs fonts-urw-base35)";
    ASSERT_TRUE(s_fonts);
    Report report;
    const QString napis = QStringLiteral("Zażółć gęślą jaźń 1 234,56 zł ąęłńóśźż");
    const PreparedReport &prepared = faceReport(report, QLatin1String(c.family), napis);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("kroj.pdf");
    const QByteArray bytes = exportedPdf(prepared, pdf);
    EXPECT_TRUE(bytes.contains("/Producer <FEFF0054006100720076006F>")) << "written by Qt's engine";
    EXPECT_TRUE(bytes.contains(QByteArray(QByteArray(c.programKey) + ' '))) << c.programKey;
    if (QByteArray(c.programKey) == "/FontFile") {
        static const QRegularExpression lengths(QStringLiteral("/Length1 (\\d+) /Length2 (\\d+) /Length3 (\\d+)"));
        const QRegularExpressionMatch m = lengths.match(QString::fromLatin1(bytes));
        ASSERT_TRUE(m.hasMatch());
        EXPECT_GT(m.captured(1).toInt(), 0);
        EXPECT_GT(m.captured(2).toInt(), 0);
        EXPECT_GE(m.captured(3).toInt(), 512) << "the trailer's zeros";
        if (c.wholeFile) {
            EXPECT_EQ(m.captured(2).toInt(), s_encryptedSizes.value(QLatin1String(c.family)))
                << "the whole encrypted part";
        }
    }
    EXPECT_LT(bytes.size(), QFileInfo(QLatin1String(c.faceFile)).size());

    const QString text = QString::fromUtf8(popplerOutput("pdftotext", {pdf, QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(napis)) << text.toStdString();
    // Each word where the glyphs' widths put it: their design advances, and the line's width as
    // Qt lays it out spread evenly over them (points; the text starts at its inset).
    const QList<std::tuple<QString, double, double>> found = words(pdf);
    const QStringList expected = napis.split(u' ');
    ASSERT_EQ(found.size(), expected.size()) << text.toStdString();
    const PlacedMemo &memo = prepared.sheets.at(0).memos.at(0);
    QFont outlines(QLatin1String(c.family));
    outlines.setPixelSize(1000);
    outlines.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont raw = QRawFont::fromFont(outlines);
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    QFont sized(QLatin1String(c.family));
    sized.setPointSizeF(14);   // on a 96-dpi device: report units
    const QFontMetricsF metrics(sized, &device);
    const double em = 14 * 96.0 / 72;
    std::vector<double> design{0};   // report units before each glyph
    double laidOut = 0;
    for (const QChar ch : napis) {
        quint32 id = raw.glyphIndexesForString(QString(ch)).value(0);
        QPointF advance;
        raw.advancesForGlyphIndexes(&id, &advance, 1, QRawFont::UseDesignMetrics);
        design.push_back(design.back() + advance.x() * em / 1000);
        laidOut += metrics.horizontalAdvance(ch);
    }
    const double spacing = (laidOut - design.back()) / napis.size();
    const auto at = [&](qsizetype glyph) { return (memo.rect.left() + 2 + design[glyph] + spacing * glyph) * 0.75; };
    qsizetype first = 0;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const auto &[word, left, right] = found.at(i);
        EXPECT_EQ(word, expected.at(i));
        const qsizetype last = first + expected.at(i).size();
        EXPECT_NEAR(left, at(first), 0.2) << word.toStdString();
        // A viewer may leave the last glyph's spacing out of the word's box.
        EXPECT_NEAR(right, at(last) - std::abs(spacing) * 0.375, 0.2 + std::abs(spacing) * 0.375) << word.toStdString();
        first = last + 1;
    }
    // "name type encoding emb sub uni object ID": a subset (or the whole file) with its map.
    const QStringList fonts = QString::fromUtf8(popplerOutput("pdffonts", {pdf})).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(fonts.size(), 3) << fonts.join(u'\n').toStdString();
    EXPECT_TRUE(fonts.at(2).contains(QLatin1String(c.fontName))) << fonts.at(2).toStdString();
    EXPECT_TRUE(fonts.at(2).contains(QLatin1String(c.type))) << fonts.at(2).toStdString();
    const QStringList f = fonts.at(2).simplified().split(u' ');
    EXPECT_EQ(f.mid(f.size() - 5, 3), QStringList({"yes", c.wholeFile ? "no" : "yes", "yes"}))
        << fonts.at(2).toStdString();
    EXPECT_EQ(f.at(0).contains(u'+'), !c.wholeFile) << "a subset's name is tagged";

    const QString reference = dir.filePath("qt.pdf");
    {
        QPdfWriter writer(reference);
        writer.setResolution(300);
        ASSERT_TRUE(prepared.print(writer));
    }
    const QImage ours = popplerPage(pdf, 1, dir.filePath("nasza"));
    const QImage qts = popplerPage(reference, 1, dir.filePath("qt"));
    ASSERT_FALSE(ours.isNull());
    ASSERT_EQ(ours.size(), qts.size());
    const QRect box = memo.rect.toAlignedRect().adjusted(-2, -2, 2, 2);
    const qint64 a = ink(ours, box), b = ink(qts, box);
    EXPECT_GT(a, 0);
    EXPECT_LE(std::abs(a - b), std::max(a, b) / 6 + 255) << a << " " << b;
    EXPECT_LE(differingBlocks(ours, qts), ours.width() * ours.height() / 16 / 200);
}

}   // namespace

// An OpenType face with PostScript outlines: its CFF table as a subset.
TEST(PdfWriter, ACffFaceEmbeddedAsASubset)
{
    expectFaceEmbedded({TARVO_TEST_CFF_FONT, "Nimbus Sans", "NimbusSans", "/FontFile3", "CID Type 0C"});
}

// Type 1 faces as a cleartext file with a binary part (".t1"), as a PFB and as a PFA: their
// files as subsets under simple fonts.
TEST(PdfWriter, Type1FacesEmbeddedAsSubsets)
{
    const QByteArray pfa = s_pfa.toLocal8Bit();
    const Embedded cases[] = {
        {TARVO_TEST_TYPE1_FONT, "URW Gothic", "URWGothic-Book", "/FontFile", "Type 1"},
        {TARVO_TEST_PFB_FONT, "Nimbus Sans Narrow", "NimbusSansNarrow-Regular", "/FontFile", "Type 1"},
        {pfa.constData(), "P052", "P052-Roman", "/FontFile", "Type 1"},
    };
    for (const Embedded &c : cases) {
        SCOPED_TRACE(c.faceFile);
        expectFaceEmbedded(c);
    }
}

// A Type 1 face whose subset cannot be made: a glyph drawn ("ó") is built from two others (seac),
// or the face has no .notdef of its own. The whole file goes in under its plain name, each
// character read back and drawn.
TEST(PdfWriter, Type1FacesEmbeddedWholeWhereNoSubsetCanBeMade)
{
    ASSERT_TRUE(s_fonts);
    const QByteArray seac = s_pfaFonts.filePath(QStringLiteral("Q052-Roman.pfa")).toLocal8Bit();
    const QByteArray noNotdef = s_pfaFonts.filePath(QStringLiteral("R052-Roman.pfa")).toLocal8Bit();
    const Embedded cases[] = {
        {seac.constData(), "Q052", "Q052-Roman", "/FontFile", "Type 1", true},
        {noNotdef.constData(), "R052", "R052-Roman", "/FontFile", "Type 1", true},
    };
    for (const Embedded &c : cases) {
        SCOPED_TRACE(c.faceFile);
        expectFaceEmbedded(c);
    }
}

// A face without tables whose Type 1 file cannot serve: one whose widths the writer reads
// otherwise than Qt (the width of "H" given as a division), one added from memory (no file at
// all). The outlines Qt draws go in as a CFF subset, the text read back where Qt lays it out.
TEST(PdfWriter, FacesWithoutAUsableType1FileEmbedQtsOutlines)
{
    ASSERT_TRUE(s_fonts);
    QTemporaryDir memory;
    const QString written = memory.filePath(QStringLiteral("T052-Roman.pfa"));
    ASSERT_GT(writePfa(renamed("T052"), written), 0);
    QFile pfa(written);
    ASSERT_TRUE(pfa.open(QIODevice::ReadOnly));
    static const int added = QFontDatabase::addApplicationFontFromData(pfa.readAll());
    ASSERT_GE(added, 0);
    ASSERT_EQ(QFontDatabase::applicationFontFamilies(added), QStringList{QStringLiteral("T052")});
    const QByteArray widths = s_pfaFonts.filePath(QStringLiteral("S052-Roman.pfa")).toLocal8Bit();
    const QByteArray sameSize = written.toLocal8Bit();
    const Embedded cases[] = {
        {widths.constData(), "S052", "+S052", "/FontFile3", "CID Type 0C"},
        {sameSize.constData(), "T052", "+T052", "/FontFile3", "CID Type 0C"},
    };
    for (const Embedded &c : cases) {
        SCOPED_TRACE(c.family);
        expectFaceEmbedded(c);
    }
}

// A Type 1 face with more glyphs drawn than one-byte codes hold: further font objects of the same
// file, every character read back, in texts written whole and through the painter code (the
// ninth line, underlined, crosses from the first font to the second).
TEST(PdfWriter, AType1FaceOfManyGlyphsTakesFurtherFonts)
{
    ASSERT_TRUE(s_fonts);
    QFont font(QStringLiteral("URW Gothic"));
    font.setPixelSize(1000);
    const QRawFont raw = QRawFont::fromFont(font);
    QString characters;
    for (char32_t c = 0x21; c < 0x500 && characters.size() < 300; ++c)
        if (QChar::isPrint(c) && !QChar::isMark(c) && !QChar::isSpace(c) && c != 0xAD && raw.supportsCharacter(c))
            characters += QChar(c);
    ASSERT_EQ(characters.size(), 300) << "URW Gothic has fewer characters than that";
    Report report;
    Page page;
    Band title = band("Tytul", BandKind::ReportTitle, 0, 400);
    QStringList lines;
    for (qsizetype at = 0; at < characters.size(); at += 30) {
        lines << characters.mid(at, 30);
        title.memos << text("Wiersz", 10, 10 + 25 * (at / 30), 700, 22, lines.last());
        title.memos.last().font.family = QStringLiteral("URW Gothic");
        title.memos.last().font.size = 10;
        title.memos.last().font.underline = at / 30 % 2 == 0;   // drawn through the painter code
    }
    page.bands << title;
    report.addPage(page);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("wiele.pdf");
    const QByteArray bytes = exportedPdf(report.prepare(), pdf);
    EXPECT_TRUE(bytes.contains("/Producer <FEFF0054006100720076006F>")) << "written by Qt's engine";
    EXPECT_EQ(bytes.count("/Subtype /Type1 "), 2);
    EXPECT_EQ(bytes.count("/FontFile "), 1) << "one file for both fonts";
    EXPECT_TRUE(bytes.contains("/F1-1 ")) << "the second font's resource";
    const QString text = QString::fromUtf8(popplerOutput("pdftotext", {pdf, QStringLiteral("-")}));
    for (const QString &line : lines)
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
}

// A character no face has: that run's outlines come from Qt's engine (its fallback faces), the
// rest of the report stays the library's, its text intact.
TEST(PdfWriter, ACharacterNoFaceHasGoesToQtsEngineForItsRun)
{
    Report report;
    Page page;
    Band title = band("Tytul", BandKind::ReportTitle, 0, 100);
    title.memos << text("Zwykly", 10, 10, 300, 25, QStringLiteral("Zwykły tekst"))
                << text("Obcy", 10, 40, 300, 25, QString::fromUtf8("Znak \xE4\xB8\xAD talii"));
    page.bands << title;
    report.addPage(page);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("obcy.pdf");
    EXPECT_TRUE(exportedPdf(report.prepare(), pdf).contains("/Producer <FEFF0054006100720076006F>"));
    const QString text = QString::fromUtf8(popplerOutput("pdftotext", {pdf, QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(QStringLiteral("Zwykły tekst"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("talii"))) << text.toStdString();
}
