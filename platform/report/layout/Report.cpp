// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"
#include "ReportEngine.h"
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

using detail::Aggregate;
using detail::Expression;
using detail::TextTemplate;

namespace {

// Turns a report's design and named data into a prepared result, then hands it to the preview or
// the printer. prepare() has the layout engine fill the sheets, in one or two passes, and
// showReport() and print() both go through it first. The placed objects only point at their styles
// and values, which a PlacedStore owns at fixed addresses. Preview and printing each go through
// one process-wide function object; while it is empty, the default Qt dialog or printer path runs.
PreviewFunction &previewFunction()
{
    static PreviewFunction function;
    return function;
}

PrintFunction &printFunction()
{
    static PrintFunction function;
    return function;
}

}   // namespace

// ---------------------------------------------------------------------------------------

namespace {

// The types a placed value holds as its bytes (trivially copied, at most 8 bytes), with their sizes; 0
// for any other.
size_t plainSize(int type)
{
    // keep() copies exactly this many bytes out of the variant and variant() rebuilds it from
    // them, so a size must match the type's real storage. A type added here must also be trivially
    // copyable.
    switch (type) {
    case QMetaType::Short:
    case QMetaType::UShort: return 2;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Float: return 4;
    case QMetaType::Long:
    case QMetaType::ULong: return sizeof(long);
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return 8;
    case QMetaType::QDate: return sizeof(QDate);
    default: return 0;
    }
}

static_assert(sizeof(long) <= 8 && sizeof(QDate) <= 8, "a placed value holds 8 bytes");
// No metatype has a negative id, so this cannot clash with a real type stored in m_type.
constexpr int kVariant = -1;

// How a text's value is kept for the spreadsheet exports, which write numbers and dates as
// themselves: its type when it is held as its bytes, kVariant for a date and time, UnknownType for
// any other (not kept). The type is read first: most texts are texts.
int keptType(const QVariant &value)
{
    const int type = value.typeId();
    // An int keeps its own type, a QDateTime gives kVariant and a QString gives UnknownType, so
    // its value is not stored.
    const int kept = plainSize(type) > 0 ? type : type == QMetaType::QDateTime ? kVariant : QMetaType::UnknownType;
    return kept == QMetaType::UnknownType || value.isNull() ? QMetaType::UnknownType : kept;
}

}   // namespace

QVariant PlacedValue::variant() const
{
    if (m_type != kVariant)
        return QVariant(QMetaType(m_type), m_data);
    // The bytes hold a pointer to a variant in the store's `others`, so this is valid only while
    // the store lives.
    const QVariant *other = nullptr;
    std::memcpy(&other, m_data, sizeof other);
    return *other;
}

// Styles one by one (few); values in chunks of many, each made once and filled as objects need them.
struct PlacedStore::Chunks
{
    static constexpr size_t kValues = 2048;
    // A deque does not move its elements when one is added at the end; a vector would, leaving
    // every PlacedMemo::style dangling.
    std::deque<PlacedStyle> styles;
    // Growing this vector moves only the owning pointers; the arrays, and so the addresses in
    // PlacedMemo::kept, stay put.
    std::vector<std::unique_ptr<PlacedValue[]>> values;
    // Starting at a full chunk makes the first newValue() allocate one, with no separate test for
    // an empty list.
    size_t used = kValues;         // in the last chunk of values
    std::deque<QVariant> others;   // the values that are not numbers or dates

    PlacedValue &newValue()
    {
        if (used == kValues) {
            // The values are left uninitialised, so whoever takes one must set its type and bytes
            // before it is read; keep() does both.
            values.push_back(std::make_unique_for_overwrite<PlacedValue[]>(kValues));
            used = 0;
        }
        return values.back()[used++];
    }
};

PlacedStore::PlacedStore() : m_chunks(std::make_unique<Chunks>())
{}

PlacedStore::~PlacedStore() = default;

const PlacedStyle *PlacedStore::addStyle(PlacedStyle style)
{
    return &m_chunks->styles.emplace_back(std::move(style));
}

PlacedStyle &PlacedStore::ownStyle(PlacedMemo &memo)
{
    // Each call adds another style and the former one stays in the store, so make several changes
    // through one returned reference rather than by repeated calls.
    PlacedStyle &style = m_chunks->styles.emplace_back(memo.look());
    memo.style = &style;
    return style;
}

void PlacedStore::setValue(PlacedMemo &memo, const QVariant &value)
{
    // A null value of a known type goes in as a variant, since raw bytes could not tell a null int
    // from 0.
    const int type = value.typeId();
    if (type == QMetaType::UnknownType)
        memo.kept = nullptr;
    else
        keep(memo, value, plainSize(type) > 0 && !value.isNull() ? type : kVariant);
}

void PlacedStore::keep(PlacedMemo &memo, const QVariant &value, int type)
{
    PlacedValue &kept = m_chunks->newValue();
    kept.m_type = type;
    if (type != kVariant) {
        std::memcpy(kept.m_data, value.constData(), plainSize(type));
    } else {
        // What is stored is the address of the copy in the deque, not of the caller's value, which
        // may be gone soon after.
        const QVariant *other = &m_chunks->others.emplace_back(value);
        std::memcpy(kept.m_data, &other, sizeof other);
    }
    memo.kept = &kept;
}

void PlacedStore::setPicture(PlacedMemo &memo, const QImage &picture)
{
    // Clearing a picture that is not there changes nothing, so the object goes on sharing its
    // style.
    if (!picture.isNull() || !memo.picture().isNull())
        ownStyle(memo).picture = picture;
}

void PlacedStore::setBarcode(PlacedMemo &memo, std::shared_ptr<const BarcodeDrawing> barcode)
{
    if (barcode || memo.barcode())
        ownStyle(memo).barcode = std::move(barcode);
}


// ---------------------------------------------------------------------------------------

Report::Report(QObject *parent) : QObject(parent)
{}
Report::~Report() = default;

void Report::clear()
{
    // Pointers got from data() die here with their datasets. The value function, the before-print
    // function and the set moment are kept.
    m_design = Design();
    m_data.clear();
    m_prepared = PreparedReport();
    m_problems.clear();
}

Page &Report::addPage(const Page &page)
{
    m_design.pages << page;
    // The reference points into the list, so use it before another page is added.
    return m_design.pages.last();
}

void Report::addData(const QString &name, std::unique_ptr<ReportData> data)
{
    // A dataset already under exactly this name is destroyed and replaced; names differing only in
    // case are separate entries.
    m_data[name] = std::move(data);
}

ReportData *Report::data(const QString &name) const
{
    const auto it = m_data.find(name);
    if (it != m_data.end())
        return it->second.get();
    // Only when the exact name is missing does a scan ignoring case run; it returns the first
    // match in the map's order.
    for (const auto &[key, data] : m_data)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return data.get();
    return nullptr;
}

QStringList Report::dataNames() const
{
    QStringList names;
    for (const auto &entry : m_data)
        names << entry.first;
    return names;
}

bool Report::loadTemplate(const QByteArray &xml, QString *error)
{
    // Read into a local design, so a refusal leaves m_design untouched. Datasets must be added
    // before the template that names them is loaded.
    Design design;
    QString message;
    if (readTemplate(xml, design, message)) {
        for (const QString &name : std::as_const(design.dataSets))
            if (!data(name)) {
                message = QStringLiteral("Szablon używa zbioru danych „%1”, którego ten wydruk nie ma.").arg(name);
                break;
            }
    }
    if (!message.isEmpty()) {
        if (error)
            *error = message;
        return false;
    }
    m_design = std::move(design);
    return true;
}

QByteArray Report::saveTemplate() const
{
    return writeTemplate(m_design);
}

bool Report::hasDrillDown() const
{
    for (const Page &page : m_design.pages)
        for (const Band &band : page.bands)
            if (band.drillDown)
                return true;
    return false;
}

bool Report::hasOutline() const
{
    for (const Page &page : m_design.pages)
        for (const Band &band : page.bands)
            if (!band.outlineText.isEmpty())
                return true;
    return false;
}

void Report::setAllExpanded(bool expanded)
{
    // Changes the design only; the sheets show it after the next prepare().
    for (Page &page : m_design.pages)
        for (Band &band : page.bands)
            if (band.drillDown)
                band.expanded = expanded;
}

const PreparedReport &Report::prepare()
{
    m_problems.clear();
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTime();
    // Both passes must see one moment, so it is fixed in m_now for the run. Restoring the saved
    // value afterwards lets a report with no set moment take a fresh one next time.
    const QDateTime saved = m_now;
    m_now = now;
    bool twoPass = m_design.options.twoPass;
    for (const Page &page : std::as_const(m_design.pages))
        for (const Band &band : page.bands)
            for (const Memo &memo : band.memos)
                twoPass = twoPass || (memo.expressions && memo.text.contains(u"TotalPages", Qt::CaseInsensitive));
    QList<int> totals;
    // Two passes run as 0 and 1; a single pass starts at 1 and so is never treated as a counting
    // one.
    for (int pass = twoPass ? 0 : 1; pass < 2; ++pass) {
        m_prepared = PreparedReport();   // the first pass only counts: one result in memory
        PreparedReport out;
        if (!m_design.pages.isEmpty()) {
            out.pageSize = m_design.pages.constFirst().pageSize;
            out.orientation = m_design.pages.constFirst().orientation;
        }
        // Totals are empty on the first pass and then hold one number per sheet: three sheets
        // whose numbering restarts on the third give 2, 2, 1, which the second pass prints as page
        // totals.
        const detail::LayoutPass done = detail::layOut(*this, totals, twoPass && pass == 0, out);
        totals = done.totals;
        m_prepared = std::move(out);
        // A first pass that never read the number of pages is the second pass already.
        if (pass == 0 && !done.askedTotals)
            break;
    }
    m_now = saved;
    return m_prepared;
}

void Report::showReport(QWidget *parent)
{
    showPreview(prepare(), parent);
}

bool Report::print(bool showDialog, QWidget *parent)
{
    PrintSettings settings;
    settings.printerName = m_design.options.printerName;
    settings.copies = std::max(1, m_design.options.copies);
    settings.showDialog = showDialog;
    settings.parent = parent;
    settings.title = m_design.options.description;
    return printReport(prepare(), settings);
}

PreviewFunction setPreviewFunction(PreviewFunction function)
{
    // The former function is returned so that a caller can put it back; setting an empty one
    // brings the default back.
    PreviewFunction previous = std::move(previewFunction());
    previewFunction() = std::move(function);
    return previous;
}

void showPreview(const PreparedReport &report, QWidget *parent)
{
    if (previewFunction())
        previewFunction()(report, parent);
    else
        defaultPreview(report, parent);
}

void defaultPreview(const PreparedReport &report, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report.pageLayout());
    QPrintPreviewDialog dialog(&printer, parent);
    // Capturing the report by reference works because exec() blocks until the dialog closes, and
    // each repaint request draws it again.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&report](QPrinter *target) { report.print(*target); });
    dialog.exec();
}

PrintFunction setPrintFunction(PrintFunction function)
{
    PrintFunction previous = std::move(printFunction());
    printFunction() = std::move(function);
    return previous;
}

bool printReport(const PreparedReport &report, const PrintSettings &settings)
{
    return printFunction() ? printFunction()(report, settings) : defaultPrint(report, settings);
}

bool defaultPrint(const PreparedReport &report, const PrintSettings &settings)
{
    const QPrinterInfo info = settings.printerName.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                             : QPrinterInfo::printerInfo(settings.printerName);
    // With no such printer the job can go on only if the dialog lets the user choose one.
    if (info.isNull() && !settings.showDialog)
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setCopyCount(std::max(1, settings.copies));
    printer.setDocName(settings.title);
    // Set before the dialog opens, so that it starts from the report's own paper and orientation.
    printer.setPageLayout(report.pageLayout());
    if (settings.showDialog) {
        QPrintDialog dialog(&printer, settings.parent);
        // Cancelling gives the same false as a printer that was not found.
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    return report.print(printer);
}

}   // namespace vyn::report
