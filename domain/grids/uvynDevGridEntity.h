// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynDevGridEntity: the generated grid ("GUI" = "DEV_EXPRESS_GRID" or "DEV_EXPRESS_GRID_BANDED" of
// the presentation generator). The base entity makes the query and its data source; this one adds a
// grid owned by the "OWNER" widget and named by "FRAME_NAME", with one level per letter of "POZIOMY"
// (default "T"): "T" table view, "B" banded view, "C" chart view, "K" card view; other letters are
// skipped. Columns come from the presentation set "PARAM_SET" and the field descriptions of MTabel.
//
// Other keys read: "GRID_MODE" (present: rows fetched on demand, the filter and the sort go to the
// query), "INI_PATH" (folder of the layout files; none: nothing saved or restored), "MULTI_SELECT"
// ("1"), "GRID_ORDER_BY" ("KOD=DESC:NAZWA=ASC"), "GRID_FILTER", "GRID_FILTER_VALUE",
// "GRID_FILTER_OPIS", and the chart and card keys of TvynDevGridViews.
//
// Layout files: iniPath + "_T", "_B" or "_C" + ".ini", stored without filter and summaries, restored
// with both; card views are never stored.

#include "pkgTarvo_export.h"
#include "uvynAction.h"
#include "uvynMap.h"
#include "uvynPresentation.h"

#include <QString>
#include <functional>
#include <memory>

class TLog;
class TvynDbTableField;
class TvynParametry;
class TvynPresentationSet;

namespace vyn::widgets {
class GridBandedTableView;
class GridControl;
class GridTableView;
struct FilterCondition;
struct FilterItemList;
struct FilterSqlOptions;
}   // namespace vyn::widgets

class PKGTARVO_EXPORT TvynDevGridEntity : public TvynPresentationEntity
{
    Q_OBJECT

public:
    // Builds the grid, its levels and views; restores saved layouts when their files exist.
    TvynDevGridEntity(TvynInterface *registry, TvynParametry *params);
    // The grid stays with its owner.
    ~TvynDevGridEntity() override;

    // The display format of a view column's repository item (GET_EDIT_DISPLAY_FORMAT); "" without one.
    virtual QString getDisplayFormat(const vyn::widgets::GridTableView &view, int column);
    // A styling hook for every table and banded view; nothing here.
    virtual void ustawStyle(TvynParametry *params, vyn::widgets::GridTableView *view);
    // The table of the presentation set whose field a column name ("T_"/"B_" + table + "_" + field,
    // or table + "_" + field) names; the last match wins; "" when none.
    virtual QString getTableFromColumnName(const QString &columnName);
    virtual vyn::widgets::GridControl *getGrid();
    // Saves the visible table, banded and chart views (nothing without INI_PATH).
    virtual void zapiszUklad();
    // Restores every table, banded and chart view from its file, when it exists.
    virtual void wczytajUklad();
    // Mouse wheel over a table view: a positive delta moves to the previous record, else to the
    // next; always handled, so the view does not scroll.
    virtual void rolkaMyszy(vyn::widgets::GridTableView *view, int delta, bool &handled);

    using TvynPresentationEntity::getId;
    // The key of the focused record (with "POPRZEDNI" = "1" of its neighbour, the focus staying);
    // with multi-selection on, "_PK_LIST" = the selected keys as comma text (an existing entry
    // stays). 0 without a visible table or banded view. The data set is not moved.
    int getId(TvynMap<QString> &values);

    // The grid filter as an SQL condition (" (  ) " when empty); types from MTabel, literals through
    // "PREAPARE_DB_VALUE".
    QString MakeWhereFromFilter(const vyn::widgets::FilterItemList &criteria);
    // Grid mode: a filter change becomes the entity's condition and the query runs again.
    void DataControllerFilterBeforeChange(const vyn::widgets::FilterItemList &criteria);

    // Key-up of a table view: F5 refresh, F3 filter row, F4 filter box, Ctrl+G group-by box;
    // true when the key was used.
    bool onKeyUp(vyn::widgets::GridTableView *view, int key, Qt::KeyboardModifiers modifiers);
    // On the grid's first view, taken as a table view.
    void panelWyszukiwanie();
    void panelFiltr();
    void panelGrupowanie();
    void dostosujSzerokoscKolumn();
    // Loads a saved filter file (the grid's filter text format) into the last view of the kind
    // 'T', 'B' or 'C'; nothing for another kind or when the grid has none.
    void wczytajFiltr(const QString &plik, QChar rodzaj);

    // Built by the constructor, once per letter.
    vyn::widgets::GridTableView *stdGrid(TvynParametry *params);
    vyn::widgets::GridBandedTableView *bandedGrid(TvynParametry *params);
    void setDefaultPropertiesStd(vyn::widgets::GridTableView *view);
    void setDefaultViewPropertiesStd(vyn::widgets::GridTableView *view);
    void setDefaultPropertiesBanded(vyn::widgets::GridBandedTableView *view);
    void setDefaultViewPropertiesBanded(vyn::widgets::GridBandedTableView *view);

    QString getIniPath() const { return iniPath; }
    bool isGridMode() const { return gridMode; }
    // The ORDER BY text a grid-mode sort adds to the query ("" when unsorted).
    QString getOrderBy() const { return orderByClause; }

    // The walker options both converters share: literals through "PREAPARE_DB_VALUE" of the
    // registry by the type a condition's field has; a value whose type is empty or unknown is
    // quoted text; a text that is no number of a number field matches nothing.
    // A view's data set, when given, tells the fields that are no text.
    static void opcjeLiteralow(vyn::widgets::FilterSqlOptions &opcje, TvynInterface *registry,
                               std::function<QString(const vyn::widgets::FilterCondition &)> typ,
                               const vyn::widgets::GridTableView *widok);

Q_SIGNALS:
    // An editable (EDYCJA) cell got a new value, kept in the view: the frame or form showing the
    // grid writes it itself. Without a receiver the general writer saves the cell through the logic
    // object registered for the column's table (its edit right, validation and checks), keyed by the
    // table's key in the data set; a column without either does not edit (nothing would write it).
    void komorkaZmieniona(const QString &field, int row, const QVariant &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dodajPoziom(TvynParametry *params, QChar litera, const QString &nazwa);
    bool wiecejRekordowNiz(int ile) const;
    void przechwycKlawiszeFiltru(vyn::widgets::GridTableView *widok);
    void zbudujKolumny(vyn::widgets::GridTableView *widok, bool tabela);
    bool zapisKomorekObslugiwany(const vyn::widgets::GridTableView &widok, int kolumna);
    TLog *logikaKolumny(const vyn::widgets::GridTableView &widok, int kolumna);
    bool zmienKomorke(vyn::widgets::GridTableView *widok, int wiersz, int kolumna, const QVariant &wartosc);
    void sortowanieIFiltr(vyn::widgets::GridTableView *widok, TvynParametry *params);
    static int kolumnaPola(const vyn::widgets::GridTableView &widok, const QString &pole);
    void wlaczTrybSiatki(vyn::widgets::GridTableView *widok);
    void sortujZapytanie(vyn::widgets::GridTableView *widok);
    int kolumnaKlucza(const vyn::widgets::GridTableView &widok, const QString &klucz);
    QString kolumnaZrodlowa(const vyn::widgets::FilterCondition &c);

    struct Private;
    std::unique_ptr<Private> d;

    vyn::widgets::GridControl *grid = nullptr;
    QString iniPath;
    bool gridMode = false;
    int filterRowThreshold = 4;
};

// "LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER": objects FILTER_CRITERIA_ITEM_LIST (a
// vyn::widgets::FilterCriteriaObject) and GRID (a vyn::widgets::GridControl, whose first view gives
// the wildcards), value TABELA; inserts the condition under "_WHERE" and answers 1; -1, -2, -3 with
// a log line when one is missing. Text fields are compared in upper case.
class PKGTARVO_EXPORT TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter : public TvynAction
{
public:
    TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter();
    QVariant Action(TvynParametry *p) override;

    // The field type of a table or view: MTabel's "TYP", else the dictionary records of AppIF.
    static QString typPola(const QString &tabela, const QString &pole);
    // The condition of a list's filter over the table or view `tabela`: fields typed by typPola,
    // text fields written UPPER(field), values upper-cased before the wildcards of `widok` are
    // translated, literals through "PREAPARE_DB_VALUE" of `registry`. The bounds of BETWEEN keep
    // their case unless `graniceWielkimi`. The grid print form and the action share it.
    static QString warunekListy(const vyn::widgets::FilterItemList &kryteria, const vyn::widgets::GridTableView *widok,
                                const QString &tabela, TvynInterface *registry, bool graniceWielkimi);

private:
    QVariant warunek(TvynParametry *p);
};
