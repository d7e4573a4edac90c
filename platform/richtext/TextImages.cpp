// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextImages.h"

#include <QBuffer>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QUrl>
#include <atomic>
#include <memory>
#include <vector>

namespace vyn::richtext {

// Pictures sit in a QTextDocument as named image resources, while the text holds only an image
// format with that name. Inserting makes a new name, registers the pixels and then places the
// format. Copying between documents and writing HTML go through the text for such names and
// resolve them with documentImage. The name counter is the one state kept between calls, and it is
// atomic so that threads cannot draw the same number.
QString newImageName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("vynimg-%1").arg(++counter);
}

void insertImage(QTextCursor &cursor, const QImage &image, double width, double height)
{
    const QString name = newImageName();
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    // Each side falls back alone, and a negative size counts as 0: a 200 x 100 image inserted with
    // width 50 and no height is shown at 50 x 100, not in proportion.
    format.setWidth(width > 0 ? width : image.width());
    format.setHeight(height > 0 ? height : image.height());
    cursor.insertImage(format);
}

QImage documentImage(const QTextDocument *document, const QString &name)
{
    const QVariant value = document->resource(QTextDocument::ImageResource, QUrl(name));
    // Encoded bytes are kept out of this branch so that they reach QImage::fromData below, which
    // finds out the picture format from the data.
    if (value.canConvert<QImage>() && value.typeId() != QMetaType::QByteArray)
        return value.value<QImage>();
    if (value.typeId() == QMetaType::QPixmap)
        return value.value<QPixmap>().toImage();
    if (value.typeId() == QMetaType::QByteArray)
        return QImage::fromData(value.toByteArray());
    return {};
}

namespace {

template <typename Visit>
void forEachImage(const QTextDocument *document, Visit visit)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                visit(format.toImageFormat().name());
        }
    }
}

}   // namespace

void copyImages(const QTextDocument *from, QTextDocument *to)
{
    forEachImage(to, [&](const QString &name) {
        // A name used by several fragments is copied once, as the next visit already finds it in
        // `to`. A name that `from` cannot resolve either is left unchanged.
        if (!documentImage(to, name).isNull())
            return;
        const QImage image = documentImage(from, name);
        if (!image.isNull())
            to->addResource(QTextDocument::ImageResource, QUrl(name), image);
    });
}

QString toHtmlWithImages(const QTextDocument *document)
{
    // The names are rewritten in a clone, so the caller's document keeps its own.
    std::unique_ptr<QTextDocument> copy(document->clone());
    struct Change
    {
        int position, length;
        QTextImageFormat format;
    };
    // Changes are gathered first and applied after the walk, because setting a format can split or
    // merge the fragments being iterated. The positions stay right, since a new format does not
    // move any text.
    std::vector<Change> changes;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!fragment.charFormat().isImageFormat() || format.name().startsWith(QLatin1String("data:")))
                continue;
            const QImage image = documentImage(document, format.name());
            // A picture that cannot be found keeps its plain name in the HTML.
            if (image.isNull())
                continue;
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            format.setName(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
            changes.push_back({fragment.position(), fragment.length(), format});
        }
    }
    for (const Change &change : changes) {
        QTextCursor cursor(copy.get());
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.format);
    }
    return copy->toHtml();
}

QImage placeholderImage(const QString &label, int width, int height)
{
    // The bounds give the painter a usable image for any input: 0 x 5000 becomes 8 x 2000.
    QImage image(qBound(8, width, 2000), qBound(8, height, 2000), QImage::Format_RGB32);
    image.fill(QColor(0xe0, 0xe0, 0xe0));
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // One pixel less each way, as a one-pixel outline reaches past the rectangle's width and
    // height and would lose its right and bottom edges.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.drawText(image.rect(), Qt::AlignCenter, label);
    return image;
}

}   // namespace vyn::richtext
