// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"
#include "ReportText.h"
#include "Figures.h"

#include "CrossTable.h"
#include "Convert.h"
#include "Expression.h"
#include "PdfWriter.h"
#include "Regional.h"
#include "TemplateXml.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

namespace vyn::report {

QStringList PreparedReport::texts(int sheet) const
{
    QStringList result;
    if (sheet >= 0 && sheet < sheets.size())
        for (const PlacedMemo &memo : sheets.at(sheet).memos)
            result << memo.text;
    return result;
}

QPageLayout PreparedReport::pageLayout() const
{
    return QPageLayout(pageSize, orientation, QMarginsF(0, 0, 0, 0));
}

QPageLayout PreparedReport::pageLayout(int sheet) const
{
    if (sheet < 0 || sheet >= sheets.size())
        return pageLayout();
    return QPageLayout(sheets.at(sheet).pageSize, sheets.at(sheet).orientation, QMarginsF(0, 0, 0, 0));
}

namespace {

void drawFrame(QPainter &painter, const QRectF &r, int frame)
{
    if (frame & FrameLeft)
        painter.drawLine(r.topLeft(), r.bottomLeft());
    if (frame & FrameTop)
        painter.drawLine(r.topLeft(), r.topRight());
    if (frame & FrameRight)
        painter.drawLine(r.topRight(), r.bottomRight());
    if (frame & FrameBottom)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
}

// The fonts of a sheet's texts, each with its metrics and the advances of the characters seen:
// most texts of a report share a few fonts.
class TextFonts
{
public:
    struct Entry
    {
        Font font;
        double dpi = 0;
        QFont qfont;
        QFontMetricsF metrics;
        QHash<char16_t, qreal> advances;

        // True when the text is surely drawn inside the box: one line of Latin letters whose
        // width, from its characters' advances with a twentieth more and a quarter of the line's
        // height for the overhang of the outer glyphs, and whose line, half as high again, fit.
        // Such a text needs no clip: the clip would cut nothing.
        bool fitsWithin(const QString &text, const QRectF &box, int flags)
        {
            if (metrics.height() * 1.5 > box.height())
                return false;
            qreal width = 0;
            for (const QChar c : text) {
                const char16_t u = c.unicode();
                if (u < 0x20 || u >= 0x370 || ((flags & Qt::TextShowMnemonic) && u == u'&'))
                    return false;
                auto it = advances.constFind(u);
                if (it == advances.cend())
                    it = advances.insert(u, metrics.horizontalAdvance(c));
                width += it.value();
            }
            return width * 1.05 + metrics.height() / 4 <= box.width();
        }
    };

    Entry &of(const Font &font, double dpi, QPaintDevice *device)
    {
        for (const auto &e : m_entries)
            if (e->dpi == dpi && e->font == font)
                return *e;
        const QFont f = qFont(font, dpi);
        m_entries.push_back(std::make_unique<Entry>(Entry{font, dpi, f, QFontMetricsF(f, device), {}}));
        return *m_entries.back();
    }

private:
    std::vector<std::unique_ptr<Entry>> m_entries;
};

void drawText(QPainter &painter, const PlacedMemo &memo, double deviceDpi, TextFonts &fonts, bool unclipped)
{
    if (memo.text.isEmpty())
        return;
    const int flags = int(memo.alignment()) | (memo.wordWrap() ? Qt::TextWordWrap : 0);
    const QRectF &r = memo.rect;
    if (memo.rotation() == 0 && unclipped) {
        // The common case without a state of its own: a clip only where the text may reach out.
        TextFonts::Entry &font = fonts.of(memo.font(), deviceDpi, painter.device());
        painter.setFont(font.qfont);
        painter.setPen(memo.font().color);
        const QRectF inner = r.adjusted(kGapX, 0, -kGapX, 0);
        if (!memo.clipped() || font.fitsWithin(memo.text, inner, flags)) {
            painter.drawText(inner, flags, memo.text);
            return;
        }
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
        painter.drawText(inner, flags, memo.text);
        painter.restore();
        return;
    }
    painter.save();
    painter.setFont(qFont(memo.font(), deviceDpi));
    painter.setPen(memo.font().color);
    QRectF box = r;
    if (memo.rotation() != 0) {
        painter.translate(r.center());
        painter.rotate(-memo.rotation());
        box = (memo.rotation() % 180 != 0) ? QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width())
                                           : QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    }
    if (memo.clipped())
        painter.setClipRect(box, Qt::IntersectClip);
    painter.drawText(box.adjusted(kGapX, 0, -kGapX, 0), flags, memo.text);
    painter.restore();
}

void drawPicture(QPainter &painter, const PlacedMemo &memo)
{
    if (memo.picture().isNull())
        return;
    QRectF target = memo.rect;
    if (memo.keepAspect()) {
        const QSizeF size = QSizeF(memo.picture().size()).scaled(memo.rect.size(), Qt::KeepAspectRatio);
        target = QRectF(memo.rect.center() - QPointF(size.width() / 2, size.height() / 2), size);
    }
    painter.drawImage(target, memo.picture());
}

}   // namespace

namespace {

// One object as render() draws it; true when its text's font is left set on the painter.
bool drawMemo(QPainter &painter, const PlacedMemo &memo, double dpi, TextFonts &fonts, bool unclipped)
{
    if (memo.fill().isValid() && memo.kind() != ObjectKind::Line)
        painter.fillRect(memo.rect, memo.fill());
    QPen pen(memo.frameColor());
    pen.setWidthF(memo.frameWidth());
    painter.setPen(pen);
    bool fontSet = false;
    switch (memo.kind()) {
    case ObjectKind::Text:
        drawText(painter, memo, dpi, fonts, unclipped);
        fontSet = unclipped && memo.rotation() == 0 && !memo.text.isEmpty();
        painter.setPen(pen);
        break;
    case ObjectKind::Picture: drawPicture(painter, memo); break;
    case ObjectKind::Line: painter.drawLine(memo.rect.topLeft(), memo.rect.bottomRight()); break;
    case ObjectKind::Rectangle: painter.drawRect(memo.rect); break;
    case ObjectKind::Barcode:
        if (memo.barcode())
            drawBarcode(painter, *memo.barcode(), memo.rect);
        else
            painter.drawRect(memo.rect);
        painter.setPen(pen);
        break;
    }
    drawFrame(painter, memo.rect, memo.frame());
    return fontSet;
}

}   // namespace

void PreparedReport::render(QPainter &painter, int sheet, double scale) const
{
    if (sheet < 0 || sheet >= sheets.size())
        return;
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    painter.save();
    painter.scale(scale, scale);
    // Texts set the painter's font without a state of their own when the painter has no clip;
    // the other objects draw with the font the painter came with.
    const bool unclipped = !painter.hasClipping();
    const QFont original = painter.font();
    TextFonts fonts;
    bool fontSet = false;
    for (const PlacedMemo &memo : sheets.at(sheet).memos) {
        if (fontSet && memo.kind() != ObjectKind::Text) {
            painter.setFont(original);
            fontSet = false;
        }
        fontSet = drawMemo(painter, memo, dpi, fonts, unclipped) || fontSet;
    }
    painter.restore();
}

namespace detail {

void renderMemo(QPainter &painter, const PlacedMemo &memo, double scale)
{
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    painter.save();
    painter.scale(scale, scale);
    TextFonts fonts;
    drawMemo(painter, memo, dpi, fonts, !painter.hasClipping());
    painter.restore();
}

}   // namespace detail

QImage PreparedReport::image(int sheet, double dpi) const
{
    // A sheet far larger than any paper is drawn at a lower resolution: a custom page of meters
    // would take gigabytes and a minute per image.
    const QSizeF inches = pageLayout(sheet).fullRect(QPageLayout::Inch).size();
    const double pixels = inches.width() * inches.height() * dpi * dpi;
    if (pixels > kMaxSheetImagePixels)
        dpi *= std::sqrt(kMaxSheetImagePixels / pixels);
    const QSizeF size = pageLayout(sheet).fullRectPixels(qRound(dpi)).size();
    QImage image(size.toSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    render(painter, sheet, dpi / 96.0);
    painter.end();
    return image;
}

bool PreparedReport::print(QPagedPaintDevice &device) const
{
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setFullPage(true);
    device.setPageLayout(pageLayout(0));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = device.logicalDpiX() / 96.0;
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0) {
            device.setPageLayout(pageLayout(i));
            device.newPage();
        }
        render(painter, i, scale);
    }
    return painter.end();
}

bool PreparedReport::exportPdf(const QString &path, const QString &title) const
{
    // The library's own writer; Qt's engine for what it cannot write (a face without TrueType
    // outlines, a character its face lacks).
    if (detail::writeReportPdf(*this, path, title))
        return true;
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setCreator(QStringLiteral("Tarvo"));
    if (!title.isEmpty())
        writer.setTitle(title);
    return print(writer);
}
}   // namespace vyn::report
