// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preview of a prepared report: its pages at a zoom, page moves, thumbnails and the outline
// beside them, a context menu the form supplies, printing. Forms build their button bars on it:
//
//     auto *preview = new ReportPreview(this);
//     preview->setReport(&report.prepare());
//     connect(preview, &ReportPreview::pageChanged, this, [this](int page, int count) { ... });
//     preview->next();
//     preview->setZoomMode(ReportPreview::WholePage);
//
// Pages are numbered from 1. The report must outlive the preview or be replaced first.

#include "vynreport_export.h"

#include <QWidget>

#include <memory>

class QMenu;
class QScrollArea;

namespace vyn::report {

class PreparedReport;

class VYNREPORT_EXPORT ReportPreview : public QWidget
{
    Q_OBJECT

public:
    enum ZoomMode { Percent = 0, WholePage = 1, PageWidth = 2, ManyPages = 3 };
    Q_ENUM(ZoomMode)

    explicit ReportPreview(QWidget *parent = nullptr);
    ~ReportPreview() override;

    // Shows the report from its first page (null: nothing).
    void setReport(const PreparedReport *report);
    const PreparedReport *report() const;

    int pageCount() const;
    int currentPage() const;   // 0 without pages

    void first();
    void prior();
    void next();
    void last();
    void setPage(int page);

    // 1.0 is 100 %; sets the mode Percent.
    void setZoom(double zoom);
    // The zoom in use (also what a mode worked out).
    double zoom() const;
    void setZoomMode(ZoomMode mode);
    ZoomMode zoomMode() const;
    // Pages side by side in ManyPages (2 by default).
    void setPagesAcross(int pages);

    void setThumbnailsVisible(bool visible);
    bool thumbnailsVisible() const;
    void setOutlineVisible(bool visible);
    bool outlineVisible() const;
    void setOutlineWidth(int width);

    // Shown on a right click on the pages; the form keeps ownership. Null: none.
    void setPageMenu(QMenu *menu);
    QMenu *pageMenu() const;

    // Scrolls by a mouse-wheel delta (120 a notch), as the forms pass on wheel turns.
    void scrollByWheel(int delta);

    // Prints the report (printReport): with the print dialog, or at once on the named printer
    // (empty: the default printer). True when it went to the printer.
    bool print(bool showDialog = true, const QString &printerName = QString(), int copies = 1);

    QScrollArea *pageArea() const;
    QWidget *thumbnails() const;
    QWidget *outline() const;

Q_SIGNALS:
    void pageChanged(int page, int pageCount);
    void zoomChanged(double zoom);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
    friend struct Private;
};

}   // namespace vyn::report
