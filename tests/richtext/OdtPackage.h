// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OpenDocument text letters made for the tests and benchmarks of the readers: a package of
// content.xml (with a picture entry when given), a small PNG, a paragraph of picture frames.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <zip.h>

namespace richtext_test {

// An OpenDocument text package holding content.xml with the body, and the picture "P/a.png" when given.
inline bool writeOdt(const QString &path, const QByteArray &body, const QByteArray &picture = {})
{
    const QByteArray content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\"><office:body><office:text>"
        + body + "</office:text></office:body></office:document-content>";
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    const auto add = [zip](const char *name, const QByteArray &data) {
        zip_source_t *source = zip_source_buffer(zip, data.constData(), zip_uint64_t(data.size()), 0);
        if (source && zip_file_add(zip, name, source, ZIP_FL_OVERWRITE) >= 0)
            return true;
        zip_source_free(source);
        return false;
    };
    if (!add("content.xml", content) || (!picture.isEmpty() && !add("P/a.png", picture))) {
        zip_discard(zip);
        return false;
    }
    return zip_close(zip) == 0;   // reads the buffers before it returns
}

// A 64 x 64 picture as PNG.
inline QByteArray smallPng()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A paragraph of n frames of that picture.
inline QByteArray frames(int n)
{
    return "<text:p>"
        + QByteArray("<draw:frame svg:width=\"1cm\" svg:height=\"1cm\"><draw:image xlink:href=\"P/a.png\"/>"
                     "</draw:frame>")
              .repeated(n)
        + "</text:p>";
}

}   // namespace richtext_test
