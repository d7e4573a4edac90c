// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A report built in code: its pages and the data its bands run over. prepare() lays the
// bands out on as many sheets as the rows need; the prepared report is drawn with QPainter,
// printed, written to PDF or shown in the preview.

#include "ReportData.h"
#include "ReportModel.h"
#include "vynreport_export.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QPainter;
class QPagedPaintDevice;
class QWidget;

namespace vyn::report {

// One memo placed on a sheet (report units from the paper's top-left corner).
struct PlacedMemo
{
    QRectF rect;
    QString text;
    Font font;
    Qt::Alignment alignment;
    int rotation = 0;
    int frame = 0;
    bool wordWrap = false;
    bool clipped = true;
};

struct Sheet
{
    QList<PlacedMemo> memos;
};

class VYNREPORT_EXPORT PreparedReport
{
public:
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QList<Sheet> sheets;

    int pageCount() const { return int(sheets.size()); }
    // Texts of a sheet's memos in order, for logs and checks.
    QStringList texts(int sheet) const;
    QPageLayout pageLayout() const;
    // Draws a sheet with `scale` device pixels per report unit.
    void render(QPainter &painter, int sheet, double scale) const;
    // Every sheet on a printer or PDF writer (its page layout is set to the report's).
    bool print(QPagedPaintDevice &device) const;
    bool exportPdf(const QString &path, const QString &title = QString()) const;
};

class VYNREPORT_EXPORT Report
{
public:
    Report();
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // Removes pages and data of an earlier report.
    void clear();
    QList<Page> &pages() { return m_pages; }
    const QList<Page> &pages() const { return m_pages; }
    Page &addPage(const Page &page);
    void addData(const QString &name, std::unique_ptr<ReportData> data);
    ReportData *data(const QString &name) const;

    // Lays the report out; the previous result is replaced.
    const PreparedReport &prepare();
    const PreparedReport &prepared() const { return m_prepared; }
    // Prepares and shows the result through the preview function.
    void showReport(QWidget *parent = nullptr);

private:
    QList<Page> m_pages;
    std::map<QString, std::unique_ptr<ReportData>> m_data;
    PreparedReport m_prepared;
};

// The one replaceable preview: the default opens Qt's print preview dialog (modal).
using PreviewFunction = std::function<void(const PreparedReport &, QWidget *parent)>;
VYNREPORT_EXPORT PreviewFunction setPreviewFunction(PreviewFunction function);
VYNREPORT_EXPORT void showPreview(const PreparedReport &report, QWidget *parent = nullptr);
VYNREPORT_EXPORT void defaultPreview(const PreparedReport &report, QWidget *parent);

} // namespace vyn::report
