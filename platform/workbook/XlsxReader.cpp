// SPDX-License-Identifier: GPL-3.0-or-later
// .xlsx (Office Open XML) through libzip and QXmlStreamReader.
#include "Readers.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>
#include <optional>

namespace vyn::workbook::detail {

namespace {

const QString kRelationshipsNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

struct ZipCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

struct EntryCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

std::optional<QByteArray> readEntry(zip_t *archive, const QString &name)
{
    const QByteArray entry = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, entry.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen(archive, entry.constData(), 0));
    if (!file)
        return std::nullopt;
    QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
    if (zip_fread(file.get(), data.data(), stat.size) != zip_int64_t(stat.size))
        return std::nullopt;
    return data;
}

// Number formats that show a date and / or a time.
struct DateKind
{
    bool date = false;
    bool time = false;
};

DateKind builtinKind(int id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        return {true, false};
    if ((id >= 18 && id <= 21) || id == 32 || id == 33 || (id >= 45 && id <= 47))
        return {false, true};
    if (id == 22)
        return {true, true};
    return {};
}

DateKind customKind(QString code)
{
    static const QRegularExpression quotedOrBracketed(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\."));
    code.remove(quotedOrBracketed);
    code = code.toLower();
    const bool date = code.contains(u'y') || code.contains(u'd');
    const bool time = code.contains(u'h') || code.contains(u's');
    // A lone "m" is a month with a date, minutes with a time.
    return {date || (code.contains(u'm') && !time), time};
}

struct Styles
{
    QList<DateKind> cellFormats;   // by the cell's style index
};

Styles readStyles(const QByteArray &xml)
{
    Styles styles;
    QHash<int, DateKind> custom;
    QXmlStreamReader reader(xml);
    bool inCellXfs = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == u"cellXfs")
            inCellXfs = false;
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == u"numFmt") {
            custom.insert(reader.attributes().value(QLatin1String("numFmtId")).toInt(),
                          customKind(reader.attributes().value(QLatin1String("formatCode")).toString()));
        } else if (name == u"cellXfs") {
            inCellXfs = true;
        } else if (name == u"xf" && inCellXfs) {
            const int id = reader.attributes().value(QLatin1String("numFmtId")).toInt();
            styles.cellFormats << (custom.contains(id) ? custom.value(id) : builtinKind(id));
        }
    }
    return styles;
}

QStringList readSharedStrings(const QByteArray &xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    QString current;
    int phonetic = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.name() == u"si")
                current.clear();
            else if (reader.name() == u"rPh")
                ++phonetic;
            else if (reader.name() == u"t" && phonetic == 0)
                current += reader.readElementText();
        } else if (reader.isEndElement()) {
            if (reader.name() == u"si")
                strings << current;
            else if (reader.name() == u"rPh")
                --phonetic;
        }
    }
    return strings;
}

// The largest sheet the format allows: a reference beyond it comes only from a damaged file.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// Zero-based column of a cell reference such as "AB12"; -1 when it is none of the sheet's.
int columnOf(QStringView reference)
{
    int column = 0;
    for (const QChar c : reference) {
        const char16_t letter = c.toUpper().unicode();
        if (letter < u'A' || letter > u'Z')
            break;
        column = column * 26 + (letter - u'A' + 1);
        if (column > kMaxColumns)
            return -1;
    }
    return column - 1;
}

struct SheetContext
{
    const QStringList &strings;
    const Styles &styles;
    bool date1904;
};

QString cellValue(const QString &type, const QString &raw, int style, const SheetContext &context)
{
    if (type == u"s") {
        const int index = raw.toInt();
        return index >= 0 && index < context.strings.size() ? context.strings.at(index) : QString();
    }
    if (type == u"str" || type == u"inlineStr" || type == u"e")
        return raw;
    if (type == u"b")
        return raw == u"1" ? QStringLiteral("True") : QStringLiteral("False");
    if (raw.isEmpty())
        return raw;
    bool isNumber = false;
    const double number = raw.toDouble(&isNumber);
    if (!isNumber)
        return raw;
    if (style >= 0 && style < context.styles.cellFormats.size()) {
        const DateKind kind = context.styles.cellFormats.at(style);
        if (kind.date || kind.time)
            return serialDateText(number, context.date1904, kind.date, kind.time);
    }
    return numberText(number);
}

void readCell(QXmlStreamReader &reader, QStringList &row, const SheetContext &context)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    const int column = attributes.hasAttribute(QLatin1String("r")) ? columnOf(attributes.value(QLatin1String("r"))) : int(row.size());
    const QString type = attributes.value(QLatin1String("t")).toString();
    const int style = attributes.hasAttribute(QLatin1String("s")) ? attributes.value(QLatin1String("s")).toInt() : -1;
    QString raw;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"v")
            raw = reader.readElementText();
        else if (reader.name() == u"is")
            raw = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        else
            reader.skipCurrentElement();
    }
    if (column < 0 || column >= kMaxColumns)
        return;
    while (row.size() <= column)
        row << QString();
    row[column] = cellValue(type, raw, style, context);
}

QList<QStringList> readRows(const QByteArray &xml, const SheetContext &context)
{
    QList<QStringList> rows;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != u"row")
            continue;
        const int number = reader.attributes().value(QLatin1String("r")).toInt();
        if (number > kMaxRows) {
            reader.skipCurrentElement();
            continue;
        }
        while (number > 0 && rows.size() < number - 1)
            rows << QStringList();
        QStringList row;
        while (reader.readNextStartElement()) {
            if (reader.name() == u"c")
                readCell(reader, row, context);
            else
                reader.skipCurrentElement();
        }
        rows << row;
    }
    return rows;
}

QString entryPath(const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    return target.startsWith(QLatin1String("xl/")) ? target : QStringLiteral("xl/") + target;
}

} // namespace

bool readXlsx(const QString &path, QList<Sheet> &sheets, QString &error)
{
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
    const auto fail = [&] {
        error = QStringLiteral("Nie można odczytać pliku %1.").arg(path);
        return false;
    };
    if (!archive)
        return fail();
    const auto workbook = readEntry(archive.get(), QStringLiteral("xl/workbook.xml"));
    const auto relations = readEntry(archive.get(), QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!workbook || !relations)
        return fail();

    QHash<QString, QString> targets;
    for (QXmlStreamReader reader(*relations); !reader.atEnd();) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"Relationship")
            targets.insert(reader.attributes().value(QLatin1String("Id")).toString(),
                           reader.attributes().value(QLatin1String("Target")).toString());
    }
    const QStringList strings =
        readSharedStrings(readEntry(archive.get(), QStringLiteral("xl/sharedStrings.xml")).value_or(QByteArray()));
    const Styles styles = readStyles(readEntry(archive.get(), QStringLiteral("xl/styles.xml")).value_or(QByteArray()));

    bool date1904 = false;
    QList<QPair<QString, QString>> sheetTargets;
    for (QXmlStreamReader reader(*workbook); !reader.atEnd();) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"workbookPr") {
            const auto flag = reader.attributes().value(QLatin1String("date1904"));
            date1904 = flag == u"1" || flag == u"true";
        } else if (reader.name() == u"sheet") {
            sheetTargets << qMakePair(reader.attributes().value(QLatin1String("name")).toString(),
                                      targets.value(reader.attributes().value(kRelationshipsNs, QLatin1String("id")).toString()));
        }
    }
    const SheetContext context{strings, styles, date1904};
    for (const auto &[name, target] : sheetTargets) {
        const auto xml = readEntry(archive.get(), entryPath(target));
        if (!xml)
            return fail();
        sheets << Sheet{name, readRows(*xml, context)};
    }
    return true;
}

} // namespace vyn::workbook::detail
