// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrintGrid: the window "Wydruk listy". It prints what a list shows through the grid print
// builder (GridsPrint) and shows the report in its own preview with page moves, zoom, printing
// and export. One print per form:
//     TfrPrintGrid form(owner);
//     form.PrintGrid(tvMain, detailViewOrNull, &params);   // "TYTUL", "UWAGI", "TABELA"
// For a table view whose data set is a Firebird query, the view's active filter is applied by
// the database: for the time of the preview the query reads
// "select * from ( <its text> ) where <MakeWhereFromFilter>"; its text, its filter's date format
// and its rows are put back when the preview closes, also when the print cannot be prepared.

#include "pkgXViews_export.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>

class QAction;
class QMenu;
class QToolButton;
class TxGridsPrintFastReport;
class TxPrintableGrid;

namespace vyn::report {
class ReportPreview;
}
namespace vyn::widgets {
class GridTableView;
struct FilterItemList;
}   // namespace vyn::widgets

using TAppMapa = std::map<QString, QString>;

class PKGXVIEWS_EXPORT TfrPrintGrid : public QDialog
{
    Q_OBJECT

public:
    explicit TfrPrintGrid(QWidget *owner);
    ~TfrPrintGrid() override;

    // Every column of the grid and each detail grid as a level; no filter. The modal result.
    int PrintGrid(TxPrintableGrid *grid, const QList<TxPrintableGrid *> &detailGrids, const TAppMapa *params);
    // The visible columns of the view (and of the detail view, when given), filtered as above. The
    // detail's rows print under every master row: its data set must follow the master's cursor.
    void PrintGrid(vyn::widgets::GridTableView *view, vyn::widgets::GridTableView *detail, const TAppMapa *params);

    // The SQL condition of filter criteria: column types from the table or view `tabela`.
    QString MakeWhereFromFilter(const vyn::widgets::FilterItemList &criteria, const vyn::widgets::GridTableView *view,
                                const QString &tabela) const;
    // The text with the view filter's wildcards written as SQL's ("%" and "_").
    static QString TranslateWildcards(const vyn::widgets::GridTableView *view, const QString &text);
    // The builder's options: title, today, "200", ["200", "Uwagi" when "UWAGI" is "1"], "poziomy".
    static QStringList Opcje(const TAppMapa *params);

    void BlokujPierwsza();
    void BlokujOstatnia();

    TxGridsPrintFastReport *GridsPrint = nullptr;
    vyn::report::ReportPreview *pvPodglad = nullptr;
    QWidget *paButtons = nullptr;
    QToolButton *sbPierwsza = nullptr;
    QToolButton *sbPoprzednia = nullptr;
    QToolButton *sbNastepna = nullptr;
    QToolButton *sbOstatnia = nullptr;
    QToolButton *sbRozmiar = nullptr;
    QToolButton *sbEksport = nullptr;
    QToolButton *sbDrukuj = nullptr;
    QToolButton *sbZamknij = nullptr;
    QMenu *puRozmiar = nullptr;
    QMenu *pmEksport = nullptr;

    // The query text the last filtered print read (empty when none was changed).
    QString OstatnieZapytanie;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void budujPrzyciski();
    void budujMenu();
    void ustawPowiekszenie(const QAction *pozycja);
    void eksportuj(int tag);
    void pokaz(const QStringList &opcje);
};
