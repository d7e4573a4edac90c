// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfWriter.h"

#include "PdfFonts.h"
#include "Report.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <climits>
#include <cmath>

namespace vyn::report::detail {

namespace {

// Page content is written in report units (1/96 inch, y down); the painter of the other objects
// draws at 1200 dots an inch.
constexpr double kDeviceDpi = 1200;
// 12.5 dots to a report unit.
constexpr double kDeviceScale = kDeviceDpi / 96.0;
// The share of an em a synthetic bold glyph's outline is stroked with, and a synthetic italic's slant.
constexpr double kBoldStroke = 0.03;
// Sideways shift for each unit of height: a point 10 above the baseline moves 2 to the right.
constexpr double kSlant = 0.2;

// A number with at most two decimals, as PDF operators take it.
void pdfNum(QByteArray &out, double v)
{
    // Works in whole hundredths, so neither a locale's decimal comma nor an exponent can appear:
    // -3.456 becomes -346 and is written "-3.46 ". The trailing space separates it from the next
    // operand.
    long long n = std::llround(v * 100);
    char buffer[32];
    int length = 0;
    if (n < 0) {
        buffer[length++] = '-';
        n = -n;
    }
    long long whole = n / 100;
    const int part = int(n % 100);
    char digits[24];
    int count = 0;
    // Digits come out lowest first and are copied back in reverse; the loop runs at least once, so
    // 0 still writes a digit.
    do {
        digits[count++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole);
    while (count)
        buffer[length++] = digits[--count];
    // A trailing zero is dropped: 50 hundredths give ".5", 5 give ".05", none gives no point at
    // all.
    if (part) {
        buffer[length++] = '.';
        buffer[length++] = char('0' + part / 10);
        if (part % 10)
            buffer[length++] = char('0' + part % 10);
    }
    if (length == 2 && buffer[0] == '-' && buffer[1] == '0')
        length = 1, buffer[0] = '0';
    out.append(buffer, length);
    out += ' ';
}

// `count` (4 or 2) hex digits of a code.
void pdfHex(QByteArray &out, quint16 id, int count = 4)
{
    static const char digits[] = "0123456789ABCDEF";
    const char c[4] = {digits[id >> 12], digits[(id >> 8) & 15], digits[(id >> 4) & 15], digits[id & 15]};
    // Takes the last `count` digits, so with 2 only the low byte is written: 0x00AB gives "AB". A
    // two-digit code must be under 256.
    out.append(c + 4 - count, count);
}

// `op` is "rg" for the fill colour or "RG" for the stroke colour.
void pdfColor(QByteArray &out, const QColor &c, const char *op)
{
    pdfNum(out, c.redF());
    pdfNum(out, c.greenF());
    pdfNum(out, c.blueF());
    out += op;
    out += '\n';
}

// Qt and PDF both multiply a row vector by the matrix, so the six figures go over in Qt's order
// without transposing.
void pdfMatrix(QByteArray &out, const QTransform &m)
{
    for (const double v : {m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy()})
        pdfNum(out, v);
    out += "cm\n";
}

// Coordinates come before their operator. Qt stores a curve as three elements, its first control
// point, its second and its end, which become the six operands of one "c".
void pdfPath(QByteArray &out, const QPainterPath &p)
{
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        pdfNum(out, e.x);
        pdfNum(out, e.y);
        if (e.type == QPainterPath::MoveToElement)
            out += "m\n";
        else if (e.type == QPainterPath::LineToElement)
            out += "l\n";
        else if (e.type == QPainterPath::CurveToElement && i + 2 < p.elementCount()) {
            for (int k = 1; k <= 2; ++k) {
                pdfNum(out, p.elementAt(i + k).x);
                pdfNum(out, p.elementAt(i + k).y);
            }
            out += "c\n";
            // The two data elements were written with the curve and must not be visited again.
            i += 2;
        }
    }
}

QByteArray pdfCompressed(const QByteArray &data)
{
    return qCompress(data, 1).mid(4);   // the zlib stream without Qt's length prefix
}

// The objects of the file as they are written, and their offsets for the cross-reference table.
class PdfFile
{
public:
    // The second line holds bytes above 127, which tell programs that the file is binary.
    PdfFile() { m_out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }
    // Hands out the next number before the object exists, so others can refer to it. Numbers start
    // at 1, since 0 is the head of the cross-reference table's free list; -1 marks one not written
    // yet.
    int reserve()
    {
        m_offsets.push_back(-1);
        return int(m_offsets.size());
    }
    void object(int n, const QByteArray &body)
    {
        // Taken before anything is appended: the offset must point at the object's number.
        m_offsets[size_t(n - 1)] = m_out.size();
        m_out += QByteArray::number(n) + " 0 obj\n" + body + "\nendobj\n";
    }
    void stream(int n, const QByteArray &dictionary, const QByteArray &data)
    {
        // Packed first, because the dictionary in front of the data gives the packed length.
        const QByteArray packed = pdfCompressed(data);
        m_offsets[size_t(n - 1)] = m_out.size();
        m_out += QByteArray::number(n) + " 0 obj\n<< " + dictionary + " /Filter /FlateDecode /Length "
            + QByteArray::number(packed.size()) + " >>\nstream\n" + packed + "\nendstream\nendobj\n";
    }
    QByteArray finish(int root, int info)
    {
        const qint64 xref = m_out.size();
        // Entries have a fixed 20 bytes, so the space before each line end belongs to the format.
        // The count includes object 0.
        m_out += "xref\n0 " + QByteArray::number(qulonglong(m_offsets.size() + 1)) + "\n0000000000 65535 f \n";
        for (const qint64 offset : m_offsets)
            m_out += QByteArray::number(std::max<qint64>(offset, 0)).rightJustified(10, '0') + " 00000 n \n";
        m_out += "trailer\n<< /Size " + QByteArray::number(qulonglong(m_offsets.size() + 1)) + " /Root "
            + QByteArray::number(root) + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n"
            + QByteArray::number(xref) + "\n%%EOF\n";
        // Gives the buffer away, so finish() can be called only once.
        return std::move(m_out);
    }

private:
    QByteArray m_out;
    std::vector<qint64> m_offsets;
};

// A PDF text string: UTF-16BE with its byte-order mark, in hex.
QByteArray pdfTextString(const QString &text)
{
    QByteArray bytes("<FEFF");
    // One group of four digits for each UTF-16 unit, a surrogate pair being two: "A" gives
    // <FEFF0041>.
    for (const QChar c : text)
        pdfHex(bytes, c.unicode());
    return bytes + '>';
}

// Named ahead because PdfEngine keeps a reference to the writer, which in turn holds the engine.
class PdfDocumentWriter;

// A text's glyph codes in a face at an em, with its width from the glyphs' own advances and as
// Qt lays it out; controls (a tab) write no glyph and are remembered where they stood.
struct GlyphRun
{
    std::vector<PdfFace::Code> codes;
    // Both widths are in the unit of the em passed to glyphs(): report units from fastText, the
    // painter's units from drawTextItem.
    double design = 0;
    double laidOut = 0;
    int count = 0;
    QList<int> tabs;   // glyphs before each tab
};

// The run's strings at Qt's advances: the difference spread over every glyph as character
// spacing, `tabWidth` (report units, when more than nothing) shared by the tabs. The face's font
// object `part` is the one set; another part's glyphs set theirs. Returns the part set at the end.
int pdfRun(QByteArray &out, const PdfFace &face, const GlyphRun &run, double em, double tabWidth, int part)
{
    // Tc is added after every glyph, the last one too, hence the division by the full count. Ten
    // glyphs 98 wide by design and laid out at 100 get 0.2 each.
    pdfNum(out, run.count ? (run.laidOut - run.design) / run.count : 0);
    out += "Tc ";
    const bool tabbed = !run.tabs.isEmpty() && tabWidth > 0;
    // TJ figures are thousandths of an em and are subtracted from the position, so a negative one
    // moves right. Two tabs sharing 30 at an em of 10 get -1500 each, which is 15 units.
    const double each = tabbed ? -tabWidth / run.tabs.size() * 1000 / em : 0;
    const char *close = tabbed ? ">] TJ " : "> Tj ";
    qsizetype tab = 0;
    bool open = false;
    // Goes one step past the last glyph, so tabs at the end of the text are written as well.
    for (size_t i = 0; i <= run.codes.size(); ++i) {
        // A font cannot change inside a string: the open one is closed and shown, the other part
        // set, and a new string begun below.
        if (i < run.codes.size() && run.codes[i].part != part) {
            if (open)
                out += close;
            open = false;
            part = run.codes[i].part;
            out += '/' + face.name(part) + ' ';
            pdfNum(out, em);
            out += "Tf ";
        }
        if (!open) {
            out += tabbed ? "[<" : "<";
            open = true;
        }
        // Ends the hex string, puts the tab's shift between and opens the next one, giving the
        // form [<..> -1500 <..>] TJ. Several tabs at one place leave empty strings between them.
        for (; tabbed && tab < run.tabs.size() && run.tabs[tab] <= int(i); ++tab) {
            out += "> ";
            pdfNum(out, each);
            out += '<';
        }
        if (i < run.codes.size())
            pdfHex(out, run.codes[i].value, face.codeDigits());
    }
    // A string is open here in every case, since the last step opens one when none is.
    out += close;
    return part;
}

// Draws what the painter code of the report draws on a page as PDF operators: paths with the
// pen and brush, images, texts (their glyphs again from the face of their font).
class PdfEngine : public QPaintEngine
{
public:
    // The writer is still being built when it passes itself here, so the reference may only be
    // stored, not used.
    explicit PdfEngine(PdfDocumentWriter &writer) : QPaintEngine(AllFeatures), m_writer(writer) {}
    // One engine serves all pages, so what the last page's painter left must go before the next
    // one draws.
    bool begin(QPaintDevice *) override
    {
        m_pen = QPen();
        m_brush = QBrush();
        m_transform = QTransform();
        m_clip = QPainterPath();
        m_clipped = false;
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState &state) override;
    void drawPath(const QPainterPath &p) override { paint(p, true); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override;
    void drawRects(const QRectF *rects, int count) override;
    void drawLines(const QLineF *lines, int count) override;
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags) override;
    void drawTextItem(const QPointF &p, const QTextItem &item) override;

private:
    // q, the device's scale, the clip, the painter's transform.
    void open();
    void paint(const QPainterPath &p, bool fill);

    PdfDocumentWriter &m_writer;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    QPainterPath m_clip;   // device coordinates
    bool m_clipped = false;
};

// A page for the painter code: 1200 dots an inch over the page's size.
class PdfPageDevice : public QPaintDevice
{
public:
    // Both the engine and its state live in the document writer; the device only lends the engine
    // to a painter.
    PdfPageDevice(QPaintEngine &engine, const QSizeF &points) : m_engine(engine), m_points(points) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        // A page 595 points wide is 595 * 1200 / 72, rounded to 9917 dots.
        case PdmWidth: return qRound(m_points.width() * kDeviceDpi / 72);
        case PdmHeight: return qRound(m_points.height() * kDeviceDpi / 72);
        case PdmWidthMM: return qRound(m_points.width() * 25.4 / 72);
        case PdmHeightMM: return qRound(m_points.height() * 25.4 / 72);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return int(kDeviceDpi);
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QPaintEngine &m_engine;
    QSizeF m_points;
};

// Page content gathers in m_page, written by fastText and the engine alike, while images go
// straight into m_file as they are met. The faces collect the glyphs used by all pages and so are
// written last. One writer makes one document.
class PdfDocumentWriter
{
public:
    explicit PdfDocumentWriter(const PreparedReport &report) : m_report(report), m_engine(*this) {}

    bool write(const QString &path, const QString &title);

    // The engine appends to the same buffer, which keeps its drawing in the memos' order.
    QByteArray &out() { return m_page; }
    PdfFaces &faces() { return m_faces; }
    // Only sets a mark: drawing goes on to the end of the page, then write() stops and returns
    // false without opening the file.
    void fail() { m_failed = true; }
    QByteArray image(const QImage &image);
    // The glyphs of a text in a face at an em, each marked used; false when the face lacks one.
    bool glyphs(PdfFace &face, QStringView text, double em, GlyphRun &run);

private:
    void page(int sheet);
    bool fastText(const PlacedMemo &memo);
    void frame(const PlacedMemo &memo);
    void setFill(const QColor &c);
    void setStroke(const QColor &c, double width);

    const PreparedReport &m_report;
    PdfFile m_file;
    PdfFaces m_faces;
    PdfEngine m_engine;
    QByteArray m_page;
    bool m_failed = false;
    QList<QByteArray> m_images;   // "/Im1 5 0 R"
    // By the image's cache key, so an image drawn again refers to the object already written.
    QHash<qint64, QByteArray> m_imageNames;
    // The page's graphics state outside q/Q.
    QColor m_fill;
    QColor m_stroke;
    // No real width is -1, so a first setStroke would write one; page() sets the figure PDF starts
    // with.
    double m_lineWidth = -1;
    QByteArray m_font;   // the font object set, "F1"
    double m_fontSize = 0;
};

void PdfEngine::updateState(const QPaintEngineState &state)
{
    // Only what is marked as changed may be read; the rest keeps its earlier value.
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen)
        m_pen = state.pen();
    if (flags & DirtyBrush)
        m_brush = state.brush();
    if (flags & DirtyTransform)
        m_transform = state.transform();
    // Must come after the transform is taken over: the clip is given in the painter's coordinates
    // and kept in the device's, so that later transforms do not move it.
    if (flags & (DirtyClipPath | DirtyClipRegion)) {
        QPainterPath clip;
        if (flags & DirtyClipPath)
            clip = m_transform.map(state.clipPath());
        else
            clip.addRegion(m_transform.map(state.clipRegion()));
        switch (state.clipOperation()) {
        case Qt::NoClip:
            m_clip = QPainterPath();
            m_clipped = false;
            break;
        case Qt::ReplaceClip:
            m_clip = clip;
            m_clipped = true;
            break;
        case Qt::IntersectClip:
            // With no clip in force the new one is taken as it is.
            m_clip = m_clipped ? m_clip.intersected(clip) : clip;
            m_clipped = true;
            break;
        }
    }
    // Switching the clip off leaves m_clip in place, so switching it on again brings it back.
    if (flags & DirtyClipEnabled)
        m_clipped = state.isClipEnabled() && !m_clip.isEmpty();
}

void PdfEngine::open()
{
    QByteArray &out = m_writer.out();
    out += "q\n";
    // 1 / 12.5 is 0.08, which the two decimals of pdfNum hold exactly.
    pdfNum(out, 1 / kDeviceScale);
    out += "0 0 ";
    pdfNum(out, 1 / kDeviceScale);
    out += "0 0 cm\n";
    // The clip is in device coordinates already, so it is written between the scale and the
    // painter's transform. "n" ends the path without painting it, which "W" needs to take effect.
    if (m_clipped) {
        pdfPath(out, m_clip);
        out += m_clip.fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
    }
    pdfMatrix(out, m_transform);
}

void PdfEngine::paint(const QPainterPath &p, bool fill)
{
    const bool filled = fill && m_brush.style() != Qt::NoBrush;
    const bool stroked = m_pen.style() != Qt::NoPen;
    // Leaves before open(), since each "q" written there needs the "Q" at the end.
    if ((!filled && !stroked) || p.isEmpty())
        return;
    open();
    QByteArray &out = m_writer.out();
    if (filled)
        pdfColor(out, m_brush.color(), "rg");
    if (stroked) {
        pdfColor(out, m_pen.color(), "RG");
        // A width of 0 is PDF's thinnest line, whatever the scale, as a cosmetic pen asks.
        pdfNum(out, m_pen.isCosmetic() ? 0 : m_pen.widthF());
        out += "w ";
        out += m_pen.capStyle() == Qt::FlatCap ? "0 J " : m_pen.capStyle() == Qt::RoundCap ? "1 J " : "2 J ";
        out += m_pen.joinStyle() == Qt::MiterJoin ? "0 j\n" : m_pen.joinStyle() == Qt::RoundJoin ? "1 j\n" : "2 j\n";
        if (m_pen.style() != Qt::SolidLine) {
            out += '[';
            // Qt gives dashes in pen widths, PDF in units: 4 2 with a pen of 3 becomes 12 6.
            // Taking at least 1 keeps the dashes of a pen of width 0 from shrinking to nothing.
            const double width = std::max(1.0, m_pen.widthF());
            for (const qreal d : m_pen.dashPattern())
                pdfNum(out, d * width);
            out += "] 0 d\n";
        }
    }
    pdfPath(out, p);
    const bool oddEven = p.fillRule() == Qt::OddEvenFill;
    // The star stands for the odd-even rule, which matters only where something is filled.
    out += filled && stroked ? (oddEven ? "B*\n" : "B\n") : filled ? (oddEven ? "f*\n" : "f\n") : "S\n";
    out += "Q\n";
}

void PdfEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    if (count < 2)
        return;
    QPainterPath p;
    p.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    p.moveTo(points[0]);
    for (int i = 1; i < count; ++i)
        p.lineTo(points[i]);
    // A polyline stays open and is not filled; the other modes are closed and take the brush as
    // well.
    if (mode != PolylineMode)
        p.closeSubpath();
    paint(p, mode != PolylineMode);
}

void PdfEngine::drawRects(const QRectF *rects, int count)
{
    QPainterPath p;
    for (int i = 0; i < count; ++i)
        p.addRect(rects[i]);
    paint(p, true);
}

// Each line is a subpath of its own, all stroked by one operator; the brush plays no part.
void PdfEngine::drawLines(const QLineF *lines, int count)
{
    QPainterPath p;
    for (int i = 0; i < count; ++i) {
        p.moveTo(lines[i].p1());
        p.lineTo(lines[i].p2());
    }
    paint(p, false);
}

void PdfEngine::drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags)
{
    // An image drawn whole keeps its cache key and is found again by image(); a cut-out part is a
    // new image with a key of its own.
    const QImage part = sr.toAlignedRect() == image.rect() ? image : image.copy(sr.toAlignedRect());
    if (part.isNull() || r.isEmpty())
        return;
    const QByteArray name = m_writer.image(part);
    open();
    QByteArray &out = m_writer.out();
    // PDF draws an image into a unit square with y up, so the height is negative and the origin is
    // the bottom edge. For a rectangle at 10, 20 of 100 by 50, the corner (0, 0) lands on 10, 70
    // and (1, 1) on 110, 20.
    pdfMatrix(out, QTransform(r.width(), 0, 0, -r.height(), r.left(), r.top() + r.height()));
    out += '/' + name + " Do\nQ\n";
}

void PdfEngine::drawTextItem(const QPointF &p, const QTextItem &item)
{
    const QFont font = item.font();
    PdfFace &face = m_writer.faces().of(font);
    // A font sized in points is converted at the device's resolution: 12 points are 200 dots.
    const double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * kDeviceDpi / 72;
    GlyphRun run;
    // A face without outlines (bitmaps) sends the report to Qt's engine, which keeps its text
    // searchable; drawn as outlines here, every text of that face would lose it.
    if (!face.usable()) {
        m_writer.fail();
        return;
    }
    if (!m_writer.glyphs(face, item.text(), em, run)) {
        // A character no face of the document has: this run's outlines as Qt's engine finds them
        // (its fallback faces), filled; the rest of the report keeps its text.
        QPainterPath outlines;
        outlines.addText(p, font, item.text());
        open();
        QByteArray &out = m_writer.out();
        pdfColor(out, m_pen.color(), "rg");
        pdfPath(out, outlines);
        out += "f\nQ\n";
        return;
    }
    // A text of nothing but control characters has no glyph to set a font for.
    if (run.codes.empty())
        return;
    open();
    QByteArray &out = m_writer.out();
    pdfColor(out, m_pen.color(), "rg");
    out += "BT /" + face.name(run.codes.front().part) + ' ';
    pdfNum(out, em);
    out += "Tf ";
    // Mode 2 fills and strokes the glyphs. It need not be set back, as the closing "Q" drops it.
    if (face.syntheticBold()) {
        pdfColor(out, m_pen.color(), "RG");
        pdfNum(out, em * kBoldStroke);
        out += "w 2 Tr ";
    }
    // The text matrix 1 0 slant -1 x y: the -1 turns the glyphs upright again, since y runs down
    // here.
    out += "1 0 ";
    pdfNum(out, face.syntheticItalic() ? kSlant : 0);
    out += "-1 ";
    pdfNum(out, p.x());
    pdfNum(out, p.y());
    out += "Tm ";
    // What Qt's layout gave the item beyond its glyphs goes to its tabs.
    pdfRun(out, face, run, em, item.width() - run.laidOut, run.codes.front().part);
    out += "ET\nQ\n";
}

bool PdfDocumentWriter::glyphs(PdfFace &face, QStringView text, double em, GlyphRun &run)
{
    // UCS-4 joins surrogate pairs, so each step is one whole character.
    for (const uint c : text.toUcs4()) {
        if (c < 0x20) {
            run.tabs << run.count;
            continue;
        }
        const PdfFace::Glyph g = face.glyph(c);
        // The run is left half filled and the caller must drop it. Glyphs already passed stay
        // marked as used, so the subset may keep some that are not drawn from it.
        if (g.id == 0)
            return false;
        // Marking the glyph is what gets it embedded when the face is written, and it yields the
        // code to write.
        run.codes.push_back(face.use(g.id, c));
        // An advance of 500 at an em of 16 adds 8.
        run.design += g.advance * em / 1000;
        run.laidOut += face.advance(c, em);
        ++run.count;
    }
    return true;
}

QByteArray PdfDocumentWriter::image(const QImage &image)
{
    const qint64 key = image.cacheKey();
    if (const auto found = m_imageNames.constFind(key); found != m_imageNames.cend())
        return found.value();
    const bool alpha = image.hasAlphaChannel();
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    pixels.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
    // Copied row by row, because QImage pads its lines to four bytes: 5 pixels take 15 bytes in a
    // line of 16, and PDF expects the rows without a gap.
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
    const QByteArray size =
        "/Width " + QByteArray::number(rgb.width()) + " /Height " + QByteArray::number(rgb.height());
    QByteArray mask;
    if (alpha) {
        // ARGB32 is not premultiplied, so these levels belong with the plain colours written for
        // the image. They become a grey image of their own, named as its soft mask.
        const QImage a = image.convertToFormat(QImage::Format_ARGB32);
        QByteArray levels;
        levels.reserve(qsizetype(a.width()) * a.height());
        for (int y = 0; y < a.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                levels += char(qAlpha(line[x]));
        }
        const int n = m_file.reserve();
        m_file.stream(n, "/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceGray /BitsPerComponent 8",
                      levels);
        mask = " /SMask " + QByteArray::number(n) + " 0 R";
    }
    const int n = m_file.reserve();
    m_file.stream(n, "/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceRGB /BitsPerComponent 8" + mask,
                  pixels);
    // Numbered by the images before it, so the names are unique in the resources that all pages
    // share.
    const QByteArray name = "Im" + QByteArray::number(m_images.size() + 1);
    m_images << '/' + name + ' ' + QByteArray::number(n) + " 0 R";
    m_imageNames.insert(key, name);
    return name;
}

// Writes the colour only when it differs from the one in force. This holds only while m_fill
// matches the page's real state, so whatever changes that state must do it within q and Q or keep
// the field in step.
void PdfDocumentWriter::setFill(const QColor &c)
{
    if (c != m_fill) {
        pdfColor(m_page, c, "rg");
        m_fill = c;
    }
}

void PdfDocumentWriter::setStroke(const QColor &c, double width)
{
    if (c != m_stroke) {
        pdfColor(m_page, c, "RG");
        m_stroke = c;
    }
    // The width is compared on its own, so a new colour alone does not repeat it.
    if (width != m_lineWidth) {
        pdfNum(m_page, width);
        m_page += "w\n";
        m_lineWidth = width;
    }
}

void PdfDocumentWriter::frame(const PlacedMemo &memo)
{
    if (!(memo.frame() & FrameAll))
        return;
    setStroke(memo.frameColor(), memo.frameWidth());
    const QRectF &r = memo.rect;
    // Each edge is stroked by itself; the projecting ends that page() sets (2 J) reach half a line
    // width further and fill the corners.
    const auto line = [this](QPointF a, QPointF b) {
        pdfNum(m_page, a.x());
        pdfNum(m_page, a.y());
        m_page += "m ";
        pdfNum(m_page, b.x());
        pdfNum(m_page, b.y());
        m_page += "l S\n";
    };
    if (memo.frame() & FrameLeft)
        line(r.topLeft(), r.bottomLeft());
    if (memo.frame() & FrameTop)
        line(r.topLeft(), r.topRight());
    if (memo.frame() & FrameRight)
        line(r.topRight(), r.bottomRight());
    if (memo.frame() & FrameBottom)
        line(r.bottomLeft(), r.bottomRight());
}

// A text of one line that surely fits its box's width (the rule of the painter code's texts drawn
// without a clip; a line higher than that rule allows is clipped at the box), in one text
// operator; false, with nothing written, for any other.
bool PdfDocumentWriter::fastText(const PlacedMemo &memo)
{
    // What is refused here or further down is drawn by renderMemo through the painter instead.
    if (memo.kind() != ObjectKind::Text || memo.rotation() != 0 || memo.text.isEmpty() || memo.font().underline
        || memo.font().color.alpha() != 255 || (memo.fill().isValid() && memo.fill().alpha() != 255)
        || (memo.frame() && memo.frameColor().alpha() != 255) || memo.text.back() == u' ')
        return false;
    // Only U+0020 to U+036F pass. Line breaks, tabs, surrogates and the scripts from Greek on are
    // left to Qt's layout.
    for (const QChar c : memo.text)
        if (c.unicode() < 0x20 || c.unicode() >= 0x370)
            return false;
    PdfFace &face = m_faces.of(memo.font().family, memo.font().bold, memo.font().italic);
    if (!face.usable())
        return false;
    // Points to report units: a size of 12 is an em of 16.
    const double em = memo.font().size * 96.0 / 72.0;
    GlyphRun run;
    if (!glyphs(face, memo.text, em, run))
        return false;
    const double width = run.laidOut;
    const double ascent = face.ascent(em);
    const double height = ascent + face.descent(em);
    const QRectF &r = memo.rect;
    const QRectF inner = r.adjusted(kTextInset, 0, -kTextInset, 0);
    if ((memo.clipped() || memo.wordWrap()) && width * 1.05 + height / 4 > inner.width())
        return false;
    // A line that surely fits its width but not its height is one line too: cut at the box, as the
    // painter code clips it.
    const bool clip = memo.clipped() && height * 1.5 > r.height();
    // The page is written to from here on. Returning false below this point would make page() draw
    // the memo a second time.
    if (memo.fill().isValid()) {
        setFill(memo.fill());
        for (const double v : {r.left(), r.top(), r.width(), r.height()})
            pdfNum(m_page, v);
        m_page += "re f\n";
    }
    const Qt::Alignment a = memo.alignment();
    const double x = (a & Qt::AlignRight) ? inner.right() - width
        : (a & Qt::AlignHCenter)          ? inner.left() + (inner.width() - width) / 2
                                          : inner.left();
    const double top = (a & Qt::AlignBottom) ? r.bottom() - height
        : (a & Qt::AlignVCenter)             ? r.top() + (r.height() - height) / 2
                                             : r.top();
    // The clip's graphics state ends with the text: what it set is forgotten there.
    const struct
    {
        QColor fill, stroke;
        double lineWidth;
        QByteArray font;
        double fontSize;
    } kept{m_fill, m_stroke, m_lineWidth, m_font, m_fontSize};
    if (clip) {
        m_page += "q ";
        for (const double v : {r.left(), r.top(), r.width(), r.height()})
            pdfNum(m_page, v);
        m_page += "re W n\n";
    }
    setFill(memo.font().color);
    m_page += "BT ";
    const int part = run.codes.front().part;
    // The font is set again only when the object or the size differs from what the last text left.
    if (face.name(part) != m_font || em != m_fontSize) {
        m_page += '/' + face.name(part) + ' ';
        pdfNum(m_page, em);
        m_page += "Tf ";
        m_fontSize = em;
    }
    if (face.syntheticBold()) {
        setStroke(memo.font().color, em * kBoldStroke);
        m_page += "2 Tr ";
    }
    m_page += "1 0 ";
    pdfNum(m_page, face.syntheticItalic() ? kSlant : 0);
    m_page += "-1 ";
    pdfNum(m_page, x);
    // The text's origin is its baseline, which lies the ascent below the line's top.
    pdfNum(m_page, top + ascent);
    m_page += "Tm ";
    // pdfRun may end on another font object than it started with, so its answer, not `part`, is
    // what is remembered.
    m_font = face.name(pdfRun(m_page, face, run, em, 0, part));
    // The rendering mode outlives ET, so the next text would be stroked too if it were not set
    // back.
    m_page += face.syntheticBold() ? "0 Tr ET\n" : "ET\n";
    if (clip) {
        m_page += "Q\n";
        // "Q" brings back the state from before the clip, and the fields must follow it. They were
        // kept after the background was filled, so its colour is among them.
        m_fill = kept.fill;
        m_stroke = kept.stroke;
        m_lineWidth = kept.lineWidth;
        m_font = kept.font;
        m_fontSize = kept.fontSize;
    }
    // Drawn after the clip has ended, so the half of the line outside the box is not cut off.
    frame(memo);
    return true;
}

void PdfDocumentWriter::page(int sheet)
{
    const QSizeF points = m_report.pageLayout(sheet).fullRect(QPageLayout::Point).size();
    m_page.clear();
    // These are the values a PDF page starts with: black, a width of 1 and no font. A first text
    // in black therefore writes no colour.
    m_fill = Qt::black;
    m_stroke = Qt::black;
    m_lineWidth = 1;
    m_font.clear();
    m_fontSize = 0;
    // Report units, y down; Qt's default pen ends and joins.
    m_page += "0.75 0 0 -0.75 0 ";
    // Maps a unit to 72 / 96 = 0.75 points and puts y = 0 at the top edge: on a page 842 points
    // high, y = 100 lands at 842 - 75 = 767.
    pdfNum(m_page, points.height());
    m_page += "cm 2 J 2 j\n";
    // Declared before the painter, so it is destroyed after it; a painter must not outlive its
    // device.
    PdfPageDevice device(m_engine, points);
    QPainter painter;
    for (const PlacedMemo &memo : m_report.sheets.at(sheet).memos) {
        if (fastText(memo))
            continue;
        // The painter starts with the first memo that needs it and stays active for the rest. Fast
        // texts may come between its drawings, since the engine wraps each of those in q and Q and
        // leaves the page's state alone.
        if (!painter.isActive() && !painter.begin(&device)) {
            fail();
            return;
        }
        renderMemo(painter, memo, kDeviceScale);
    }
    if (painter.isActive())
        painter.end();
}

bool PdfDocumentWriter::write(const QString &path, const QString &title)
{
    // These four are numbered first, as each page names its parent and the resources long before
    // they are written.
    const int catalog = m_file.reserve(), pages = m_file.reserve(), resources = m_file.reserve(),
              info = m_file.reserve();
    QByteArray kids;
    for (int sheet = 0; sheet < m_report.pageCount() && !m_failed; ++sheet) {
        page(sheet);
        // Numbered after page(), which may itself have numbered and written images.
        const int content = m_file.reserve(), pageObject = m_file.reserve();
        m_file.stream(content, QByteArray(), m_page);
        const QSizeF points = m_report.pageLayout(sheet).fullRect(QPageLayout::Point).size();
        QByteArray box;
        pdfNum(box, points.width());
        pdfNum(box, points.height());
        m_file.object(pageObject,
                      "<< /Type /Page /Parent " + QByteArray::number(pages) + " 0 R /MediaBox [0 0 " + box.trimmed()
                          + "] /Resources " + QByteArray::number(resources) + " 0 R /Contents "
                          + QByteArray::number(content) + " 0 R >>");
        kids += QByteArray::number(pageObject) + " 0 R ";
    }
    // Returns before the file is opened, so whatever is at `path` stays as it was.
    if (m_failed || m_report.pageCount() == 0)
        return false;
    // Only now are all glyphs of all pages known, and the subsets, widths and ToUnicode maps are
    // made from them.
    QByteArray fonts;
    for (const PdfFace *face : m_faces.all())
        fonts += face->write([this] { return m_file.reserve(); },
                             [this](int number, const QByteArray &body) { m_file.object(number, body); },
                             [this](int number, const QByteArray &dictionary, const QByteArray &data) {
                                 m_file.stream(number, dictionary, data);
                             });
    m_file.object(resources,
                  "<< /ProcSet [/PDF /Text /ImageC] /Font << " + fonts + ">> /XObject << " + m_images.join(' ')
                      + " >> >>");
    m_file.object(pages,
                  "<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count " + QByteArray::number(m_report.pageCount())
                      + " >>");
    m_file.object(catalog, "<< /Type /Catalog /Pages " + QByteArray::number(pages) + " 0 R >>");
    // The time is in UTC, which the closing Z states.
    QByteArray about = "<< /Creator " + pdfTextString(QStringLiteral("Tarvo")) + " /Producer "
        + pdfTextString(QStringLiteral("Tarvo")) + " /CreationDate (D:"
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
    if (!title.isEmpty())
        about += " /Title " + pdfTextString(title);
    m_file.object(info, about + " >>");
    // The whole document is put together in memory and written in one go.
    const QByteArray bytes = m_file.finish(catalog, info);
    QFile file(path);
    // Opening empties a file already there. A short write or a failed flush counts as failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

}   // namespace

// A new writer for each call, as it cannot be used twice. False means no pages, a face or painter
// that could not be used, or a file that could not be written.
bool writeReportPdf(const PreparedReport &report, const QString &path, const QString &title)
{
    return PdfDocumentWriter(report).write(path, title);
}

}   // namespace vyn::report::detail
