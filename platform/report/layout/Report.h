// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A report: its design (built in code or read from a template, TemplateXml.h) and the named
// data its bands run over. prepare() lays the bands out on as many sheets as the rows need, in
// two passes when the report asks for them or counts its pages; the prepared report is drawn
// with QPainter at any scale, printed, written to PDF or shown in the preview.

#include "Barcode.h"
#include "ReportData.h"
#include "ReportModel.h"
#include "vynreport_export.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>

class QPainter;
class QPagedPaintDevice;
class QWidget;

namespace vyn::report {

// What the placed objects of one design object share: made once a run, not copied per object. A
// picture or barcode object has a style of its own that holds its drawing.
struct PlacedStyle
{
    Font font;
    QColor fill;
    QColor frameColor = QColor(0, 0, 0);   // black, made inline
    double frameWidth = 1;
    QString name;   // the design object's name
    Qt::Alignment alignment;
    int rotation = 0;
    int frame = 0;
    ObjectKind kind = ObjectKind::Text;
    bool wordWrap = false;
    bool clipped = true;
    bool keepAspect = true;
    QImage picture;                                  // null: none
    std::shared_ptr<const BarcodeDrawing> barcode;   // null: an empty frame
};

// A placed object's value in 16 bytes: a number or a date as itself, any other value as a variant of
// its store's.
class VYNREPORT_EXPORT PlacedValue
{
public:
    QVariant variant() const;

private:
    friend class PlacedStore;
    alignas(8) unsigned char m_data[8];   // the value's bytes, or the address of its variant
    int m_type;                           // its QMetaType id, kVariant for a variant
};

// One object placed on a sheet (report units from the paper's top-left corner). Its style and its
// value live in the store of its sheet (PlacedStore): an object is valid on the sheets of its
// report and their copies, and is changed through them (Sheet::ownStyle, setValue, setPicture).
struct PlacedMemo
{
    QRectF rect;
    QString text;
    const PlacedStyle *style = nullptr;   // null: the default style
    const PlacedValue *kept = nullptr;    // the value, when it has one

    const PlacedStyle &look() const
    {
        static const PlacedStyle standard;
        return style ? *style : standard;
    }
    // A text made of one insert or field: its value when exports write it as itself (spreadsheets
    // keep numbers); invalid for any other.
    QVariant value() const { return kept ? kept->variant() : QVariant(); }
    const Font &font() const { return look().font; }
    const QColor &fill() const { return look().fill; }
    const QColor &frameColor() const { return look().frameColor; }
    double frameWidth() const { return look().frameWidth; }
    const QString &name() const { return look().name; }
    Qt::Alignment alignment() const { return look().alignment; }
    int rotation() const { return look().rotation; }
    int frame() const { return look().frame; }
    ObjectKind kind() const { return look().kind; }
    bool wordWrap() const { return look().wordWrap; }
    bool clipped() const { return look().clipped; }
    bool keepAspect() const { return look().keepAspect; }
    // The picture, null when there is none.
    const QImage &picture() const { return look().picture; }
    // The barcode's drawing, null when there is none.
    const BarcodeDrawing *barcode() const { return look().barcode.get(); }
};

}   // namespace vyn::report

// Moved in memory as bytes when a sheet's list grows.
Q_DECLARE_TYPEINFO(vyn::report::PlacedMemo, Q_RELOCATABLE_TYPE);

namespace vyn::report {

// Where the placed objects of a run keep what they share or only some of them have: their styles
// and values. It only grows, and what it holds stays where it is until the store goes: the
// objects point at it. The sheets of a run (and their copies) share one.
class VYNREPORT_EXPORT PlacedStore
{
public:
    PlacedStore();
    ~PlacedStore();
    PlacedStore(const PlacedStore &) = delete;
    PlacedStore &operator=(const PlacedStore &) = delete;

    const PlacedStyle *addStyle(PlacedStyle style);
    // A style of the object's own, a copy of its look made at each call: change it through the
    // reference returned, other objects keep theirs.
    PlacedStyle &ownStyle(PlacedMemo &memo);
    // An invalid value clears the object's.
    void setValue(PlacedMemo &memo, const QVariant &value);
    void setPicture(PlacedMemo &memo, const QImage &picture);
    void setBarcode(PlacedMemo &memo, std::shared_ptr<const BarcodeDrawing> barcode);

private:
    friend class Engine;
    // A valid value of a type that is held as its bytes (or -1: as a variant).
    void keep(PlacedMemo &memo, const QVariant &value, int type);
    struct Chunks;
    std::unique_ptr<Chunks> m_chunks;
};

struct Sheet
{
    QList<PlacedMemo> memos;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::shared_ptr<PlacedStore> store;   // its objects' styles and values; made when first needed

    PlacedStore &places()
    {
        if (!store)
            store = std::make_shared<PlacedStore>();
        return *store;
    }
    PlacedStyle &ownStyle(PlacedMemo &memo) { return places().ownStyle(memo); }
    void setValue(PlacedMemo &memo, const QVariant &value) { places().setValue(memo, value); }
    void setPicture(PlacedMemo &memo, const QImage &picture) { places().setPicture(memo, picture); }
    void setBarcode(PlacedMemo &memo, std::shared_ptr<const BarcodeDrawing> barcode)
    {
        places().setBarcode(memo, std::move(barcode));
    }
};

// A band printed with an outline text: where it went.
struct OutlineEntry
{
    QString text;
    int page = 0;    // 0-based sheet
    double y = 0;    // report units from the sheet's top
    int level = 0;   // nesting of the group headers it lies in
};

class VYNREPORT_EXPORT PreparedReport
{
public:
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QList<Sheet> sheets;
    QList<OutlineEntry> outline;

    int pageCount() const { return int(sheets.size()); }
    // Texts of a sheet's objects in order, for logs and checks.
    QStringList texts(int sheet) const;
    QPageLayout pageLayout() const;
    QPageLayout pageLayout(int sheet) const;
    // Draws a sheet with `scale` device pixels per report unit (1 = 96 dpi).
    void render(QPainter &painter, int sheet, double scale) const;
    // A sheet as an image at that resolution, on white; a lower one where the image would pass
    // kMaxSheetImagePixels (an A4 sheet at 600 dpi has 35 million).
    static constexpr double kMaxSheetImagePixels = 36e6;
    QImage image(int sheet, double dpi = 96) const;
    // Every sheet on a printer or PDF writer (its page layout is set to each sheet's).
    bool print(QPagedPaintDevice &device) const;
    // PDF with real, selectable text and the fonts embedded.
    bool exportPdf(const QString &path, const QString &title = QString()) const;
};

// A QObject so that it travels in parameter maps (qobject_cast finds it).
class VYNREPORT_EXPORT Report : public QObject
{
    Q_OBJECT

public:
    // Answers a variable by name; false when it does not know it.
    using ValueFunction = std::function<bool(const QString &name, QVariant &value)>;

    explicit Report(QObject *parent = nullptr);
    ~Report() override;
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // Removes the design and data of an earlier report.
    void clear();
    Design &design() { return m_design; }
    const Design &design() const { return m_design; }
    QList<Page> &pages() { return m_design.pages; }
    const QList<Page> &pages() const { return m_design.pages; }
    ReportOptions &options() { return m_design.options; }
    Page &addPage(const Page &page);
    void addData(const QString &name, std::unique_ptr<ReportData> data);
    ReportData *data(const QString &name) const;
    QStringList dataNames() const;

    // Reads a template (TemplateXml.h) in place of the design. A template that cannot be read
    // or names a dataset this report has not been given is refused: false, a message in error,
    // and the design stays as it was.
    bool loadTemplate(const QByteArray &xml, QString *error = nullptr);
    QByteArray saveTemplate() const;

    void setValueFunction(ValueFunction function) { m_values = std::move(function); }
    // Called for each text object as it is laid out, in the order of the sheets, with the text it
    // is to print; the function may change that text. Two-pass reports call it in both passes.
    using PrintObjectFunction = std::function<void(const Memo &memo, QString &text)>;
    void setBeforePrintObject(PrintObjectFunction function) { m_beforePrint = std::move(function); }
    // The moment [Date] and [Time] show (default: when prepare() starts).
    void setNow(const QDateTime &now) { m_now = now; }

    // Drill-down groups and outline texts of the design.
    bool hasDrillDown() const;
    bool hasOutline() const;
    void setAllExpanded(bool expanded);

    // Lays the report out; the previous result is replaced. Unknown names and expressions that
    // cannot be worked out print empty and go to problems(); they never stop the report.
    const PreparedReport &prepare();
    const PreparedReport &prepared() const { return m_prepared; }
    // Each problem once, in the order met, since the last prepare() began.
    const QStringList &problems() const { return m_problems; }
    // Prepares and shows the result through the preview function.
    void showReport(QWidget *parent = nullptr);
    // Prepares and prints on the options' printer with the options' copies.
    bool print(bool showDialog, QWidget *parent = nullptr);

private:
    friend class Engine;
    Design m_design;
    std::map<QString, std::unique_ptr<ReportData>> m_data;
    PreparedReport m_prepared;
    QStringList m_problems;
    ValueFunction m_values;
    PrintObjectFunction m_beforePrint;
    QDateTime m_now;
};

// The one replaceable preview: the default opens Qt's print preview dialog (modal).
using PreviewFunction = std::function<void(const PreparedReport &, QWidget *parent)>;
VYNREPORT_EXPORT PreviewFunction setPreviewFunction(PreviewFunction function);
VYNREPORT_EXPORT void showPreview(const PreparedReport &report, QWidget *parent = nullptr);
VYNREPORT_EXPORT void defaultPreview(const PreparedReport &report, QWidget *parent);

struct PrintSettings
{
    QString printerName;   // empty: the default printer
    int copies = 1;
    bool showDialog = false;
    QWidget *parent = nullptr;
    QString title;
};

// The one replaceable printing: the default prints on the printer named (QPrinterInfo), after
// the print dialog when asked. True when the report went to the printer.
using PrintFunction = std::function<bool(const PreparedReport &, const PrintSettings &)>;
VYNREPORT_EXPORT PrintFunction setPrintFunction(PrintFunction function);
VYNREPORT_EXPORT bool printReport(const PreparedReport &report, const PrintSettings &settings);
VYNREPORT_EXPORT bool defaultPrint(const PreparedReport &report, const PrintSettings &settings);

}   // namespace vyn::report
