// SPDX-License-Identifier: GPL-3.0-or-later
#include "Barcode.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

#include <zint.h>

#include <algorithm>

namespace vyn::report {

namespace {

struct Symbology
{
    const char *name;
    int zint;
    int digitsWithoutCheck;   // EAN: the exact digit count without the check digit; 0 otherwise
    bool twoDimensional;
    bool wideNarrow = false;   // bars and spaces of two widths, whose ratio may be set
    bool gs1 = false;          // a run of digits after FNC1, in code set C
};

constexpr Symbology kSymbologies[] = {
    {"Code39", BARCODE_CODE39, 0, false, true},
    {"Code128", BARCODE_CODE128, 0, false},
    {"EAN128C", BARCODE_GS1_128, 0, false, false, true},
    {"EAN13", BARCODE_EANX, 12, false},
    {"EAN8", BARCODE_EANX, 7, false},
    {"Interleaved2of5", BARCODE_C25INTER, 0, false, true},
    {"QR", BARCODE_QRCODE, 0, true},
    {"DataMatrix", BARCODE_DATAMATRIX, 0, true},
};

const Symbology *symbology(const QString &type)
{
    for (const Symbology &s : kSymbologies)
        if (type.compare(QLatin1StringView(s.name), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

bool allDigits(const QString &text)
{
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return !text.isEmpty();
}

struct SymbolDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

// EAN lengths are checked here: zint would take a short number as another EAN variant.
int zintType(const Symbology &s, const QString &data, QString &error)
{
    if (s.gs1 && (!allDigits(data) || data.size() < 2)) {
        error = QStringLiteral("%1: potrzeba co najmniej 2 cyfr, jest „%2”").arg(QLatin1StringView(s.name), data);
        return 0;
    }
    if (s.digitsWithoutCheck == 0)
        return s.zint;
    if (!allDigits(data) || (data.size() != s.digitsWithoutCheck && data.size() != s.digitsWithoutCheck + 1)) {
        error = QStringLiteral("%1: potrzeba %2 lub %3 cyfr, jest „%4”")
                    .arg(QLatin1StringView(s.name))
                    .arg(s.digitsWithoutCheck)
                    .arg(s.digitsWithoutCheck + 1)
                    .arg(data);
        return 0;
    }
    return data.size() == s.digitsWithoutCheck ? BARCODE_EANX : BARCODE_EANX_CHK;
}

// Lays the bars out again with each wide bar and space ratio times the narrowest element. The
// elements follow one another left to right; the quiet zone after the last bar and the text keep
// their place relative to the new width.
void setWideRatio(BarcodeDrawing &drawing, double ratio)
{
    if (drawing.rects.isEmpty())
        return;
    std::sort(drawing.rects.begin(), drawing.rects.end(),
              [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    double narrow = drawing.rects.first().width();
    for (qsizetype i = 0; i < drawing.rects.size(); ++i) {
        narrow = std::min(narrow, drawing.rects[i].width());
        if (i > 0)
            narrow = std::min(narrow, drawing.rects[i].left() - drawing.rects[i - 1].right());
    }
    if (narrow <= 0)
        return;
    const auto scaled = [&](double width) { return width > 1.5 * narrow ? ratio * narrow : narrow; };
    QList<double> gaps;   // the space before each bar after the first, on the old layout
    for (qsizetype i = 1; i < drawing.rects.size(); ++i)
        gaps << drawing.rects[i].left() - drawing.rects[i - 1].right();
    const double trailing = drawing.size.width() - drawing.rects.last().right();
    double x = drawing.rects.first().left();
    for (qsizetype i = 0; i < drawing.rects.size(); ++i) {
        QRectF &bar = drawing.rects[i];
        if (i > 0)
            x += scaled(gaps[i - 1]);
        bar.moveLeft(x);
        bar.setWidth(scaled(bar.width()));
        x = bar.right();
    }
    const double oldWidth = drawing.size.width();
    drawing.size.setWidth(x + trailing);
    for (BarcodeDrawing::Text &t : drawing.texts)
        t.position.setX(t.position.x() * drawing.size.width() / oldWidth);
}

}   // namespace

QStringList barcodeTypes()
{
    QStringList result;
    for (const Symbology &s : kSymbologies)
        result << QLatin1StringView(s.name);
    return result;
}

std::shared_ptr<const BarcodeDrawing> makeBarcode(const QString &type, const QString &data, bool showText,
                                                  QString &error, double wideRatio)
{
    const Symbology *s = symbology(type);
    if (!s) {
        error = QStringLiteral("Nieznany rodzaj kodu kreskowego: %1").arg(type);
        return nullptr;
    }
    const int zintSymbology = zintType(*s, data, error);
    if (zintSymbology == 0)
        return nullptr;
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        error = QStringLiteral("Brak pamięci na kod kreskowy");
        return nullptr;
    }
    symbol->symbology = zintSymbology;
    symbol->show_hrt = showText ? 1 : 0;
    symbol->input_mode = UNICODE_MODE;
    QByteArray bytes = data.toUtf8();
    if (s->gs1) {
        // FNC1, then the digits: the encoder takes its first two as an application identifier it
        // does not check, and codes all of them in set C.
        symbol->input_mode = GS1_MODE | GS1NOCHECK_MODE;
        bytes = '[' + bytes.left(2) + ']' + bytes.mid(2);
    }
    const int code =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()));
    if (s->gs1 && code < ZINT_ERROR) {
        // The digits under the bars as given, without the identifier's parentheses.
        const QByteArray plain = data.toLatin1().left(int(sizeof(symbol->text)) - 1);
        std::copy_n(plain.constData(), plain.size() + 1, reinterpret_cast<char *>(symbol->text));
    }
    if (code >= ZINT_ERROR || ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector) {
        error = QStringLiteral("%1: %2").arg(QLatin1StringView(s->name), QString::fromUtf8(symbol->errtxt));
        return nullptr;
    }
    auto drawing = std::make_shared<BarcodeDrawing>();
    const zint_vector &v = *symbol->vector;
    drawing->size = QSizeF(v.width, v.height);
    drawing->twoDimensional = s->twoDimensional;
    for (const zint_vector_rect *r = v.rectangles; r; r = r->next)
        if (r->colour != 8)   // white rectangles are background
            drawing->rects << QRectF(r->x, r->y, r->width, r->height);
    for (const zint_vector_hexagon *h = v.hexagons; h; h = h->next) {
        QPolygonF hexagon;
        for (int i = 0; i < 6; ++i) {
            const double angle = qDegreesToRadians(60.0 * i + h->rotation + 30.0);
            hexagon << QPointF(h->x + h->diameter / 2 * std::cos(angle), h->y + h->diameter / 2 * std::sin(angle));
        }
        drawing->hexagons << hexagon;
    }
    for (const zint_vector_circle *c = v.circles; c; c = c->next)
        if (c->colour == 0)
            drawing->circles << QRectF(c->x - c->diameter / 2, c->y - c->diameter / 2, c->diameter, c->diameter);
    for (const zint_vector_string *t = v.strings; t; t = t->next)
        drawing->texts << BarcodeDrawing::Text{QPointF(t->x, t->y), t->fsize, t->width, t->halign,
                                               QString::fromUtf8(reinterpret_cast<const char *>(t->text), t->length)};
    if (s->wideNarrow && wideRatio > 0)
        setWideRatio(*drawing, std::clamp(wideRatio, 2.0, 3.0));
    return drawing;
}

void drawBarcode(QPainter &painter, const BarcodeDrawing &drawing, const QRectF &target)
{
    if (drawing.size.isEmpty() || target.isEmpty())
        return;
    double sx = target.width() / drawing.size.width();
    double sy = target.height() / drawing.size.height();
    QPointF origin = target.topLeft();
    if (drawing.twoDimensional) {
        sx = sy = std::min(sx, sy);
        origin += QPointF((target.width() - drawing.size.width() * sx) / 2,
                          (target.height() - drawing.size.height() * sy) / 2);
    }
    painter.save();
    painter.translate(origin);
    painter.scale(sx, sy);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QRectF &r : drawing.rects)
        painter.drawRect(r);
    for (const QPolygonF &h : drawing.hexagons)
        painter.drawPolygon(h);
    for (const QRectF &c : drawing.circles)
        painter.drawEllipse(c);
    painter.setPen(Qt::black);
    // The text keeps its proportions at the smaller of the two scales, so it stays inside the room the
    // symbol leaves for it under the bars however the target stretches the symbol.
    const double textScale = std::min(sx, sy);
    for (const BarcodeDrawing::Text &t : drawing.texts) {
        painter.save();
        painter.translate(t.position);
        painter.scale(textScale / sx, textScale / sy);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(std::max(1, qRound(t.size)));
        painter.setFont(font);
        const double width = QFontMetricsF(font).horizontalAdvance(t.text);
        const double x = t.halign == 1 ? 0 : t.halign == 2 ? -width : -width / 2;
        painter.drawText(QPointF(x, 0), t.text);
        painter.restore();
    }
    painter.restore();
}

}   // namespace vyn::report
