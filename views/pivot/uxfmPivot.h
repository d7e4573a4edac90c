// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfmPivot: the base frame of the pivot analyses. It shows the rows of one view (SqlIndex) in the
// pivot grid pvMain, restricted by a period and two optional dates on DateField and by the fixed
// conditions of rdMain, with five ready date fields (year, quarter, month, week, day), a trend
// switch, top values and sorting by a summary, a filter warning and the drill-down of a cell.
//
// Calling order (the creator's): construction, [ChangeParams], AfterCreate, placing, BeforeShow
// (view, period, first refresh), OnShow (title, page "Dane"). A derived analysis adds its fields to
// pvMain's engine and fills DateField, CountField, SumFields, TrendFields, SortFields (after the date
// fields), SortByFields and FieldSettings in its AfterCreate after the base one:
//
//     void TfmZmwPv::AfterCreate()
//     {
//         TxfmPivot::AfterCreate();
//         DateField = QStringLiteral("DATA_WYSTAWIENIA");
//         const int kwota = pole(QStringLiteral("pvMainKWOTA"), QStringLiteral("KWOTA"), PivotArea::Data);
//         SortByFields.push_back(kwota);
//     }
//
// Fields are named by their index in pvMain's engine.

#include "pkgXViews_export.h"
#include "uvynFrame.h"
#include "uvynMap.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QDialog;
class QDateEdit;
class QLabel;
class QMenu;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class TvynComboBoxId2;
class TvynDbWhereControls2;
class TvynRefreshData;
class TvynView;
class TxUkladyAnaliz;
struct TxUkladyAnalizKlucz;
class QDate;

namespace vyn::fb {
class FbQuery;
class FbTransaction;
}   // namespace vyn::fb
namespace vyn::rtl {
class DataSource;
}
namespace pv {
struct TxPolePivota;
}
namespace vyn::widgets {
class ComboBoxEdit;
class EditItem;
class GridChartView;
class GridTableView;
class PivotChartLink;
class PivotGrid;
struct PivotCell;
struct PivotStyle;
enum class PivotArea;
}   // namespace vyn::widgets

using TAppMapa = std::map<QString, QString>;

class PKGXVIEWS_EXPORT TxfmPivot : public TvynFrame
{
    Q_OBJECT

public:
    // params is referenced until ChangeParams copies it; it must not be null.
    TxfmPivot(int sqlIndex, int unused, TAppMapa *params, QWidget *owner);
    // The creators' constructor: the frame keeps its own copy of the parameters.
    TxfmPivot(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TxfmPivot() override;

    // ---- lifecycle ----
    void AfterCreate() override;
    void BeforeShow() override;
    void OnShow() override;
    void BeforeDestroy() override;
    void ChangeParams() override;
    void Refresh(int mode) override;
    QString getTitle() override;

    // ---- virtual operations ----
    // True when the grid has a field bound to the column; the base changes nothing.
    virtual bool SetInterval(const QString &field, int interval);
    virtual void DodajWarunki();
    virtual void Uprawnienia();
    // Hides the fields of the filter area: they wait in the field list.
    virtual void HideFilterItems();
    virtual void Drukuj();

    // ---- fields ----
    // The first field bound to the column (ignoring case); -1 when none.
    int GetPvFieldByName(const QString &column) const;
    // A field of the derived frame: added to pvMain with its component name, column and area.
    int pole(const QString &name, const QString &column, vyn::widgets::PivotArea area, int areaIndex = -1);
    // The fields of a table (uxPolaPivota.h) in one update; their numbers by component name (a date
    // field's row by its own name).
    std::map<QString, int> DodajPolaTabeli(std::span<const pv::TxPolePivota> pola);
    // The group value of the week field: the ISO week; 53 for the December days of week 1.
    static int WeekGroupValue(const QDate &date);

    // ---- periods, dates and refresh ----
    void DateFromParams();
    // Today's date in a period box left unticked.
    void DzisWPustychDatach();
    // The period change: RefreshLock, the boxes and dates of the period's NUMER (DatyOkresu), then a
    // refresh when visible.
    void cbPczPropertiesChange();
    // The dates of a period number above 0: the period manager's current periods up to now.
    virtual void DatyOkresu(int numer, QDate &od, QDate &do_) const;
    void dtOdCloseUp();
    void PrepareView();

    // ---- trend, sorting, filters ----
    void Trend();
    void ControlsDep(int section);
    void PrepareSortFields();
    int GetSortField(int index) const;
    void SortSettingsWrite();
    void SortSettingsRead();
    bool IsFiltering() const;
    void SetFilterWarning();
    void ClearFilters();
    std::optional<vyn::widgets::PivotStyle> ContentStyle(const vyn::widgets::PivotCell &cell) const;
    std::optional<vyn::widgets::PivotStyle> FieldHeaderStyle(int field) const;

    // ---- details strip (shown when a derived frame makes paDetails visible) ----
    void Szczegoly();
    // tvMain shows the source rows of the cell.
    void RefreshDetail(const vyn::widgets::PivotCell &cell);
    // The values of the column captioned "ID" (or of the field ID) in tvMain's selected rows, "3,9";
    // "" without one.
    QString GetDetailsIds() const;

    // ---- drill-down ----
    vyn::widgets::EditItem *GetFieldSettings(const QString &name) const;
    bool ShowSumSummary(const QString &name) const;
    void DrillData(const vyn::widgets::PivotCell &cell);
    // Shows the modal drill-down window; null: QDialog::exec (tests look at the window instead).
    std::function<void(QDialog &)> PokazOknoSzczegolow;

    // ---- printing, export, title, help ----
    void DrukujGrid();
    // Format 1 TXT, 2 HTML, 3 XLSX ("XLS"), 4 XML of the grid with every group expanded, into the
    // file the save dialog gives; other numbers export nothing.
    void Eksportuj(int format);
    // The save dialog of the export (title "Eksportuj do pliku ...", the analysis's title proposed in the
    // user's documents folder); replaceable (tests): the proposed file and the filter in, the chosen
    // file out, "" when cancelled. The main window's status bar then says where the file went.
    std::function<QString(const QString &proponowany, const QString &filter)> WybierzPlikEksportu;
    // The field list window: the hidden fields, to be dragged back into the grid.
    void ShowCustomizationForm();

    // ---- the chart page ----
    // The chart follows the grid only while its page is shown, behind the wait window.
    void pcMainChange();
    void cbRodzajWykresuPropertiesChange();
    void PrintChart();
    // The title the frame shows and its prints carry.
    QString Tytul();
    void ShowTitle();
    void CentrujTytul();
    // Debug mode only: the SQL index, the parameters and the statement in a message box.
    void stxTytulDblClick() const;
    // The title without its layout part: the text before the last "[".
    QString TytulBezUkladu() const;
    // The layouts of this analysis: MAIN_INDEX_PIVOT_OFFSET + _@MAIN_INDEX, the file
    // user_<id>_qpv<_@MAIN_INDEX>_<_@MASTER_MI>.vyn.
    virtual TxUkladyAnalizKlucz KluczUkladow() const;
    void sbPomocClick();
    // The help page of the button "Pomoc": the configuration's SST_HELP_LINKS entry of the frame.
    virtual QString LinkPomocy() const;
    virtual bool SaRekordy() const;

    // ---- data ----
    int SqlIndex = 0;
    TvynView *View = nullptr;
    TAppMapa *Params = nullptr;
    TAppMapa OwnParams;
    std::unique_ptr<TvynDbWhereControls2> WhereControls;
    // The saved layouts (the current one: Uklady->IdUkladu); owned by the frame.
    TxUkladyAnaliz *Uklady = nullptr;
    QString CountField;
    std::vector<QString> SumFields;
    std::vector<int> TrendFields;
    std::vector<int> SortFields;
    std::vector<int> SortByFields;
    std::map<QString, vyn::widgets::EditItem *> FieldSettings;
    std::unique_ptr<TvynComboBoxId2> PeriodCombo;
    QString DateField;
    bool RefreshLock = false;
    bool DetailsShown = false;
    bool CustomizationSized = false;

    // ---- the form ----
    QWidget *paMain = nullptr;
    QWidget *paTitle = nullptr;
    QLabel *stxTytul = nullptr;
    QWidget *paButtons = nullptr;
    QToolButton *sbPomoc = nullptr;
    QToolButton *sbUklad = nullptr;
    QToolButton *sbKolumny = nullptr;
    QToolButton *sbEksportujGrid = nullptr;
    QToolButton *sbDrukujGrid = nullptr;
    QMenu *pmEksport = nullptr;
    QWidget *paFilters = nullptr;
    vyn::widgets::ComboBoxEdit *cbPcz = nullptr;
    QCheckBox *ckOd = nullptr;
    QDateEdit *dtOd = nullptr;
    QCheckBox *ckDo = nullptr;
    QDateEdit *dtDo = nullptr;
    QToolButton *sbFilters = nullptr;
    QWidget *paTrend = nullptr;
    QCheckBox *clbTrend = nullptr;
    QComboBox *cbTrend = nullptr;
    QWidget *paSort = nullptr;
    QComboBox *cbSort = nullptr;
    QComboBox *cbSortBy = nullptr;
    QSpinBox *sedTopValues = nullptr;
    QCheckBox *clbTopValues = nullptr;
    QTabWidget *pcMain = nullptr;
    QWidget *tsDane = nullptr;
    QWidget *paGrid = nullptr;
    QWidget *tsWykres = nullptr;
    vyn::widgets::GridChartView *cxgrChart = nullptr;
    QComboBox *cbRodzajWykresu = nullptr;
    QComboBox *cbUklad = nullptr;
    QCheckBox *ckZaznaczone = nullptr;
    QToolButton *sbPrintChart = nullptr;
    vyn::widgets::PivotChartLink *cxpvChartConnection = nullptr;
    vyn::widgets::PivotGrid *pvMain = nullptr;
    QWidget *paDetails = nullptr;
    QWidget *paShowDetails = nullptr;
    QToolButton *sbPokaz = nullptr;
    QTabWidget *pcDetails = nullptr;
    QWidget *tsSzczegoly = nullptr;
    vyn::widgets::GridTableView *tvMain = nullptr;
    QToolButton *sbDodaj = nullptr;
    QToolButton *sbEdytuj = nullptr;
    QToolButton *sbUsun = nullptr;
    QToolButton *sbDrukuj = nullptr;
    std::unique_ptr<QAbstractItemModel> mdDetails;
    int pvMainFieldData_Rok = -1;
    int pvMainFieldData_Kwartal = -1;
    int pvMainFieldData_Miesiac = -1;
    int pvMainFieldData_Tydzien = -1;
    int pvMainFieldData_Dzien = -1;
    std::unique_ptr<vyn::fb::FbTransaction> iqMainTransaction;
    std::unique_ptr<vyn::fb::FbQuery> iqMain;
    std::unique_ptr<vyn::rtl::DataSource> dsMain;
    std::unique_ptr<TvynRefreshData> rdMain;

protected:
    // A frame whose grid comes from elsewhere: the form without pvMain (paGrid empty).
    TxfmPivot(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner, bool designedGrid);
    TxfmPivot(int sqlIndex, int unused, TAppMapa *params, QWidget *owner, bool designedGrid);
    // Takes a grid as pvMain: filter lists, cell and header styles, sort fields and filter warning.
    void PodepnijSiatke(vyn::widgets::PivotGrid *grid);
    bool eventFilter(QObject *watched, QEvent *event) override;
    QString parametr(const QString &key, const QString &def = QString()) const;
    void ustawPrzyciski();
    // PeriodCombo lists the periods table (OPIS by NUMER, keyed by ID).
    void PowiazOkresy();

private:
    void zbuduj(bool designedGrid);
    void zbudujFiltry(QWidget *parent);
    void zbudujTrendISortowanie(QWidget *parent);
    void zbudujPolaDat();
    void zbudujWykres();
    void zbudujSzczegoly(QVBoxLayout *layout);
    void podepnij();
    std::vector<int> dateFields() const;
    bool wObszarzeOsi(int field) const;
    // The captions the derived frame's field tables gave, by field: kept over the view's.
    std::map<int, QString> m_podpisy;
};
