// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The writers of ReportExport.h and what they share: rows of a prepared report's objects,
// spreadsheet columns from the objects' positions, pictures of single objects, the flow form.
// Internal to vynreport.

#include "Report.h"
#include "ReportExport.h"

#include <QByteArray>
#include <QImage>
#include <QList>

#include <memory>

class QTextDocument;

namespace vyn::report::detail {

// Objects of one sheet that share a top edge, left to right.
struct ObjectRow
{
    int sheet = 0;
    double top = 0;
    QList<const PlacedMemo *> memos;
};

// Every row of the report, sheet by sheet, top to bottom. Text objects always; pictures and
// barcodes when asked. Lines and rectangles never.
QList<ObjectRow> objectRows(const PreparedReport &report, bool pictures);
// The distinct left edges of the rows' objects, ascending: the spreadsheet columns.
QList<double> columnEdges(const QList<ObjectRow> &rows);
int columnOf(const QList<double> &edges, double left);

// One object drawn alone at a resolution, on white.
// Pictures of objects are drawn at most this many pixels a side (smaller than asked when needed).
inline constexpr double kMaxObjectImageSide = 4096;
QImage objectImage(const PlacedMemo &memo, double dpi = 96);
QByteArray pngBytes(const QImage &image);
// Writers report the reason only; ReportExporter::write names the file.
bool writeBytes(const QString &path, const QByteArray &bytes, QString &error);
QString writeError(const QString &path, const QString &reason);

// The report as running text: a paragraph per row, tabs between its texts, pictures and
// barcodes as PNG images, a page break before each sheet after the first.
std::unique_ptr<QTextDocument> flowDocument(const PreparedReport &report, bool pictures);

// A GIF (87a-compatible 89a, one frame, at most 256 colours) of an image.
QByteArray gifBytes(const QImage &image);

struct TextOptions
{
    bool frames = false;
    bool emptyLines = false;
    bool emptyColumns = false;
    bool pageBreaks = true;   // a form feed between pages
};

struct CsvOptions
{
    QString separator = QStringLiteral(";");
    bool forceQuotes = false;
};

struct PdfOptions
{
    QString title;
    bool outline = false;   // the report's outline as bookmarks
};

// Appends the report's outline to a PDF the engine wrote, as bookmarks.
bool appendPdfOutline(const QString &path, const PreparedReport &report, QString &error);

struct FlowOptions
{
    bool pictures = true;
};

struct SpreadsheetOptions
{
    bool pageBreaks = true;
    bool numbersAsNumbers = true;
    bool pictures = true;
};

// The number a spreadsheet cell keeps for a placed text: true with `number` set when the options
// keep numbers and the text's value is one; a date or any other value stays its printed text.
bool spreadsheetNumber(const SpreadsheetOptions &options, const QVariant &value, double &number);

struct HtmlOptions
{
    bool pictures = true;
};

struct ImageOptions
{
    int dpi = 96;
    int quality = 90;   // JPEG
};

std::unique_ptr<ReportExporter> makeTextExporter();
std::unique_ptr<ReportExporter> makeCsvExporter();
std::unique_ptr<ReportExporter> makeRtfExporter();
std::unique_ptr<ReportExporter> makePdfExporter();
std::unique_ptr<ReportExporter> makeOdsExporter();
std::unique_ptr<ReportExporter> makeOdtExporter();
std::unique_ptr<ReportExporter> makeXlsxExporter();
std::unique_ptr<ReportExporter> makeXmlExporter();
std::unique_ptr<ReportExporter> makeHtmlExporter();
std::unique_ptr<ReportExporter> makeImageExporter(int code);

}   // namespace vyn::report::detail
