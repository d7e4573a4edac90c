// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The description of a report, built in code or read from a template (TemplateXml.h): options,
// declared variables and datasets, pages of bands, bands of objects (text, picture, line,
// rectangle, barcode; the struct keeps its historic name Memo). Positions and sizes are report
// units of 1/96 inch; a band's top orders the bands of its page, the prepared report stacks them.

#include "vynreport_export.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

namespace vyn::report {

// Units per millimetre.
constexpr double kUnitsPerMm = 96.0 / 25.4;

struct Font
{
    QString family = QStringLiteral("Arial");
    double size = 10;   // points
    bool bold = false;
    bool italic = false;
    int charset = 1;   // kept for the layout; texts are Unicode
    bool underline = false;
    QColor color = QColor(0, 0, 0);   // black, made inline (one per placed object)

    bool operator==(const Font &) const = default;
};

enum FrameLine { FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

enum class ObjectKind { Text, Picture, Line, Rectangle, Barcode };

// How the values of a text's [...] inserts are written: numbers through FormatFloat, dates and
// times through FormatDateTime (Delphi notation); other values as they are.
enum class FormatKind { None, Number, DateTime };

struct DisplayFormat
{
    FormatKind kind = FormatKind::None;
    QString pattern;

    bool operator==(const DisplayFormat &) const = default;
};

struct Memo
{
    ObjectKind kind = ObjectKind::Text;
    QString name;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    // Text with [...] inserts (ReportFormat.md); a barcode's data. Written as it is when
    // `expressions` is off.
    QString text;
    // When set, the text (a picture: the image) is this field of the current row of dataSet,
    // or of the band's data when dataSet is empty.
    QString dataField;
    QString dataSet;
    DisplayFormat format;
    Font font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int rotation = 0;   // degrees, counter-clockwise
    int frame = 0;      // FrameLine flags
    bool wordWrap = false;
    bool clipped = true;   // text does not draw outside the memo
    bool expressions = true;
    bool stretch = false;   // grows to fit its text
    bool visible = true;
    QColor fill;                           // invalid: none
    QColor frameColor = QColor(0, 0, 0);   // black, made inline
    double frameWidth = 1;                 // report units
    QByteArray picture;                    // an embedded image (PNG, JPEG, ...), when no data field is named
    bool keepAspect = true;
    QString barcodeType;       // barcodeTypes() names it
    bool barcodeText = true;   // human-readable text under the bars
    double barcodeRatio = 0;   // wide to narrow in Code39 and Interleaved2of5; 0: the encoder's own

    bool operator==(const Memo &) const = default;
};

// A user-facing alias of a Memo for code that builds reports.
using ReportObject = Memo;

// Header is the header of a data band (headerOf), Footer its footer (footerOf). A group
// header heads the rows of the data band named by headerOf while its condition keeps its
// value; a group footer closes the group header named by footerOf.
enum class BandKind {
    ReportTitle,
    Header,
    MasterData,
    DetailData,
    PageFooter,
    PageHeader,
    ColumnHeader,
    Footer,
    GroupHeader,
    GroupFooter,
    Summary,
    CrossTable
};

// A field of a cross-table: a row key, a column key or a summed cell.
struct CrossField
{
    QString field;
    QString caption;        // row keys and cells: the header text ("\n" breaks the line)
    double width = 0;       // row keys and cells
    bool sorted = false;    // row keys: ascending, else in the order the data first shows them
    DisplayFormat format;   // row keys: how their values are written

    bool operator==(const CrossField &) const = default;
};

// A cross-table band: the rows of its data summed into one line per distinct row key and one
// group of cell columns per distinct column key (ascending; the last column key's value heads the
// group), the grand total last. The header is drawn once, above the first line.
struct CrossTable
{
    QList<CrossField> rows;      // left to right
    QList<CrossField> columns;   // the order of the column groups
    QList<CrossField> cells;     // each summed under every column key
    QString rowsCaption;         // over the row keys
    QString columnsCaption;      // over all column groups
    QString totalCaption;        // the grand total's row keys
    DisplayFormat cellFormat;
    Font font;
    double headerHeight = 40;   // the row keys' captions; the column keys and cells take half each

    bool operator==(const CrossTable &) const = default;
};

struct Band
{
    QString name;
    BandKind kind = BandKind::MasterData;
    double top = 0;
    double height = 0;
    QString dataName;                 // data bands: the data they run over
    QString headerOf;                 // header bands: the data band they head
    bool reprintOnNewPage = true;     // header bands: again at the top of each page
    bool keepWithData = true;         // header bands: never alone at the foot of a page
    bool printIfDetailEmpty = true;   // master data band: also when its details have no rows
    QString footerOf;                 // footer bands: the data band (group footers: the group header)
    int level = 0;                    // data bands: 1 master, 2 detail, 3 ...; 0 by the kind
    QString condition;                // group headers: an expression; a new value starts a group
    bool drillDown = false;           // group headers: the rows show only while expanded
    bool expanded = true;
    QString outlineText;         // an expression; each print adds an outline entry
    bool stretch = false;        // grows to its tallest stretched object
    bool keepTogether = false;   // with its details (group headers: the whole group) on one page
    bool startNewPage = false;
    bool resetPageNumbers = false;   // group headers starting a new page: its pages count from 1 again
    bool visible = true;
    int columns = 1;          // data bands: rows placed across this many columns, then down
    double columnWidth = 0;   // data bands with columns: the distance of one column from the next
    CrossTable cross;         // cross-table bands; their height is a line's
    QList<Memo> memos;

    int dataLevel() const;   // 1, 2, ... for data bands, 0 for the others
    bool operator==(const Band &) const = default;
};

struct VYNREPORT_EXPORT Page
{
    QString name;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    QMarginsF margins = QMarginsF(10, 10, 10, 10);   // millimetres
    double exMargin = 0;                             // width the layout keeps free of the printable row
    QList<Band> bands;

    // Full width and height of the paper in report units, after the orientation.
    double width() const;
    double height() const;
    Band *band(const QString &name);
    const Band *band(const QString &name) const;
    bool operator==(const Page &) const = default;
};

struct ReportOptions
{
    bool twoPass = false;
    int copies = 1;
    QString printerName;
    QString description;
    QString propData;   // opaque to the engine: the application's template groups

    bool operator==(const ReportOptions &) const = default;
};

// A variable the template declares; its value comes from the report's value function.
struct Variable
{
    QString category;
    QString name;

    bool operator==(const Variable &) const = default;
};

// All a template carries; the datasets are named only, the form binds them.
struct VYNREPORT_EXPORT Design
{
    ReportOptions options;
    QList<Variable> variables;
    QStringList dataSets;
    QList<Page> pages;

    bool operator==(const Design &) const = default;
    // The band or object of that name on any page; null when none.
    const Band *band(const QString &name) const;
    Band *band(const QString &name);
    // A name used twice (bands and objects share one name space); empty when all are unique.
    QString duplicateName() const;
};

}   // namespace vyn::report
