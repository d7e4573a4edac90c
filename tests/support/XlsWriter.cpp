// SPDX-License-Identifier: GPL-3.0-or-later
#include "XlsWriter.h"

#include <cstring>

#include <QFile>
#include <QHash>
#include <QtEndian>

namespace {

// These three values are markers in the compound file's sector table: an unused sector, the last
// sector of a chain and a sector holding the table itself. Any other entry is the number of the
// chain's next sector.
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr int kSector = 512;
constexpr int kRecordLimit = 8224;   // the largest body of a BIFF8 record

// Grows a byte buffer in little-endian order whatever the host's, because each wider write is
// split into narrower ones, low half first: u16(0x0600) appends 00 06.
class Bytes
{
public:
    void u8(quint8 v) { m_data.append(char(v)); }
    void u16(quint16 v)
    {
        u8(quint8(v));
        u8(quint8(v >> 8));
    }
    void u32(quint32 v)
    {
        u16(quint16(v));
        u16(quint16(v >> 16));
    }
    void f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(quint32(bits));
        u32(quint32(bits >> 32));
    }
    void utf16(const QString &text)
    {
        for (const QChar c : text)
            u16(c.unicode());
    }
    // Prefixes the body with its type and a 16-bit length, four bytes in all. The caller keeps the
    // body within kRecordLimit; nothing is split here.
    void record(quint16 type, const Bytes &body)
    {
        u16(type);
        u16(quint16(body.size()));
        m_data.append(body.m_data);
    }
    // Overwrites four bytes already written, so `at` + 4 must not pass the end of the buffer.
    void patch32(int at, quint32 v) { qToLittleEndian(v, m_data.data() + at); }
    int size() const { return int(m_data.size()); }
    const QByteArray &data() const { return m_data; }
    void pad(int multiple)
    {
        while (m_data.size() % multiple)
            u8(0);
    }

private:
    QByteArray m_data;
};

Bytes bof(quint16 kind)
{
    Bytes b;
    b.u16(0x0600);
    b.u16(kind);
    b.u16(0x0DBB);
    b.u16(0x07CC);
    b.u32(0);
    b.u32(0x06);
    return b;
}

// Lays out the workbook globals first, then one substream per sheet. The globals must name each
// sheet's offset before it is known, so those fields are written as zero and patched once the
// sheet's turn comes.
QByteArray workbookStream(const QList<XlsSheet> &sheets)
{
    QStringList strings;
    QHash<QString, quint32> index;   // a text's place in the shared string table
    for (const XlsSheet &sheet : sheets)
        for (const QVariantList &row : sheet.rows)
            for (const QVariant &cell : row)
                if (cell.typeId() == QMetaType::QString && !index.contains(cell.toString())) {
                    // The index is taken before the append, so it equals the text's position:
                    // cells "a", "b", "a" give 0, 1 and 0 again.
                    index.insert(cell.toString(), quint32(strings.size()));
                    strings << cell.toString();
                }

    Bytes s;
    s.record(0x0809, bof(0x0005));
    Bytes codepage;
    codepage.u16(1200);
    s.record(0x0042, codepage);
    Bytes xf;   // one cell format: General
    for (int i = 0; i < 10; ++i)
        xf.u16(0);
    // Cells refer to format 15, so sixteen formats have to exist.
    for (int i = 0; i < 16; ++i)
        s.record(0x00E0, xf);
    QList<int> positions;
    for (const XlsSheet &sheet : sheets) {
        Bytes b;
        // The body starts after the record's four header bytes, and the offset field is its first.
        positions << s.size() + 4;
        b.u32(0);   // patched below
        b.u8(0);
        b.u8(0);
        // The length takes one byte and counts UTF-16 units; the 1 after it marks the characters
        // as two bytes wide.
        b.u8(quint8(sheet.name.size()));
        b.u8(1);
        b.utf16(sheet.name);
        s.record(0x0085, b);
    }
    // The shared string table, continued in CONTINUE records past a record's 8224 bytes; a text
    // is never cut, so each continuation starts with a text's own header.
    Bytes sst;
    sst.u32(quint32(strings.size()));
    sst.u32(quint32(strings.size()));
    quint16 type = 0x00FC;
    for (const QString &text : strings) {
        // Three bytes are the text's length and width flag. After the 8 bytes of counts, a text of
        // 4106 characters makes 8223 and still fits, while 4107 makes 8225 and opens a new record.
        if (sst.size() + 3 + 2 * text.size() > kRecordLimit) {
            s.record(type, sst);
            sst = Bytes();
            type = 0x003C;
        }
        sst.u16(quint16(text.size()));
        sst.u8(1);
        sst.utf16(text);
    }
    s.record(type, sst);
    s.record(0x000A, Bytes());

    for (int i = 0; i < sheets.size(); ++i) {
        // The offset counts from the start of the stream to this sheet's opening record, so it
        // must be taken before that record is added.
        s.patch32(positions.at(i), quint32(s.size()));
        const XlsSheet &sheet = sheets.at(i);
        s.record(0x0809, bof(0x0010));
        int columns = 0;
        for (const QVariantList &row : sheet.rows)
            columns = std::max(columns, int(row.size()));
        Bytes dims;
        dims.u32(0);
        // Row and column ends are exclusive: ten rows are given as 0 and 10. Rows may differ in
        // length, so the widest sets the column end.
        dims.u32(quint32(sheet.rows.size()));
        dims.u16(0);
        dims.u16(quint16(columns));
        dims.u16(0);
        s.record(0x0200, dims);
        for (int r = 0; r < sheet.rows.size(); ++r)
            for (int c = 0; c < sheet.rows.at(r).size(); ++c) {
                const QVariant &cell = sheet.rows.at(r).at(c);
                Bytes b;
                b.u16(quint16(r));
                b.u16(quint16(c));
                b.u16(15);
                if (cell.typeId() == QMetaType::QString) {
                    b.u32(index.value(cell.toString()));
                    s.record(0x00FD, b);
                } else if (cell.isValid()) {
                    b.f64(cell.toDouble());
                    s.record(0x0203, b);
                }
            }
        s.record(0x000A, Bytes());
    }
    QByteArray stream = s.data();
    // Past the mini-stream cutoff, so the stream lives in ordinary sectors.
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    return stream;
}

}   // namespace

// Wraps the workbook stream in a compound file. Returns false when the stream needs too many FAT
// sectors, before the file is touched, or when opening or writing fails.
bool writeXls(const QString &path, const QList<XlsSheet> &sheets)
{
    QByteArray stream = workbookStream(sheets);
    const int streamSize = int(stream.size());
    // The outer remainder keeps a stream that already fills its sectors from gaining an empty one:
    // 4096 bytes add 0, 4100 add 508.
    stream.append(QByteArray((kSector - stream.size() % kSector) % kSector, '\0'));
    const quint32 streamSectors = quint32(stream.size() / kSector);
    // The FAT sectors first (as many as the file's sectors need), then the stream, then the directory.
    constexpr quint32 perFatSector = kSector / 4;
    quint32 fatSectors = 1;
    // The table also has to cover its own sectors and the directory's one. With 126 stream sectors
    // one FAT sector is enough (128 entries for 128 sectors); with 127 there are 129 to cover, so
    // a second is added.
    while (fatSectors * perFatSector < fatSectors + streamSectors + 1)
        ++fatSectors;
    if (fatSectors > 109)
        return false;   // past what the header's own FAT list holds
    const quint32 directorySector = fatSectors + streamSectors;

    // The fields add up to exactly 512 bytes, and sector 0 begins right after them.
    Bytes header;
    header.u32(0xE011CFD0);
    header.u32(0xE11AB1A1);
    for (int i = 0; i < 4; ++i)
        header.u32(0);
    header.u16(0x003E);
    header.u16(0x0003);
    header.u16(0xFFFE);
    header.u16(9);
    header.u16(6);
    for (int i = 0; i < 3; ++i)
        header.u16(0);
    header.u32(0);            // directory sectors (version 3: 0)
    header.u32(fatSectors);   // FAT sectors
    header.u32(directorySector);
    header.u32(0);
    header.u32(4096);
    header.u32(kEndOfChain);   // no mini FAT
    header.u32(0);
    header.u32(kEndOfChain);   // no DIFAT sectors
    header.u32(0);
    for (quint32 i = 0; i < 109; ++i)   // DIFAT: the FAT sectors are the first ones
        header.u32(i < fatSectors ? i : kFree);

    Bytes fat;
    for (quint32 i = 0; i < fatSectors; ++i)
        fat.u32(kFatSector);
    // Each entry points to the following sector. With one FAT sector and eight of stream, sectors
    // 1 to 7 hold 2 to 8 and sector 8 ends the chain.
    for (quint32 i = 1; i <= streamSectors; ++i)
        fat.u32(i == streamSectors ? kEndOfChain : fatSectors + i);
    fat.u32(kEndOfChain);   // the directory
    while (fat.size() < int(fatSectors * kSector))
        fat.u32(kFree);

    Bytes directory;
    // Appends one 128-byte entry. The name field is fixed at 64 bytes and its length is in bytes
    // with the terminating zero, so "Workbook" gives 18.
    const auto entry = [&](const QString &name, quint8 type, quint32 child, quint32 start, quint32 size) {
        const int at = directory.size();
        directory.utf16(name);
        while (directory.size() < at + 64)
            directory.u8(0);
        directory.u16(name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
        directory.u8(type);
        directory.u8(1);
        directory.u32(kFree);
        directory.u32(kFree);
        directory.u32(child);
        for (int i = 0; i < 4 + 1 + 4; ++i)
            directory.u32(0);
        directory.u32(start);
        directory.u32(size);
        directory.u32(0);
    };
    entry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    // The size is the one taken before padding to whole sectors. The root's child number 1 is this
    // entry, so the order of these calls matters.
    entry(QStringLiteral("Workbook"), 2, kFree, fatSectors, quint32(streamSize));
    // Two blank entries bring the directory to four, which fill its single sector.
    entry(QString(), 0, kFree, 0, 0);
    entry(QString(), 0, kFree, 0, 0);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // This order must match the sector numbers computed above, as they are positions in the file.
    file.write(header.data());
    file.write(fat.data());
    file.write(stream);
    file.write(directory.data());
    return file.error() == QFile::NoError;
}
