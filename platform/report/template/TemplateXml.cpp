// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemplateXml.h"

#include <QSet>
#include <QSizeF>
#include <QXmlStreamReader>

#include <algorithm>
#include <QXmlStreamWriter>

#include <cmath>
#include <list>

namespace vyn::report {

namespace {

// Turns a report design into XML and back. The field templates, reportFields() to objectFields(),
// name an element's attributes once, with defaults and ranges, and run with a Writer or a Reader,
// so both directions stay in step. readTemplate() checks the size and the attribute count, then
// TemplateReader descends from the root through pages and bands to objects; the first error stops
// it and the caller's design stays as it was. The kind of a band or object must be set before its
// field template runs, as it decides which attributes are asked for. writeTemplate() works on a
// copy, because the templates take fields by non-const reference.
template <class E>
struct Name
{
    E value;
    const char *text;
};

// These texts are the file format: with one changed, templates already stored are refused as
// having an unknown band kind. A kind needs an entry here, as without one its band is written with
// no type and cannot be read back. The order does not matter, since the table is searched by value
// or by text.
constexpr Name<BandKind> kBandKinds[] = {
    {BandKind::ReportTitle, "ReportTitle"},
    {BandKind::PageHeader, "PageHeader"},
    {BandKind::ColumnHeader, "ColumnHeader"},
    {BandKind::Header, "Header"},
    {BandKind::MasterData, "MasterData"},
    {BandKind::DetailData, "DetailData"},
    {BandKind::Footer, "Footer"},
    {BandKind::GroupHeader, "GroupHeader"},
    {BandKind::GroupFooter, "GroupFooter"},
    {BandKind::Summary, "Summary"},
    {BandKind::CrossTable, "CrossTable"},
    {BandKind::PageFooter, "PageFooter"},
};
// The texts are element names. An object kind needs an entry: writeObject() takes its start
// element from here, and ends an element whether one was started or not.
constexpr Name<ObjectKind> kObjectKinds[] = {
    {ObjectKind::Text, "text"},           {ObjectKind::Picture, "picture"}, {ObjectKind::Line, "line"},
    {ObjectKind::Rectangle, "rectangle"}, {ObjectKind::Barcode, "barcode"},
};
constexpr Name<int> kHorizontal[] = {
    {Qt::AlignLeft, "left"}, {Qt::AlignHCenter, "center"}, {Qt::AlignRight, "right"}, {Qt::AlignJustify, "justify"}};
constexpr Name<int> kVertical[] = {{Qt::AlignTop, "top"}, {Qt::AlignVCenter, "center"}, {Qt::AlignBottom, "bottom"}};
constexpr Name<QPageLayout::Orientation> kOrientations[] = {{QPageLayout::Portrait, "portrait"},
                                                            {QPageLayout::Landscape, "landscape"}};
constexpr Name<FormatKind> kFormatKinds[] = {
    {FormatKind::None, "none"}, {FormatKind::Number, "number"}, {FormatKind::DateTime, "datetime"}};
// Each entry is a single bit of Memo::frame, so the names can be combined in one attribute.
constexpr Name<int> kFrameLines[] = {
    {FrameLeft, "left"}, {FrameTop, "top"}, {FrameRight, "right"}, {FrameBottom, "bottom"}};

constexpr double kMaxUnits = 100000;   // report units: about 26 m

// The shortest text that reads back as the same double.
QString numberText(double value)
{
    // Counts digits, not characters: 12.5 needs three digits and gives "12.5", while 40 is already
    // exact with one and gives "4e+01". 17 digits are enough to bring back any finite double.
    for (int precision = 1; precision < 17; ++precision) {
        const QString text = QString::number(value, 'g', precision);
        if (text.toDouble() == value)
            return text;
    }
    return QString::number(value, 'g', 17);
}

QString colorText(const QColor &color)
{
    // An empty text stands for "no colour"; Reader::color() turns it back into an invalid one.
    if (!color.isValid())
        return {};
    // Alpha is written only when the colour is not opaque, then as #AARRGGBB.
    return color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
}

// Writes attributes that differ from their defaults.
class Writer
{
public:
    // The methods must accept the same calls as Reader's, since one field template is compiled
    // against both.
    explicit Writer(QXmlStreamWriter &xml) : m_xml(xml) {}

    // A value equal to its default is left out, and the Reader fills in the default given at the
    // same call. Changing a default in a field template therefore changes what templates already
    // written mean.
    void str(const char *name, QString &value, const QString &def = {})
    {
        if (value != def)
            m_xml.writeAttribute(QLatin1StringView(name), value);
    }
    // The range is not looked at here; it is in the signature for the Reader, which checks it.
    void num(const char *name, double &value, double def, double = 0, double = kMaxUnits)
    {
        if (value != def)
            m_xml.writeAttribute(QLatin1StringView(name), numberText(value));
    }
    void integer(const char *name, int &value, int def, int = 0, int = 0)
    {
        if (value != def)
            m_xml.writeAttribute(QLatin1StringView(name), QString::number(value));
    }
    void flag(const char *name, bool &value, bool def)
    {
        if (value != def)
            m_xml.writeAttribute(QLatin1StringView(name), value ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // When the default is a real colour, an invalid one is written as an empty attribute. Leaving
    // it out would bring the default back on reading.
    void color(const char *name, QColor &value, const QColor &def)
    {
        if (value != def)
            m_xml.writeAttribute(QLatin1StringView(name), colorText(value));
    }
    template <class E, size_t N>
    void choice(const char *name, E &value, E def, const Name<E> (&names)[N])
    {
        if (value == def)
            return;
        // A value without a name writes nothing and so reads back as the default.
        for (const auto &n : names)
            if (n.value == value)
                m_xml.writeAttribute(QLatin1StringView(name), QLatin1StringView(n.text));
    }
    void flags(const char *name, int &value, int def)
    {
        if (value == def)
            return;
        // Frame 5 (left 1 and right 4) gives "left,right".
        QStringList parts;
        for (const auto &n : kFrameLines)
            if (value & n.value)
                parts << QLatin1StringView(n.text);
        m_xml.writeAttribute(QLatin1StringView(name), parts.join(u','));
    }
    bool ok() const { return true; }

private:
    QXmlStreamWriter &m_xml;
};

// Reads attributes, checks them, and refuses any it was not asked for.
class Reader
{
public:
    explicit Reader(QXmlStreamAttributes attributes) : m_attributes(std::move(attributes)) {}

    // An absent attribute gives the default, a present but empty one gives "".
    void str(const char *name, QString &value, const QString &def = {})
    {
        const QString *text = take(name);
        value = text ? *text : def;
    }
    // A bad value is only recorded, and the remaining fields are still read; ok() reports it
    // afterwards. Until then the value may be out of range, so it must not be used before ok() has
    // passed.
    void num(const char *name, double &value, double def, double min = 0, double max = kMaxUnits)
    {
        value = def;
        if (const QString *text = take(name)) {
            bool ok = false;
            value = text->toDouble(&ok);
            if (!ok || !std::isfinite(value) || value < min || value > max)
                bad(name, *text);
        }
    }
    void integer(const char *name, int &value, int def, int min, int max)
    {
        value = def;
        if (const QString *text = take(name)) {
            bool ok = false;
            value = text->toInt(&ok);
            if (!ok || value < min || value > max)
                bad(name, *text);
        }
    }
    void flag(const char *name, bool &value, bool def)
    {
        value = def;
        if (const QString *text = take(name)) {
            // Just these two spellings count; "1" or "True" is an error.
            if (*text != u"true" && *text != u"false")
                bad(name, *text);
            value = *text == u"true";
        }
    }
    void color(const char *name, QColor &value, const QColor &def)
    {
        value = def;
        if (const QString *text = take(name)) {
            value = text->isEmpty() ? QColor() : QColor::fromString(*text);
            // QColor::fromString() also knows colour names such as "red"; asking for the "#" keeps
            // the format to the hexadecimal forms that colorText() writes.
            if (!text->isEmpty() && (!value.isValid() || !text->startsWith(u'#')))
                bad(name, *text);
        }
    }
    template <class E, size_t N>
    void choice(const char *name, E &value, E def, const Name<E> (&names)[N])
    {
        value = def;
        if (const QString *text = take(name)) {
            // The comparison respects case. A text not in the table leaves the default in place
            // and records an error.
            for (const auto &n : names)
                if (*text == QLatin1StringView(n.text)) {
                    value = n.value;
                    return;
                }
            bad(name, *text);
        }
    }
    void flags(const char *name, int &value, int def)
    {
        value = def;
        if (const QString *text = take(name)) {
            // A present attribute replaces the default instead of adding to it: "left,right" gives
            // 1 | 4 = 5, and an empty attribute gives no lines at all.
            value = 0;
            for (const QString &part : text->split(u',', Qt::SkipEmptyParts)) {
                int line = 0;
                for (const auto &n : kFrameLines)
                    if (part == QLatin1StringView(n.text))
                        line = n.value;
                // No frame line has the value 0, so 0 here means that the name was not found.
                if (line == 0)
                    bad(name, *text);
                value |= line;
            }
        }
    }
    // After the fields: an attribute nobody asked for is an error.
    bool ok(QString &error) const
    {
        // A bad value is reported before an unknown attribute.
        if (!m_error.isEmpty()) {
            error = m_error;
            return false;
        }
        // The field templates ask only for what fits the element's kind, so an attribute that is
        // valid elsewhere is refused too, such as wordWrap on a picture.
        for (const QXmlStreamAttribute &a : m_attributes)
            if (!m_taken.contains(a.name().toString())) {
                error = QStringLiteral("nieznany atrybut „%1”").arg(a.name());
                return false;
            }
        return true;
    }

private:
    // Finds an attribute and marks it as asked for. Null means that it is absent, which the
    // callers answer with the default; the text lives as long as the Reader.
    const QString *take(const char *name)
    {
        const QLatin1StringView key(name);
        for (const QXmlStreamAttribute &a : m_attributes)
            if (a.name() == key) {
                m_taken.insert(key);
                m_values.push_back(a.value().toString());
                return &m_values.back();
            }
        return nullptr;
    }
    void bad(const char *name, const QString &text)
    {
        // The first bad value is kept, later ones are ignored.
        if (m_error.isEmpty())
            m_error = QStringLiteral("zła wartość atrybutu „%1”: „%2”").arg(QLatin1StringView(name), text);
    }

    const QXmlStreamAttributes m_attributes;
    QSet<QString> m_taken;
    std::list<QString> m_values;   // stable addresses for take()
    QString m_error;
};

// --- the fields of each element, for both directions ----------------------------------------

template <class IO>
void reportFields(IO &io, Design &d)
{
    // The order of the calls is the order of the attributes in the written file. The Reader looks
    // them up by name, so a template may hold them in another order.
    io.flag("twoPass", d.options.twoPass, false);
    io.integer("copies", d.options.copies, 1, 1, 999);
    io.str("printer", d.options.printerName);
    io.str("description", d.options.description);
    io.str("PropData", d.options.propData);
}

template <class IO>
void pageFields(IO &io, Page &p)
{
    io.str("name", p.name);
    // The page size is a single object, so it is taken apart into paper key, width and height,
    // passed through io and put together again below. When writing, that last step just rebuilds
    // the size in the working copy.
    QString paper = p.pageSize.id() == QPageSize::Custom ? QStringLiteral("Custom") : p.pageSize.key();
    const QSizeF mm = p.pageSize.size(QPageSize::Millimeter);
    // The sides are 0 for a named paper, which equals their default and keeps them out of the
    // file.
    double width = p.pageSize.id() == QPageSize::Custom ? mm.width() : 0;
    double height = p.pageSize.id() == QPageSize::Custom ? mm.height() : 0;
    io.str("paper", paper, QStringLiteral("A4"));
    io.num("paperWidth", width, 0, 0, 10000);
    io.num("paperHeight", height, 0, 0, 10000);
    // A custom size is built from the two sides in millimetres; ExactMatch keeps one that is
    // merely close to a standard size from being taken for it. Other papers are found by comparing
    // the key of each page size id, and a key that fits none leaves the page's size as it was.
    if (paper == u"Custom")
        p.pageSize = QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    else
        for (int id = 0; id <= int(QPageSize::LastPageSize); ++id)
            if (QPageSize::key(QPageSize::PageSizeId(id)) == paper)
                p.pageSize = QPageSize(QPageSize::PageSizeId(id));
    io.choice("orientation", p.orientation, QPageLayout::Landscape, kOrientations);
    // QMarginsF hands out its sides by value, so they pass through locals and are stored back
    // after the four calls.
    double left = p.margins.left(), top = p.margins.top(), right = p.margins.right(), bottom = p.margins.bottom();
    io.num("marginLeft", left, 10, 0, 1000);
    io.num("marginTop", top, 10, 0, 1000);
    io.num("marginRight", right, 10, 0, 1000);
    io.num("marginBottom", bottom, 10, 0, 1000);
    p.margins = QMarginsF(left, top, right, bottom);
    io.num("exMargin", p.exMargin, 0);
}

template <class IO>
void bandFields(IO &io, Band &b)
{
    io.str("name", b.name);
    io.num("top", b.top, 0);
    io.num("height", b.height, 0);
    io.str("dataSet", b.dataName);
    io.str("headerOf", b.headerOf);
    io.str("footerOf", b.footerOf);
    io.integer("level", b.level, 0, 0, 9);
    io.str("condition", b.condition);
    io.flag("drillDown", b.drillDown, false);
    io.flag("expanded", b.expanded, true);
    io.str("outline", b.outlineText);
    io.flag("stretch", b.stretch, false);
    io.flag("keepTogether", b.keepTogether, false);
    io.flag("startNewPage", b.startNewPage, false);
    io.flag("resetPageNumbers", b.resetPageNumbers, false);
    io.flag("visible", b.visible, true);
    io.flag("reprintOnNewPage", b.reprintOnNewPage, true);
    io.flag("keepWithData", b.keepWithData, true);
    io.flag("printIfDetailEmpty", b.printIfDetailEmpty, true);
    io.integer("columns", b.columns, 1, 1, 20);
    io.num("columnWidth", b.columnWidth, 0);
    // The cross-table attributes are asked for on cross-table bands alone, so the Reader refuses
    // them on other bands. The kind is not read here: readPage() sets it from the type attribute
    // before this runs.
    if (b.kind != BandKind::CrossTable)
        return;
    CrossTable &c = b.cross;
    // Taking defaults from a fresh struct keeps the file's defaults equal to those of a table
    // built in code.
    const CrossTable defaults;
    io.str("rowsCaption", c.rowsCaption);
    io.str("columnsCaption", c.columnsCaption);
    io.str("totalCaption", c.totalCaption);
    io.choice("cellFormatKind", c.cellFormat.kind, FormatKind::None, kFormatKinds);
    io.str("cellFormat", c.cellFormat.pattern);
    io.num("headerHeight", c.headerHeight, defaults.headerHeight);
    io.str("fontName", c.font.family, defaults.font.family);
    io.num("fontSize", c.font.size, defaults.font.size, 0.5, 1000);
    io.flag("bold", c.font.bold, false);
}

// The fields of a cross-table: <rowKey>, <columnKey> and <cell>, each a field with its caption,
// width and (row keys) sort.
struct CrossElement
{
    const char *name;
    // A pointer to member lets one table serve to append fields on reading and to go through them
    // on writing.
    QList<CrossField> CrossTable::*fields;
};
// The fields are written in this order. On reading the three kinds may be mixed, as each goes to
// its own list; the order within one kind is what counts.
constexpr CrossElement kCrossElements[] = {
    {"rowKey", &CrossTable::rows}, {"columnKey", &CrossTable::columns}, {"cell", &CrossTable::cells}};

template <class IO>
void crossFieldFields(IO &io, CrossField &f)
{
    // The three elements share these attributes, so sorted is accepted on a column key or a cell
    // as well.
    io.str("field", f.field);
    io.str("caption", f.caption);
    io.num("width", f.width, 0);
    io.flag("sorted", f.sorted, false);
    io.choice("formatKind", f.format.kind, FormatKind::None, kFormatKinds);
    io.str("format", f.format.pattern);
}

template <class IO>
void objectFields(IO &io, Memo &m)
{
    const Memo defaults;
    io.str("name", m.name);
    // Positions may be negative, with the limit mirrored below zero; width and height start at 0.
    io.num("left", m.left, 0, -kMaxUnits);
    io.num("top", m.top, 0, -kMaxUnits);
    io.num("width", m.width, 0);
    io.num("height", m.height, 0);
    io.flag("visible", m.visible, true);
    io.color("fill", m.fill, QColor());
    io.flags("frame", m.frame, 0);
    io.color("frameColor", m.frameColor, defaults.frameColor);
    io.num("frameWidth", m.frameWidth, 1, 0, 100);
    // From here on the kind decides what is asked for. An attribute of another kind is refused on
    // reading and left out on writing, even if the Memo holds a value for it.
    if (m.kind == ObjectKind::Picture || m.kind == ObjectKind::Text) {
        io.str("field", m.dataField);
        io.str("dataSet", m.dataSet);
    }
    if (m.kind == ObjectKind::Picture)
        io.flag("keepAspect", m.keepAspect, true);
    if (m.kind == ObjectKind::Barcode) {
        io.str("type", m.barcodeType);
        io.flag("showText", m.barcodeText, true);
        io.num("ratio", m.barcodeRatio, 0, 0, 3);
    }
    if (m.kind == ObjectKind::Barcode || m.kind == ObjectKind::Text)
        io.flag("expressions", m.expressions, true);
    // What follows describes text alone: format, font, alignment, wrapping and rotation.
    if (m.kind != ObjectKind::Text)
        return;
    io.choice("formatKind", m.format.kind, FormatKind::None, kFormatKinds);
    io.str("format", m.format.pattern);
    io.str("fontName", m.font.family, defaults.font.family);
    io.num("fontSize", m.font.size, defaults.font.size, 0.5, 1000);
    io.flag("bold", m.font.bold, false);
    io.flag("italic", m.font.italic, false);
    io.flag("underline", m.font.underline, false);
    io.color("fontColor", m.font.color, defaults.font.color);
    io.integer("charset", m.font.charset, defaults.font.charset, 0, 255);
    // The alignment is one set of flags but two attributes. The masks split it, and both halves
    // are joined again below: centred at the top is written as align="center" valign="top".
    int h = int(m.alignment & Qt::AlignHorizontal_Mask);
    int v = int(m.alignment & Qt::AlignVertical_Mask);
    io.choice("align", h, int(Qt::AlignLeft), kHorizontal);
    io.choice("valign", v, int(Qt::AlignVCenter), kVertical);
    m.alignment = Qt::Alignment(h | v);
    io.flag("wordWrap", m.wordWrap, false);
    io.flag("clipped", m.clipped, true);
    io.flag("stretch", m.stretch, false);
    io.integer("rotation", m.rotation, 0, 0, 359);
}

// --- reading -------------------------------------------------------------------------------

class TemplateReader
{
public:
    explicit TemplateReader(const QByteArray &xml) : m_xml(xml) {}

    bool read(Design &design, QString &error)
    {
        // readDocument() returns false without a message when the XML itself is broken; the
        // parser's own text is used then.
        if (!readDocument(design) && m_error.isEmpty())
            m_error = m_xml.errorString();
        if (m_error.isEmpty() && m_xml.hasError())
            m_error = m_xml.errorString();
        // Names must be unique over all pages, so they are checked once the whole design has been
        // read. The line number in the message is then where reading ended.
        if (m_error.isEmpty()) {
            const QString duplicate = design.duplicateName();
            if (!duplicate.isEmpty())
                m_error = QStringLiteral("nazwa „%1” użyta więcej niż raz").arg(duplicate);
        }
        if (m_error.isEmpty())
            return true;
        // The message goes in last, because it can quote names from the template: a "%" and a
        // digit in them would be filled by a later arg().
        error =
            QStringLiteral("Nie można wczytać szablonu wydruku (wiersz %1): %2.").arg(m_xml.lineNumber()).arg(m_error);
        return false;
    }

private:
    bool fail(const QString &message)
    {
        // The first message wins, so an outer level cannot cover the more exact one from inside.
        // The result is false, so callers can return the call directly.
        if (m_error.isEmpty())
            m_error = message;
        return false;
    }

    template <class Fields>
    bool attributes(Fields fields)
    {
        // The attributes belong to the start element the parser stands on, so this must run before
        // anything reads on.
        Reader reader(m_xml.attributes());
        fields(reader);
        QString error;
        return reader.ok(error) || fail(QStringLiteral("<%1>: %2").arg(m_xml.name(), error));
    }

    // Refuses text or elements inside an element that holds none.
    bool empty()
    {
        // On success the parser stands on the end tag, where the caller's readNextStartElement()
        // expects it.
        while (m_xml.readNext() != QXmlStreamReader::EndElement) {
            // No message is set here, so read() reports the parser's error.
            if (m_xml.hasError())
                return false;
            if (m_xml.isCharacters() && m_xml.isWhitespace())
                continue;
            if (m_xml.isComment())
                continue;
            return fail(QStringLiteral("<%1> nie ma zawartości").arg(m_xml.name()));
        }
        return true;
    }

    bool readDocument(Design &design)
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            // Without a DTD a template cannot declare entities of its own; the predefined ones and
            // character references still work.
            if (m_xml.tokenType() == QXmlStreamReader::DTD)
                return fail(QStringLiteral("deklaracja DTD jest niedozwolona"));
            if (m_xml.isStartElement())
                break;
        }
        if (!m_xml.isStartElement())
            return false;
        if (m_xml.name() != u"report")
            return fail(QStringLiteral("to nie jest szablon wydruku"));
        // The version is checked before the other attributes. A newer template is then reported as
        // newer, and not as holding some attribute that this version does not know.
        const QString version = m_xml.attributes().value(QStringLiteral("version")).toString();
        bool ok = false;
        const int number = version.toInt(&ok);
        // A missing version reads as "", which is no number and ends here as well.
        if (!ok || number < 1)
            return fail(QStringLiteral("brak wersji formatu"));
        if (number > kTemplateVersion)
            return fail(QStringLiteral("szablon w wersji %1 jest nowszy niż obsługiwana wersja %2")
                            .arg(number)
                            .arg(kTemplateVersion));
        if (!attributes([&](Reader &r) {
                QString v;
                // Already checked above. It is asked for again so that the Reader counts it as
                // known; the value is thrown away.
                r.str("version", v);
                reportFields(r, design);
            }))
            return false;
        // Each branch must leave the parser on the end tag of its element, or the next call would
        // step into its children instead of on to its sibling. The sections may come in a
        // different order or repeatedly, and their entries are appended.
        while (m_xml.readNextStartElement()) {
            const auto name = m_xml.name();
            bool done = false;
            if (name == u"variables")
                done = readList(u"variable", [&](Reader &r) {
                    Variable v;
                    r.str("category", v.category);
                    r.str("name", v.name);
                    design.variables << v;
                });
            else if (name == u"dataSets")
                done = readList(u"dataSet", [&](Reader &r) {
                    QString n;
                    r.str("name", n);
                    design.dataSets << n;
                });
            else if (name == u"page" && design.pages.size() >= kTemplateMaxPages)
                return fail(QStringLiteral("szablon ma więcej niż %1 stron").arg(kTemplateMaxPages));
            else if (name == u"page")
                done = readPage(design);
            else
                return fail(QStringLiteral("nieznany element <%1>").arg(name));
            if (!done)
                return false;
        }
        // The loop also ends when the parser fails, so the end of <report> has to be told from an
        // error.
        if (m_xml.hasError())
            return false;
        // Nothing but whitespace and comments after the root.
        while (!m_xml.atEnd())
            if (m_xml.readNext() == QXmlStreamReader::StartElement)
                return fail(QStringLiteral("treść po elemencie <report>"));
        if (m_xml.hasError() && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return false;
        return true;
    }

    template <class Fields>
    bool readList(QStringView item, Fields fields)
    {
        // Asks for nothing, so an attribute on the list element itself is refused.
        if (!attributes([](Reader &) {}))
            return false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != item)
                return fail(QStringLiteral("nieznany element <%1>").arg(m_xml.name()));
            // The attributes come first, as empty() moves past the start tag. The callback has
            // already appended its entry when a check fails; that does no harm, since the design
            // being filled is dropped on failure.
            if (!attributes(fields) || !empty())
                return false;
        }
        return !m_xml.hasError();
    }

    bool readPage(Design &design)
    {
        Page page;
        page.bands.clear();
        if (!attributes([&](Reader &r) { pageFields(r, page); }))
            return false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"band")
                return fail(QStringLiteral("nieznany element <%1>").arg(m_xml.name()));
            // Tested before the next band is read, so exactly the permitted number still passes.
            if (page.bands.size() >= kTemplateMaxBandsPerPage)
                return fail(
                    QStringLiteral("strona „%1” ma więcej niż %2 pasm").arg(page.name).arg(kTemplateMaxBandsPerPage));
            Band band;
            // The type is read ahead of the other attributes because bandFields() and
            // readObjects() depend on the band's kind.
            const QString type = m_xml.attributes().value(QStringLiteral("type")).toString();
            bool known = false;
            for (const auto &n : kBandKinds)
                if (type == QLatin1StringView(n.text)) {
                    band.kind = n.value;
                    known = true;
                }
            if (!known)
                return fail(QStringLiteral("nieznany rodzaj pasma „%1”").arg(type));
            if (!attributes([&](Reader &r) {
                    QString t;
                    // Marks the type as known to the Reader, as with the version above.
                    r.str("type", t);
                    bandFields(r, band);
                }))
                return false;
            // The band's attributes are finished by now, and the parser may move on to the
            // children.
            if (!readObjects(band))
                return false;
            page.bands << std::move(band);
        }
        if (m_xml.hasError())
            return false;
        design.pages << std::move(page);
        return true;
    }

    // A cross-table band's field element; false (nothing read) for any other element.
    bool readCrossField(Band &band, bool &ok)
    {
        // In other bands a <cell> falls through to the object kinds and is refused there as an
        // unknown element.
        if (band.kind != BandKind::CrossTable)
            return false;
        for (const CrossElement &e : kCrossElements)
            if (m_xml.name() == QLatin1StringView(e.name)) {
                CrossField field;
                // The return value tells that the element was used up, ok whether it was valid.
                // The caller must look at both.
                ok = attributes([&](Reader &r) { crossFieldFields(r, field); }) && empty();
                (band.cross.*e.fields) << field;
                return true;
            }
        return false;
    }

    bool readObjects(Band &band)
    {
        while (m_xml.readNextStartElement()) {
            // Cross-table fields and objects are children of the same band, so the fields are
            // tried first and the rest must be an object.
            if (bool ok = true; readCrossField(band, ok)) {
                if (!ok)
                    return false;
                continue;
            }
            Memo memo;
            bool known = false;
            for (const auto &n : kObjectKinds)
                if (m_xml.name() == QLatin1StringView(n.text)) {
                    // Set before objectFields() runs, which picks the attributes by kind.
                    memo.kind = n.value;
                    known = true;
                }
            if (!known)
                return fail(QStringLiteral("nieznany element <%1>").arg(m_xml.name()));
            if (band.memos.size() >= kTemplateMaxObjectsPerBand)
                return fail(QStringLiteral("pasmo „%1” ma więcej niż %2 obiektów")
                                .arg(band.name)
                                .arg(kTemplateMaxObjectsPerBand));
            if (!attributes([&](Reader &r) { objectFields(r, memo); }))
                return false;
            // Barcodes and pictures have a size limit of their own, on top of the range
            // objectFields() has checked. One side over it is enough to refuse the object.
            if ((memo.kind == ObjectKind::Barcode || memo.kind == ObjectKind::Picture)
                && (memo.width > kTemplateMaxGraphicUnits || memo.height > kTemplateMaxGraphicUnits))
                return fail(QStringLiteral("%1 „%2” jest większy niż %3 × %3 jednostek")
                                .arg(memo.kind == ObjectKind::Barcode ? QStringLiteral("kod kreskowy")
                                                                      : QStringLiteral("obraz"),
                                     memo.name)
                                .arg(kTemplateMaxGraphicUnits));
            // Lines and rectangles have no content; the other kinds carry theirs as the element's
            // text.
            if (memo.kind == ObjectKind::Line || memo.kind == ObjectKind::Rectangle) {
                if (!empty())
                    return false;
            } else {
                // Moves to the end tag as empty() does. A child element inside the text is an
                // error.
                const QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
                if (m_xml.hasError())
                    return false;
                if (memo.kind == ObjectKind::Picture) {
                    // Whitespace around the data is trimmed, but a foreign character within it
                    // makes the decoding fail instead of being skipped. Characters outside Latin-1
                    // turn into "?", which base64 does not use, so they are refused too.
                    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(),
                                                                        QByteArray::AbortOnBase64DecodingErrors);
                    if (!decoded)
                        return fail(QStringLiteral("<picture>: błędne dane base64"));
                    memo.picture = *decoded;
                } else if (text.size() > kTemplateMaxTextLength) {
                    // The limit is for texts and barcode data; a picture has left through the
                    // branch above.
                    return fail(QStringLiteral("obiekt „%1” ma tekst dłuższy niż %2 znaków")
                                    .arg(memo.name)
                                    .arg(kTemplateMaxTextLength));
                } else {
                    // The text is kept as it stands, with leading and trailing whitespace.
                    memo.text = text;
                }
            }
            band.memos << std::move(memo);
        }
        return !m_xml.hasError();
    }

    QXmlStreamReader m_xml;
    QString m_error;
};

// --- writing -------------------------------------------------------------------------------

template <class Fields>
void writeAttributes(QXmlStreamWriter &xml, Fields fields)
{
    // Must directly follow the start of an element: QXmlStreamWriter takes no attributes once
    // content has been written.
    Writer writer(xml);
    fields(writer);
}

void writeObject(QXmlStreamWriter &xml, const Memo &source)
{
    // The field template wants a Memo it could change, so it gets a copy.
    Memo memo = source;
    for (const auto &n : kObjectKinds)
        if (n.value == memo.kind)
            xml.writeStartElement(QLatin1StringView(n.text));
    writeAttributes(xml, [&](Writer &w) { objectFields(w, memo); });
    // Lines and rectangles get no content, which is what empty() asks for on reading.
    if (memo.kind == ObjectKind::Picture)
        xml.writeCharacters(QString::fromLatin1(memo.picture.toBase64()));
    else if (memo.kind == ObjectKind::Text || memo.kind == ObjectKind::Barcode)
        xml.writeCharacters(memo.text);
    xml.writeEndElement();
}

// The most attributes of one start tag, in one pass over the bytes: '=' outside quoted values
// inside a tag; comments, CDATA sections and declarations are skipped.
int mostAttributes(const QByteArray &xml)
{
    int most = 0;
    const qsizetype n = xml.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (xml[i] != '<')
            continue;
        // Leaves i at the closing mark, from where the outer loop goes on to the next "<". Without
        // a closing mark i becomes n and the scan ends.
        const auto skipTo = [&](const char *end) {
            const qsizetype at = xml.indexOf(end, i);
            i = at < 0 ? n : at;
        };
        const QByteArrayView rest = QByteArrayView(xml).sliced(i);
        if (rest.startsWith("<!--")) {
            skipTo("-->");
            continue;
        }
        if (rest.startsWith("<![CDATA[")) {
            skipTo("]]>");
            continue;
        }
        int count = 0;
        // Holds the quote character that is open, or 0 outside a value. A ">" or "=" inside quotes
        // is passed over, and so is the other kind of quote: <text name="a=b" left="5"> counts 2.
        char quote = 0;
        // The first step passes the "<"; the loop stops on the closing ">" or at the end of the
        // data.
        for (++i; i < n && (quote || xml[i] != '>'); ++i) {
            const char c = xml[i];
            if (quote)
                quote = c == quote ? 0 : quote;
            else if (c == '"' || c == '\'')
                quote = c;
            else if (c == '=')
                ++count;
        }
        most = std::max(most, count);
    }
    return most;
}

}   // namespace

bool readTemplate(const QByteArray &xml, Design &design, QString &error)
{
    // Both limits are tested on the raw bytes, before the XML parser is started.
    if (xml.size() > kTemplateMaxBytes) {
        error = QStringLiteral("Nie można wczytać szablonu wydruku: plik jest za duży.");
        return false;
    }
    if (mostAttributes(xml) > kTemplateMaxAttributes) {
        error = QStringLiteral("Nie można wczytać szablonu wydruku: element ma zbyt wiele atrybutów.");
        return false;
    }
    // Reads into a design of its own and hands it over after success. On failure the caller keeps
    // the old one and gets a message in error.
    Design read;
    if (!TemplateReader(xml).read(read, error))
        return false;
    design = std::move(read);
    return true;
}

QByteArray writeTemplate(const Design &source)
{
    Design design = source;
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("report"));
    // Written directly, not through the Writer, which would leave out a default; the reader
    // insists on a version.
    xml.writeAttribute(QStringLiteral("version"), QString::number(kTemplateVersion));
    writeAttributes(xml, [&](Writer &w) { reportFields(w, design); });
    // An empty list gets no element, and a missing one reads back as an empty list.
    if (!design.variables.isEmpty()) {
        xml.writeStartElement(QStringLiteral("variables"));
        // Copied one by one, because Writer::str() takes a non-const reference.
        for (Variable v : std::as_const(design.variables)) {
            xml.writeStartElement(QStringLiteral("variable"));
            writeAttributes(xml, [&](Writer &w) {
                w.str("category", v.category);
                w.str("name", v.name);
            });
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    if (!design.dataSets.isEmpty()) {
        xml.writeStartElement(QStringLiteral("dataSets"));
        for (QString name : std::as_const(design.dataSets)) {
            xml.writeStartElement(QStringLiteral("dataSet"));
            writeAttributes(xml, [&](Writer &w) { w.str("name", name); });
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    for (Page &page : design.pages) {
        xml.writeStartElement(QStringLiteral("page"));
        writeAttributes(xml, [&](Writer &w) { pageFields(w, page); });
        for (Band &band : page.bands) {
            xml.writeStartElement(QStringLiteral("band"));
            // The type is not part of bandFields(), so it is written here, ahead of the other
            // attributes.
            for (const auto &n : kBandKinds)
                if (n.value == band.kind)
                    xml.writeAttribute(QStringLiteral("type"), QLatin1StringView(n.text));
            writeAttributes(xml, [&](Writer &w) { bandFields(w, band); });
            for (const CrossElement &e : kCrossElements)
                for (CrossField field : std::as_const(band.cross.*e.fields)) {
                    // Fields left in a band of another kind are not written: the reader would
                    // refuse them there.
                    if (band.kind != BandKind::CrossTable)
                        break;
                    xml.writeStartElement(QLatin1StringView(e.name));
                    writeAttributes(xml, [&](Writer &w) { crossFieldFields(w, field); });
                    xml.writeEndElement();
                }
            // Objects keep their list order, which reading restores by appending them one after
            // another.
            for (const Memo &memo : std::as_const(band.memos))
                writeObject(xml, memo);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

}   // namespace vyn::report
