// SPDX-License-Identifier: GPL-3.0-or-later
// .xlsx (Office Open XML) through libzip and QXmlStreamReader, read without recursion and within
// limits of size and nesting.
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

// Unpacks a spreadsheet archive and turns its XML parts into sheets of text cells. readXlsx()
// first reads what the sheets depend on: the relationships that locate their parts, then the
// shared strings and styles, which go into a SheetContext. SheetReading then walks each sheet part
// and resolves its cells through that context with cellValue(). Shared strings and sheets go
// through FlatReader, which reports element starts and ends to callbacks and enforces the nesting
// limit. A Refusal passed along tells a part over a limit from one that is missing.
const QString kRelationshipsNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

struct ZipCloser
{
    // zip_discard() closes the archive without writing anything back to the file.
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

struct EntryCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

// What a workbook may hold before it is refused: a file that would exceed these is damaged or
// made to exhaust memory.
constexpr qint64 kMaxPartBytes = 256LL * 1024 * 1024;   // one part, decompressed
constexpr qsizetype kMaxCells = 2'000'000;              // cells holding text, all sheets
constexpr qsizetype kMaxSharedStrings = 1'000'000;
constexpr int kMaxDepth = 64;   // nesting of XML elements

// The largest sheet the format allows: a reference beyond it comes only from a damaged file.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// Why a part could not be read; empty when it was.
struct Refusal
{
    QString text;
    bool refused() const { return !text.isEmpty(); }
};

QString tooMuch(const QString &path, const QString &what)
{
    return QStringLiteral("Plik %1 przekracza dopuszczalne granice: %2.").arg(path, what);
}

QString damagedXlsxReader()
{
    return QStringLiteral("Plik jest uszkodzony lub nie jest arkuszem programu Excel.");
}

// Reads a part whole; nullopt when it is missing or unreadable, a refusal when it is too large.
std::optional<QByteArray> readEntry(zip_t *archive, const QString &name, Refusal &refusal, const QString &path)
{
    const QByteArray entry = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size must be known beforehand: the limit and the buffer below both rest on it.
    if (zip_stat(archive, entry.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    // Checked before the buffer is allocated, so an oversized part costs no memory.
    if (stat.size > zip_uint64_t(kMaxPartBytes)) {
        refusal.text = tooMuch(
            path,
            QStringLiteral("część %1 ma po rozpakowaniu ponad %2 MB").arg(name).arg(kMaxPartBytes / (1024 * 1024)));
        return std::nullopt;
    }
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen(archive, entry.constData(), 0));
    if (!file)
        return std::nullopt;
    QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
    // A short read or an error (-1) both differ from the declared size, so a part is returned
    // whole or not at all.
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

// Ids of formats built into the file format, which a workbook may use without giving their code:
// 14 is a date, 20 a time, 22 both. Others, such as 2 for two decimals, count as plain numbers.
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
    // Removes quoted text, bracketed sections and escaped characters, whose letters are not format
    // codes: the "d" of "[Red]0.00" would otherwise make a number a date.
    static const QRegularExpression quotedOrBracketed(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|\\\\."));
    code.remove(quotedOrBracketed);
    code = code.toLower();
    // For "mm:ss" the "s" gives a time, so the "m" does not count as a date; for "mmm" alone there
    // is no time, so it does.
    const bool date = code.contains(u'y') || code.contains(u'd');
    const bool time = code.contains(u'h') || code.contains(u's');
    // A lone "m" is a month with a date, minutes with a time.
    return {date || (code.contains(u'm') && !time), time};
}

struct Styles
{
    QList<DateKind> cellFormats;   // by the cell's style index
};

// One pass over the part. A missing part comes in as empty and gives no formats, so cellValue()
// then shows every number as a plain number.
Styles readStyles(const QByteArray &xml)
{
    Styles styles;
    QHash<int, DateKind> custom;
    QXmlStreamReader reader(xml);
    // "xf" elements also stand in other lists of the part. Taking those in would shift
    // cellFormats, whose positions must match the style indexes of the cells.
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
            // A format defined in the file wins over the built-in meaning of its id. This works in
            // one pass because the "numFmt" elements come before "cellXfs".
            styles.cellFormats << (custom.contains(id) ? custom.value(id) : builtinKind(id));
        }
    }
    return styles;
}

// Zero-based column of a cell reference such as "AB12"; -1 when it is none of the sheet's.
int columnOf(QStringView reference)
{
    int column = 0;
    for (const QChar c : reference) {
        const char16_t letter = c.toUpper().unicode();
        if (letter < u'A' || letter > u'Z')
            break;
        // Letters are base-26 digits from 1 to 26: for "AB12", A gives 1, B gives 1 * 26 + 2 = 28,
        // the digit ends the loop and the result is 27.
        column = column * 26 + (letter - u'A' + 1);
        // Stops within the loop, so a long run of letters cannot overflow the int. "XFD" reaches
        // exactly 16384 and passes.
        if (column > kMaxColumns)
            return -1;
    }
    // Without any leading letter the column is still 0, which gives -1.
    return column - 1;
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Whether text[at..] is an escape "_xHHHH_".
bool isEscape(const QString &text, qsizetype at)
{
    // An escape is seven characters long, so the closing underscore at + 6 must lie inside the
    // text before it is looked at.
    if (at + 6 >= text.size() || text.at(at) != u'_' || text.at(at + 1) != u'x' || text.at(at + 6) != u'_')
        return false;
    for (qsizetype i = at + 2; i < at + 6; ++i)
        if (!isHexDigit(text.at(i)))
            return false;
    return true;
}

// Text as Excel writes it into a cell: "_xHHHH_" stands for the UTF-16 unit HHHH (a carriage
// return is "_x000D_"; "_x005F_" is the underscore that keeps a following "_xHHHH_" as it is).
QString decodeEscapes(const QString &text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isEscape(text, i)) {
            result += QChar(text.mid(i + 2, 4).toUShort(nullptr, 16));
            // Together with the loop's own step this passes all seven characters, and the decoded
            // one is not examined again: "_x005F_x000D_" becomes the plain text "_x000D_".
            i += 6;
        } else {
            result += text.at(i);
        }
    }
    return result;
}

// Holds references only, so the strings and styles must outlive it; in readXlsx() they are locals
// declared before it.
struct SheetContext
{
    const QStringList &strings;
    const Styles &styles;
    bool date1904;
};

// Turns a cell's raw content into the text to show, by its type attribute. Types not named here,
// including an absent one, are tried as numbers; what does not parse is returned as it stands.
QString cellValue(const QString &type, const QString &raw, int style, const SheetContext &context)
{
    if (type == u"s") {
        const int index = raw.toInt();
        // An index outside the table gives an empty text, and so no cell.
        return index >= 0 && index < context.strings.size() ? context.strings.at(index) : QString();
    }
    // Shared strings were decoded when their table was read. Decoding them again above would turn
    // a literal "_x000D_" into a carriage return.
    if (type == u"str" || type == u"inlineStr")
        return decodeEscapes(raw);
    if (type == u"e")
        return raw;
    if (type == u"b")
        return raw == u"1" ? QStringLiteral("True") : QStringLiteral("False");
    if (raw.isEmpty())
        return raw;
    bool isNumber = false;
    const double number = raw.toDouble(&isNumber);
    if (!isNumber)
        return raw;
    // The style is -1 for a cell without one; that, or an index past the table, leads to plain
    // number text.
    if (style >= 0 && style < context.styles.cellFormats.size()) {
        const DateKind kind = context.styles.cellFormats.at(style);
        if (kind.date || kind.time)
            return serialDateText(number, context.date1904, kind.date, kind.time);
    }
    return numberText(number);
}

// Reads a part's elements in one flat loop (no recursion), refusing nesting deeper than
// kMaxDepth. `start` sees each start element; it may take the element's text with `text()` or
// pass it by with `skip()`. `end` sees each end element.
class FlatReader
{
public:
    enum Result { Read, TooDeep, Broken, Stopped };

    explicit FlatReader(const QByteArray &xml) : m_reader(xml) {}

    template <class Start, class End>
    Result run(Start &&start, End &&end)
    {
        // A parse error also makes atEnd() true, so the loop ends on damaged XML and hasError()
        // then tells Broken from Read.
        while (!m_stopped && !m_reader.atEnd()) {
            m_reader.readNext();
            if (m_reader.isStartElement()) {
                // The root element has depth 1, so 64 levels pass and the 65th is refused.
                if (++m_depth > kMaxDepth)
                    return TooDeep;
                start(m_reader.name(), m_reader.attributes());
            } else if (m_reader.isEndElement()) {
                --m_depth;
                end(m_reader.name());
            }
        }
        if (m_stopped)
            return Stopped;
        return m_reader.hasError() ? Broken : Read;
    }

    // The current element's text (an element inside it is an error); it is read to its end.
    QString text()
    {
        // readElementText() consumes the end element, so run() never sees it and `end` is not
        // called for it. The depth is lowered here instead; otherwise each text would add a level
        // and a long flat part would end as TooDeep.
        --m_depth;
        return m_reader.readElementText();
    }
    void skip()
    {
        // As in text(), the end element is consumed here and `end` is not called.
        --m_depth;
        m_reader.skipCurrentElement();
    }
    // Takes effect when the current callback returns: run() tests the flag before it reads on.
    void stop() { m_stopped = true; }

private:
    QXmlStreamReader m_reader;
    int m_depth = 0;
    bool m_stopped = false;
};

// The refusal of a part the flat reader did not read through; empty when it did.
QString refusalOf(FlatReader::Result result, const QString &path, const QString &limit)
{
    switch (result) {
    case FlatReader::Read: return QString();
    case FlatReader::TooDeep:
        return tooMuch(path, QStringLiteral("ponad %1 poziomów zagnieżdżenia elementów").arg(kMaxDepth));
    case FlatReader::Stopped: return tooMuch(path, limit);
    case FlatReader::Broken: break;
    }
    return damagedXlsxReader();
}

QString readSharedStrings(const QByteArray &xml, QStringList &strings, const QString &path)
{
    // The shared strings part is optional; a missing one arrives as empty and leaves the table
    // empty.
    if (xml.isEmpty())
        return QString();
    FlatReader reader(xml);
    QString current;
    // Counts open "rPh" elements, the phonetic hints beside a text. Their "t" elements are passed
    // over, or the reading would be appended to the string.
    int phonetic = 0;
    const auto result = reader.run(
        [&](QStringView name, const QXmlStreamAttributes &) {
            if (name == u"si")
                current.clear();
            else if (name == u"rPh")
                ++phonetic;
            else if (name == u"t" && phonetic == 0)
                current += reader.text();
        },
        [&](QStringView name) {
            if (name == u"si") {
                // Exactly kMaxSharedStrings entries fit; the next one stops the reading.
                if (strings.size() >= kMaxSharedStrings)
                    reader.stop();
                else
                    strings << decodeEscapes(current);
            } else if (name == u"rPh") {
                --phonetic;
            }
        });
    return refusalOf(result, path, QStringLiteral("ponad %L1 tekstów wspólnych").arg(kMaxSharedStrings));
}

// The rows of a sheet part, cells kept sparse.
class SheetReading
{
public:
    // The count belongs to the caller and goes on from sheet to sheet, so the limit covers the
    // whole workbook.
    SheetReading(const SheetContext &context, qsizetype &cells) : m_context(context), m_cells(cells) {}

    FlatReader::Result read(const QByteArray &xml)
    {
        FlatReader reader(xml);
        return reader.run([&](QStringView name, const QXmlStreamAttributes &a) { start(reader, name, a); },
                          [&](QStringView name) { end(reader, name); });
    }
    QList<Row> rows;

private:
    void start(FlatReader &reader, QStringView name, const QXmlStreamAttributes &attributes)
    {
        if (name == u"row" && !m_inRow) {
            const int number = attributes.value(QLatin1String("r")).toInt();
            // Skipping takes in the row's end too, so m_inRow stays false and nothing is added.
            if (number > kMaxRows)
                return reader.skip();
            // Rows left out of the file are filled in, so that list position is row number - 1:
            // with 2 rows read and r="5", two empty rows are added and the new one lands at index
            // 4. A row with no number, or one already passed, goes after the last.
            while (number > 0 && rows.size() < number - 1)
                rows << Row();
            m_inRow = true;
            m_row = Row();
            m_nextColumn = 0;
        } else if (name == u"c" && m_inRow && !m_inCell) {
            m_inCell = true;
            // The reference is optional; a cell without one lies right after the last cell stored
            // in the row.
            m_column = attributes.hasAttribute(QLatin1String("r")) ? columnOf(attributes.value(QLatin1String("r")))
                                                                   : m_nextColumn;
            m_type = attributes.value(QLatin1String("t")).toString();
            m_style = attributes.hasAttribute(QLatin1String("s")) ? attributes.value(QLatin1String("s")).toInt() : -1;
            m_raw.clear();
        } else if (name == u"v" && m_inCell) {
            // For a formula cell this is the stored result; the formula's own element is not read.
            m_raw = reader.text();
        } else if (name == u"is" && m_inCell) {
            m_inInline = true;
            m_raw.clear();
        } else if (name == u"rPh" && m_inInline) {
            ++m_phonetic;
        } else if (name == u"t" && m_inInline && m_phonetic == 0) {
            // Inline text may come in several runs as well, hence appending rather than assigning.
            m_raw += reader.text();
        }
    }

    void end(FlatReader &reader, QStringView name)
    {
        if (name == u"c" && m_inCell) {
            // The cell's state is reset before the returns below, so a dropped cell leaves nothing
            // behind for the next one.
            m_inCell = false;
            m_inInline = false;
            m_phonetic = 0;
            // Drops a cell whose reference gave -1, and one without a reference that follows the
            // last allowed column.
            if (m_column < 0 || m_column >= kMaxColumns)
                return;
            const QString value = cellValue(m_type, m_raw, m_style, m_context);
            // Empty values are not counted, since Row does not store them. The cell that would be
            // number kMaxCells + 1 stops the reading.
            if (!value.isEmpty() && ++m_cells > kMaxCells)
                return reader.stop();
            m_row.set(m_column, value);
            m_nextColumn = m_column + 1;
        } else if (name == u"is") {
            m_inInline = false;
        } else if (name == u"rPh" && m_phonetic > 0) {
            --m_phonetic;
        } else if (name == u"row" && m_inRow) {
            m_inRow = false;
            // Added even when it holds no cell, to keep the positions of the rows after it.
            rows << m_row;
        }
    }

    const SheetContext &m_context;
    qsizetype &m_cells;
    Row m_row;
    QString m_type;
    QString m_raw;
    int m_column = 0;
    int m_nextColumn = 0;
    int m_style = -1;
    int m_phonetic = 0;
    bool m_inRow = false;
    bool m_inCell = false;
    bool m_inInline = false;
};

// Gives the name inside the archive, which has no leading slash: "/xl/worksheets/sheet1.xml" loses
// its slash, and "worksheets/sheet1.xml" is taken relative to "xl/".
QString entryPath(const QString &target)
{
    if (target.startsWith(u'/'))
        return target.mid(1);
    return target.startsWith(QLatin1String("xl/")) ? target : QStringLiteral("xl/") + target;
}

}   // namespace

bool readXlsx(const QString &path, QList<Sheet> &sheets, QString &error)
{
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
    Refusal refusal;
    // Captures by reference, so it reports the refusal as it stands when called, and the general
    // message when there is none.
    const auto fail = [&] {
        error = refusal.refused() ? refusal.text : QStringLiteral("Nie można odczytać pliku %1.").arg(path);
        return false;
    };
    if (!archive)
        return fail();
    const auto part = [&](const QString &name) { return readEntry(archive.get(), name, refusal, path); };
    const auto workbook = part(QStringLiteral("xl/workbook.xml"));
    const auto relations = part(QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!workbook || !relations)
        return fail();

    // Relationship id to part name. The workbook part names its sheets only by these ids.
    QHash<QString, QString> targets;
    for (QXmlStreamReader reader(*relations); !reader.atEnd();) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"Relationship")
            targets.insert(reader.attributes().value(QLatin1String("Id")).toString(),
                           reader.attributes().value(QLatin1String("Target")).toString());
    }
    QStringList strings;
    const auto sharedStrings = part(QStringLiteral("xl/sharedStrings.xml"));
    // A missing part is allowed here, but one over the size limit also comes back as nullopt; only
    // the refusal tells them apart.
    if (refusal.refused())
        return fail();
    refusal.text = readSharedStrings(sharedStrings.value_or(QByteArray()), strings, path);
    const auto stylesPart = part(QStringLiteral("xl/styles.xml"));
    // Covers both the shared strings read above and the size of the styles part.
    if (refusal.refused())
        return fail();
    const Styles styles = readStyles(stylesPart.value_or(QByteArray()));

    bool date1904 = false;
    // A list rather than a hash, so the sheets keep the order of the workbook part.
    QList<QPair<QString, QString>> sheetTargets;
    for (QXmlStreamReader reader(*workbook); !reader.atEnd();) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"workbookPr") {
            const auto flag = reader.attributes().value(QLatin1String("date1904"));
            date1904 = flag == u"1" || flag == u"true";
        } else if (reader.name() == u"sheet") {
            sheetTargets << qMakePair(
                reader.attributes().value(QLatin1String("name")).toString(),
                targets.value(reader.attributes().value(kRelationshipsNs, QLatin1String("id")).toString()));
        }
    }
    const SheetContext context{strings, styles, date1904};
    qsizetype cells = 0;
    for (const auto &[name, target] : sheetTargets) {
        const auto xml = part(entryPath(target));
        // Unlike strings and styles, a listed sheet must be there: one that cannot be read fails
        // the whole file.
        if (!xml)
            return fail();
        SheetReading reading(context, cells);
        refusal.text = refusalOf(reading.read(*xml), path, QStringLiteral("ponad %L1 komórek").arg(kMaxCells));
        if (refusal.refused())
            return fail();
        sheets << Sheet{name, std::move(reading.rows)};
    }
    return true;
}

}   // namespace vyn::workbook::detail
