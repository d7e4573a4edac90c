// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prints what a list shows: a report built in code from a master grid and any number of
// detail grids, each level a row of column titles over one row per record, shown in the
// report preview.
//
// Options, by line: 0 and 1 the title (printed when both are set), 3 the width of an empty
// remarks column (none when missing or not positive), 4 its title ("Uwagi"), 5 the
// orientation ("pionowy" / "portrait": portrait, else landscape).

#include "vyn_data16_export.h"

#include "uxGridSettings.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TxPrintableGrid;

namespace vyn::report {
class PreparedReport;
class Report;
struct Band;
struct Page;
}   // namespace vyn::report

class VYN_DATA16_EXPORT TxGridsPrintFastReport : public QObject
{
public:
    explicit TxGridsPrintFastReport(QObject *owner = nullptr);
    ~TxGridsPrintFastReport() override;

    // 1 when shown; -1 without master settings.
    int PrintGrid(TxGridSettings *master, std::vector<TxGridSettings> details, const QStringList *options);
    int PrintGrid(TxPrintableGrid *grid, const QList<TxPrintableGrid *> &detailGrids, const QStringList *options);
    // With selectedOnly, only the selected rows of the master grid (all rows when none is selected).
    int PrintGrid(TxPrintableGrid *grid, const QList<TxPrintableGrid *> &detailGrids, const QStringList *options,
                  bool selectedOnly, const QString &keyField);
    // The key texts of the selected rows: 1; 0 when none is selected; -2 missing arguments;
    // -3 no such key field.
    int ZaznaczonePola(TxPrintableGrid *grid, const QString &keyField, QStringList *keys);
    // Lays one level out on its header and data bands; level 0 is the master.
    void SetBands(TxGridSettings *settings, vyn::report::Band *header, vyn::report::Band *data, int level,
                  int remarksWidth, const QString &remarksTitle);

    vyn::report::Report *getReport() const { return m_report.get(); }
    int getExMargin() const { return ExMargin; }

    int MasterHeaderFontSize = 8;
    int DetailHeaderFontSize = 7;
    int MasterDataFontSize = 8;
    int DetailDataFontSize = 7;
    int DetailGridTitleFontSize = 7;
    int RowHeight = 15;
    int Indent = 40;
    int RightIndent = 5;
    bool MasterRotateColumnTitles = false;
    bool DetailShowGridTitle = false;
    // Called with the page of each print before it is laid out, so that a caller can adjust its bands.
    std::function<void(vyn::report::Page &)> OnPage;
    // Shows the prepared report in a preview of the caller's (default: the report engine's preview).
    std::function<void(const vyn::report::PreparedReport &)> OnShow;

private:
    static constexpr int ExMargin = 75;
    std::unique_ptr<vyn::report::Report> m_report;
    int m_width = 0;   // the printable row of the current print
};
