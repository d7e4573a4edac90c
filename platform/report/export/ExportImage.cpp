// SPDX-License-Identifier: GPL-3.0-or-later
// Page images (BMP, JPEG through Qt; GIF through the small encoder below).
#include "ExportWriters.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

#include <unordered_map>

namespace vyn::report::detail {

namespace {

// LZW codes packed little-endian into 255-byte sub-blocks.
class GifCodeWriter
{
public:
    explicit GifCodeWriter(QByteArray &out) : m_out(out) {}

    // Codes are 3 to 12 bits wide here, and fewer than 8 bits stay pending between calls, so at
    // most 19 of the 32 bits are in use. With 5 bits pending, a 9-bit code makes 14: one byte goes
    // out and 6 bits wait for the next code.
    void write(int code, int size)
    {
        m_bits |= quint32(code) << m_count;
        m_count += size;
        while (m_count >= 8) {
            byte(char(m_bits & 0xff));
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    // Pads the last partial byte with zero bits, writes the block still being filled, then appends
    // the zero length that ends the sub-block chain. It has to follow the last write().
    void finish()
    {
        if (m_count > 0)
            byte(char(m_bits & 0xff));
        m_bits = 0;
        m_count = 0;
        flush();
        m_out.append('\0');
    }

private:
    void byte(char b)
    {
        m_block.append(b);
        if (m_block.size() == 255)
            flush();
    }
    // The length goes in one byte, hence the cut at 255. An empty block must not be written,
    // because a zero length would end the image data early.
    void flush()
    {
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }

    QByteArray &m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_count = 0;
};

void appendWord(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

}   // namespace

// A null image gives no colours and no rows: the result is then a header of size 0 x 0 with just
// the clear and end codes.
QByteArray gifBytes(const QImage &source)
{
    // Qt finds an exact palette for up to 256 colours and dithers to a fixed one otherwise.
    const QImage image = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QList<QRgb> colors = image.colorTable();
    // The table size is stored as a power of two, so 5 colours give 3 bits and a table of 8
    // entries, the unused ones filled with black.
    int bits = 1;
    while ((1 << bits) < colors.size())
        ++bits;
    // Sizes are 16-bit words in the file; pixels beyond 65535 in either direction are cut off.
    const int width = std::min(image.width(), 0xffff);
    const int height = std::min(image.height(), 0xffff);

    QByteArray out("GIF89a");
    appendWord(out, width);
    appendWord(out, height);
    out.append(char(0x80 | 0x70 | (bits - 1)));   // global table, 8-bit colour resolution
    out.append('\0');                             // background
    out.append('\0');                             // aspect
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb rgb = i < colors.size() ? colors.at(i) : 0;
        out.append(char(qRed(rgb)));
        out.append(char(qGreen(rgb)));
        out.append(char(qBlue(rgb)));
    }
    out.append(',');
    appendWord(out, 0);
    appendWord(out, 0);
    appendWord(out, width);
    appendWord(out, height);
    out.append('\0');

    // GIF does not allow a code size below 2, so a two-colour image has a 1-bit table but 2-bit
    // pixel codes: clear is 4, end is 5 and the first code is 3 bits wide.
    const int minimum = std::max(2, bits);
    out.append(char(minimum));
    const int clear = 1 << minimum;
    const int end = clear + 1;
    int size = minimum + 1;
    int last = end;   // the highest code assigned
    std::unordered_map<quint32, int> codes;
    codes.reserve(4096);
    GifCodeWriter writer(out);
    writer.write(clear, size);
    int current = -1;
    for (int y = 0; y < height; ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const int pixel = line[x];
            if (current < 0) {
                current = pixel;
                continue;
            }
            // The string matched so far (a code up to 4095) and the next pixel (8 bits) fit in 20
            // bits without overlapping, so each pair has its own key.
            const quint32 key = (quint32(current) << 8) | quint32(pixel);
            const auto found = codes.find(key);
            if (found != codes.end()) {
                current = found->second;
                continue;
            }
            writer.write(current, size);
            // The width grows as soon as the assigned code no longer fits: with 3-bit codes,
            // assigning 8 makes the next code 4 bits wide.
            codes.emplace(key, ++last);
            if (last >= (1 << size))
                ++size;
            // Codes may not exceed 12 bits. The clear code still goes out at the old width; only
            // then do the table and width start again, as they do in the decoder.
            if (last == 4095) {
                writer.write(clear, size);
                codes.clear();
                size = minimum + 1;
                last = end;
            }
            current = pixel;
        }
    }
    // The last matched string is still unwritten here. If `last` is 7 at 3 bits, 8 reaches 1 << 3
    // and the end code must be written in 4 bits.
    if (current >= 0) {
        writer.write(current, size);
        // Reading it, the decoder adds the entry after `last` and may widen its codes.
        if (last > end && last + 1 >= (1 << size) && size < 12)
            ++size;
    }
    writer.write(end, size);
    writer.finish();
    out.append(';');
    return out;
}

namespace {

class ImageExporter : public ReportExporter
{
public:
    explicit ImageExporter(int code) : m_code(code) {}

    int code() const override { return m_code; }
    QString title() const override { return QStringLiteral("Eksport do obrazu %1").arg(format()); }
    QString fileFilter() const override { return QStringLiteral("Obraz %1 (*.%2)").arg(format(), extension()); }
    QString extension() const override
    {
        // Any code other than JPEG and GIF falls back to BMP, here as in format() and
        // writeFiles(); the three have to agree.
        switch (m_code) {
        case ExportJpeg: return QStringLiteral("jpg");
        case ExportGif: return QStringLiteral("gif");
        default: return QStringLiteral("bmp");
        }
    }
    QList<ExportOption> options() override
    {
        // The options point into m_options, so the list must not be used after the exporter is
        // gone.
        QList<ExportOption> list{{QStringLiteral("Rozdzielczość (dpi):"), &m_options.dpi, 24, 600}};
        if (m_code == ExportJpeg)
            list << ExportOption{QStringLiteral("Jakość JPEG:"), &m_options.quality, 1, 100};
        return list;
    }

    QStringList targets(const PreparedReport &report, const QString &path) const override
    {
        const QString single = ReportExporter::targets(report, path).first();
        // One page keeps the chosen name. With three pages "raport.gif" becomes "raport_1.gif" to
        // "raport_3.gif", in page order, which writeFiles() relies on when it pairs pages with
        // staged files.
        if (report.pageCount() <= 1)
            return {single};
        const QFileInfo info(single);
        const QString base = info.path() + u'/' + info.completeBaseName() + u'_';
        QStringList files;
        for (int page = 1; page <= report.pageCount(); ++page)
            files << base + QString::number(page) + u'.' + info.suffix();
        return files;
    }

protected:
    bool writeFiles(const PreparedReport &report, const QStringList &staged, const QStringList & /*targets*/,
                    QString &error) override
    {
        if (report.pageCount() == 0) {
            error = QStringLiteral("raport nie ma stron");
            return false;
        }
        for (int page = 0; page < report.pageCount() && page < staged.size(); ++page) {
            const QImage image = report.image(page, m_options.dpi);
            QByteArray bytes;
            if (m_code == ExportGif)
                bytes = gifBytes(image);
            else {
                // The image is encoded into memory first, so an encoding error is reported before
                // this page's file is written.
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                QImageWriter writer(&buffer, m_code == ExportJpeg ? "JPEG" : "BMP");
                writer.setQuality(m_options.quality);
                if (!writer.write(image)) {
                    error = writer.errorString();
                    return false;
                }
            }
            if (!writeBytes(staged.at(page), bytes, error))
                return false;
        }
        return true;
    }

private:
    QString format() const
    {
        return m_code == ExportJpeg ? QStringLiteral("JPEG")
            : m_code == ExportGif   ? QStringLiteral("GIF")
                                    : QStringLiteral("BMP");
    }

    const int m_code;
    ImageOptions m_options;
};

}   // namespace

std::unique_ptr<ReportExporter> makeImageExporter(int code)
{
    return std::make_unique<ImageExporter>(code);
}

}   // namespace vyn::report::detail
