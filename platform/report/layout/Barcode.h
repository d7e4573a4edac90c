// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Barcodes encoded by zint and kept as vector shapes, so that they stay sharp at any scale
// (preview, images, PDF).

#include "vynreport_export.h"

#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;

namespace vyn::report {

struct BarcodeDrawing
{
    struct Text
    {
        QPointF position;   // baseline point, aligned by halign (0 centre, 1 left, 2 right)
        double size = 0;    // font pixel size in symbol units
        double width = 0;
        int halign = 0;
        QString text;
    };
    QSizeF size;   // symbol units
    bool twoDimensional = false;
    QList<QRectF> rects;
    QList<QPolygonF> hexagons;
    QList<QRectF> circles;   // filled discs
    QList<Text> texts;
};

// The type names a barcode object may carry: "Code39", "Code128", "EAN128C" (EAN-128 of a run of
// digits: FNC1, then code set C), "EAN13", "EAN8", "Interleaved2of5", "QR", "DataMatrix".
VYNREPORT_EXPORT QStringList barcodeTypes();

// Encodes data; null with a message when the type is unknown or the symbology refuses the data.
// wideRatio sets how many narrow elements a wide one spans in Code39 and Interleaved2of5 (held to
// 2..3); 0 keeps the encoder's own (2 for Code39, 3 for Interleaved2of5). Other types ignore it.
VYNREPORT_EXPORT std::shared_ptr<const BarcodeDrawing> makeBarcode(const QString &type, const QString &data,
                                                                   bool showText, QString &error, double wideRatio = 0);

// Draws the symbol into target (linear symbols fill it, 2D symbols keep their proportions).
VYNREPORT_EXPORT void drawBarcode(QPainter &painter, const BarcodeDrawing &drawing, const QRectF &target);

}   // namespace vyn::report
