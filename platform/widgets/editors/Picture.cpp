// SPDX-License-Identifier: GPL-3.0-or-later
#include "Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRect>

namespace vyn::widgets {

QImage decodePicture(const QByteArray &bytes, const QByteArray &format)
{
    // No bytes give a null image, which paintPicture skips, so the cell stays blank instead of
    // showing the placeholder.
    if (bytes.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    QImage image = reader.read();
    return image.isNull() ? placeholderPicture() : image;
}

const QImage &placeholderPicture()
{
    // Drawn on the first call and kept, so the returned reference stays valid for later callers.
    static const QImage picture = [] {
        QImage p(64, 64, QImage::Format_ARGB32_Premultiplied);
        p.fill(QColor(0xee, 0xee, 0xee));
        QPainter painter(&p);
        painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 2));
        // The 2 pixel pen straddles the outline, so the 61 x 61 rect at (1, 1) keeps the frame
        // inside the 64 x 64 image.
        painter.drawRect(p.rect().adjusted(1, 1, -2, -2));
        painter.drawLine(8, 8, 55, 55);
        painter.drawLine(55, 8, 8, 55);
        return p;
    }();
    return picture;
}

void paintPicture(QPainter *painter, const QRect &rect, const QImage &image, bool stretch)
{
    if (image.isNull() || rect.isEmpty())
        return;
    QSize size = image.size();
    // In a 50 x 50 rect a 200 x 100 picture becomes 50 x 25; a 16 x 16 one grows only with
    // stretch.
    if (stretch || size.width() > rect.width() || size.height() > rect.height())
        size.scale(rect.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(rect.center());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, image);
    painter->restore();
}

}   // namespace vyn::widgets
