// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfmListaBazowa: the frame every list derives from. It shows the rows of one view (SqlIndex) in the
// grid cxgrMain, requeries them through rdMain, and hands the record commands to the logic object of
// LogicIndex. Its switches come from the parameter map ("_@..." texts, "1" switching on).
//
// Calling order (the creator's or the opener's): construction, Inicjalizuj, [ChangeParams],
// AfterCreate, placing, BeforeShow, OnShow ... Refresh ... BeforeDestroy, destruction. A subclass
// shows the grid, declares its columns (component names "tvMain" + field, the key column "tvMainID")
// and runs the first Refresh after BeforeShow:
//
//     TfmMszLst::TfmMszLst(TvynMap<QString> p, TvynMap<QObject *> o, QWidget *w) : TxfmListaBazowa(p, o, w)
//     {
//         setObjectName("fmMszLst");
//         cxgrMain->show();
//         tvMain->addColumn({"tvMainID", "ID", "", 60, false});
//         tvMain->addColumn({"tvMainKOD", "KOD"});
//     }
//
// The layout of the grid is kept per user in SETTINGS_DIRECTORY/user_<id>/qgr<MI>_<MAINLSTID><MASTER>.vyn
// and the filter controls' values in the user's filters file, section <component name>_LAST.

#include "pkgXViews_export.h"
#include "uvynFrame.h"
#include "uvynMap.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QSplitter;
class QToolButton;
class QVBoxLayout;
class TLog;
class TvynDbWhereControls2;
class TvynRefreshData;
class TvynView;
class TxPrintableGrid;

namespace vyn::fb {
class FbQuery;
class FbTransaction;
}   // namespace vyn::fb
namespace vyn::rtl {
class DataSource;
}
namespace vyn::widgets {
class DataSetModel;
class GridBandedTableView;
class GridCardView;
class GridChartView;
class GridControl;
class GridDragPayload;
class GridTableView;
struct SortKey;
class TreeList;
struct FilterItemList;
}   // namespace vyn::widgets

using TAppMapa = std::map<QString, QString>;

class PKGXVIEWS_EXPORT TxfmListaBazowa : public TvynFrame
{
    Q_OBJECT

public:
    // params is referenced until ChangeParams copies it; it must not be null.
    TxfmListaBazowa(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    // The creators' constructor: the frame keeps its own copy of the parameters.
    TxfmListaBazowa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TxfmListaBazowa() override;

    // ---- lifecycle ----
    void AfterCreate() override;
    void BeforeShow() override;
    void OnShow() override;
    void BeforeDestroy() override;
    void ChangeParams() override;
    void Refresh(int id) override;
    QString getTitle() override;

    // ---- virtual operations of the list ----
    virtual void DodajWarunki();
    virtual void DodajWarunkiDrzewko();
    virtual void RejestrujKontrolkiWarunkowe();
    virtual void Uprawnienia();
    virtual void RefreshRecord(int id, TAppMapa *values);
    virtual void AddRecord(TAppMapa *values = nullptr, TAppMapa *params = nullptr);
    virtual void EditRecord(TAppMapa *values = nullptr, TAppMapa *params = nullptr);
    virtual void CloneRecord(TAppMapa *values = nullptr, TAppMapa *params = nullptr);
    virtual void DeleteRecord(TAppMapa *params = nullptr);
    // The lists of this one's identifier (MainIndex) show figures of the records of `zrodla` (sums,
    // balances, what is still to pay): while one is open, each record command that writes through a
    // list of one of them, and each OdswiezPokazujace of one, refreshes it on its current row.
    void PokazujeDane(std::initializer_list<int> zrodla) const;
    // Refreshes the open lists that show figures of `zrodlo`'s records, `pomin` left as it is.
    static void OdswiezPokazujace(int zrodlo, const TxfmListaBazowa *pomin = nullptr);
    virtual int DodajRekord(TAppMapa *values, TAppMapa *params);
    virtual int EdytujRekord(TAppMapa *values, TAppMapa *params);
    virtual int KlonujRekord(TAppMapa *values, TAppMapa *params);
    virtual int UsunRekord(int id, TAppMapa *params);
    virtual bool Potwierdz();
    virtual bool Anuluj();
    virtual int BiezaceId();
    virtual int ExecCmd(const QString &command, TAppMapa *values);
    // Prints the list; 1 when printed, else 0 or below (nothing to print here).
    virtual int DrukujGrid();
    virtual QString GetSelectedIdList(const QString &field);
    virtual bool SaRekordy();
    virtual bool DropAccepted(const QString &sourceId, const QString &targetId);
    virtual void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord);
    virtual void CreateColumns();

    // ---- preparation ----
    void PrepareView();
    void HideButtons();
    void ShowTitle();
    void CentrujTytul();
    TvynView *getView() const { return View; }

    // ---- current and selected records ----
    int NextId();
    int MultiId(TAppMapa *params);
    int ZnajdzKolumne(const QString &field) const;   // column index in tvMain, -1 when none
    // The columns ZM1_WARTOSC … ZM10_WARTOSC take the names of the company's formula variables
    // (KONFIGURACJA.ZM1 … ZM10); the column of an empty slot is hidden and not offered to the user.
    void UstawKolumnyZmiennych();
    // Appends a bound column to tvMain, named "tvMain" + field; an editor item of the data module's
    // repository or none (the grid's own); a FormatFloat text its numbers show with, null: the editor's or
    // field's own (sorting and filtering keep the values). Returns the column's name.
    QString DodajKolumne(const char *field, int width, bool visible = true, bool customizable = true,
                         const char *editor = nullptr, const char *format = nullptr);

    // ---- layout and saved filters ----
    void Zapamietaj();
    void Przywroc();
    void ZapiszFiltry(bool last, const QString &name);
    void WczytajFiltry(bool last, const QString &name);
    // The layout file of this list for the logged-in user; "" when there is none.
    QString PlikUkladu() const;

    // ---- check column, colour marks and labels ----
    // The check column "CheckColumn" first in the shown table view (tvMain, else btvMain).
    void AddCheckColumn();
    // Values of the field over the ticked rows that pass the filter, "3,9"; "" without a check column.
    QString GetCheckedIdList(const QString &field);
    // Ticks the rows that pass the filter whose field value is in the list; others keep theirs.
    void SetCheckedIdList(const QString &ids, const QString &field);
    // Toggles a view row's tick: null becomes true, any other value its negation.
    void PrzelaczZaznaczenie(int row);
    // A press on a data cell of the check column toggles it; true when it did.
    bool tvMainMouseDown(vyn::widgets::GridTableView *view, Qt::MouseButton button, const QPoint &pos);
    // Space toggles every selected row; true when it did.
    bool tvMainKeyDown(int key);
    // The selected ids ("4,9,2"), else the current record's, else "".
    QString IdZaznaczonychRekordow();
    void sbZmienKolorClick();
    // Fills pmEtykiety with the labels of this list's entity and "Usuń".
    void pmEtykietyPopup();
    // The label of the item's tag (-1: none) on the selected records.
    void miEtykietaClick(int tag);
    void PrzypiszEtykiete();
    void HistoriaRekordu();
    // A click on a link cell: web addresses and files open through the shell function (only http,
    // https and mailto addresses and existing files that are not programs), e-mail addresses start
    // a message of the MI_EML logic object. True when the cell is a link cell with a text.
    bool tvMainCellClick(vyn::widgets::GridTableView *view, int row, int column);
    // The hand cursor over web and e-mail cells.
    void tvMainMouseMove(vyn::widgets::GridTableView *view, const QPoint &pos);
    // The colour dialog (an invalid colour cancels); replaceable, e.g. by tests.
    std::function<QColor()> WybierzKolor;

    // ---- grid mode, sorting and the basic filter ----
    void GridMode(bool on);
    // The sort order of tvMain as an ORDER BY list, "KOD, DATA DESC"; "" when unsorted.
    QString OdczytajSortowanie() const;
    // The order the server reads rows not all read in, as the grid would sort them: the sort, texts
    // by their upper case (a text's stored upper case RD_<column>_SORT where the statement reads
    // one), ties by the grid's key column in the last key's direction ("UPPER(KOD) DESC, ID DESC").
    QString KolejnoscSerwera() const;
    // The columns that tell apart rows of one key, after it: a list grouped by its keys
    // (rdMain->GroupKeys, "ID, CENA_ZAKUPU") has a row per key and price. The grid and the server
    // break ties by them alike.
    QStringList KolumnyRemisow() const;
    // Whether rows not all read sort on the server by these keys: each a column of the list's view
    // that its statement reads, the key too, and nothing else orders its statement or groups it
    // (but by GroupKeys).
    virtual bool SortowanieNaSerwerze(const std::vector<vyn::widgets::SortKey> &klucze) const;
    // Grid mode (ORDER BY the sort alone), or rows left to read (KolejnoscSerwera): the server sorts,
    // one requery; else only merging follows.
    void DataControllerSortingChanged();
    // Grid mode: the filter's condition becomes rdMain's "_@ WHERE " clause; a changed clause
    // requeries once.
    void DataControllerFilterBeforeChange();
    // The SQL condition of filter items, made by the action "LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER";
    // "" when it gives none.
    QString MakeWhereFromFilter(const vyn::widgets::FilterItemList &items) const;
    // Grid mode: the footer values come from the server while the footer is shown, read after the
    // rows are shown (a queued call): counting many rows never delays the first screen.
    void DataControllerSummaryAfterSummary();
    // A requery starts: the queued footer statement, if any, is dropped (the requery queues its
    // own); true when one was.
    bool PorzucPodsumowania();
    void ObliczPodsumowania();
    // The view the footer's aggregates read: WidokLiczby where it gives the same figures, else View's.
    QString WidokPodsumowan(const QStringList &pola, bool tylkoLiczby) const;

    // ---- export ----
    // The export items' click: the sender's tag is the format, when the grid shows rows.
    void miExpTXTClick(const QAction *sender);
    // Saves the shown table view, every row with every group expanded, to a file the user picks:
    // 1 text, 2 HTML, 3 XLSX, 4 XML; any other number does nothing.
    void Eksportuj(int format);
    // The save dialog (folder, filter "description|pattern"; "" cancels); replaceable, e.g. by tests.
    std::function<QString(const QString &folder, const QString &filter)> WybierzPlikEksportu;

    // ---- defaults, parameters and drag targets ----
    void PrzywrocUstawieniaDomyslne();
    void SetParam(const QString &key, const QString &value);
    // The first whole number of a key parameter, empty without one; each part that is none is
    // named in a WARNING line, so a bad key neither reaches the SQL nor drops the valid one.
    QString kluczParametru(const QString &key) const;
    // The same key written back as the parameter (when one was given), for the list's later reads.
    QString ustawKluczParametru(const QString &key);
    // The key of the data row at a point of tvMain's table; 0 when none.
    int GetDestRecId(const QPoint &pos) const;
    // A drag over tvMain from a tree list frame or another list: sets DragIds, asks DropAccepted.
    bool tvMainDragOver(const vyn::widgets::GridDragPayload &payload);
    // The drop: OnDrop(source, ids, target record id or "0").
    void tvMainDragDrop(const vyn::widgets::GridDragPayload &payload, int targetId);

    // ---- group tree panel ----
    // Re-reads the groups and focuses the group of the id (below 1: the one focused before).
    void RefreshTreeList(int id);
    // The focused group's id; 0 when none.
    int FocusedGroup() const;
    // Add a group under the focused one, edit or delete the focused one (MI_GPU; a group with
    // products of MI_PRD is not deleted).
    void sbDodajGrupeClick();
    void sbEdytujGrupeClick();
    void sbUsunGrupeClick();
    // Enter requeries (and moves to a grid with rows), Space closes the panel; true when handled.
    bool tlFilterKeyUp(int key);

    // ---- view options ----
    QWidget *GetGridView() const;
    vyn::widgets::GridTableView *GetTableView() const;
    void HideCaptions();
    // Hides a column (by name or field) for good: not shown, not offered, not grouped or sorted.
    void HideColumn(const QString &name);
    void cxgrMainFocusedViewChanged(QWidget *view);
    // The filter builder opened from the frame offers no file buttons.
    static void tvMainFilterControlDialogShow(QWidget *dialog);
    void HideTabs();
    void SetDataGroupDisplayText();
    void UstawFiltryPodstawowe();
    void ActivateFilter();
    void AddFilterToFilterBox();
    void OdswiezCellMerging();
    bool GrupyOtwarte() const;
    void OtworzGrupy(bool open);

    // ---- handlers ----
    void miWyszukiwarkaClick();
    void miPodsumowaniaClick();
    void miGrupowanieClick();
    void miDostosujSzerokoscClick(bool fromMenu);
    void miZawijajTekstClick(bool fromMenu);
    void miScalajKomorkiClick(bool fromMenu);
    void miZaznaczWszystkieClick();
    void miUsunZaznaczenieClick();
    void sbKolumnyClick();
    void sbDrukujGridClick();
    void stxTytulDblClick();
    // The text stxTytulDblClick shows.
    QString ListInfo() const;
    bool tvMainCellDblClick(int row, int column);
    bool tvMainKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void tvMainMouseWheel(int delta);
    // Prints a plain grid, with its detail grids as levels, through the grid-print window shown
    // modally; no grid, no print.
    static void DrukujSiatkeFastRep(QWidget *owner, TxPrintableGrid *grid, const QList<TxPrintableGrid *> &detailGrids,
                                    const TAppMapa *params);

    // ---- data ----
    bool DefaultsRestored = false;
    int MainIndex = -1;
    int LogicIndex = 0;
    int SqlIndex = 0;
    TLog *LogicObject = nullptr;
    TvynView *View = nullptr;
    TAppMapa *Params = nullptr;
    TAppMapa OwnParams;
    std::unique_ptr<TvynDbWhereControls2> WhereControls;
    std::function<void(QObject *sender)> OnRecordDblClick;
    QString DragDropId;
    QString MainLstId;
    TAppMapa FieldsParams;
    int RefreshCount = 0;
    int SummaryCount = 0;   // aggregate statements of the server footer run
    // A view of the same rows per key as View for conditions on its own columns, without the joins
    // a count needs not: the footer counts over it when every condition and counted column is one of
    // its columns and no grid filter applies. "": none.
    QString WidokLiczby;
    // The view the rows are read from in place of the record's own, set before the list is prepared:
    // the same rows and columns, joined for this list's order and conditions, described by the
    // record's columns. "": the record's view.
    QString WidokOdczytu;
    QString DragIds;
    int CheckColumn = -1;   // column index of the check marks in CheckView, -1 when none
    vyn::widgets::GridTableView *CheckView = nullptr;
    // A table view of a level of the subclass's own that the view commands act on instead of
    // tvMain and btvMain; null: none.
    vyn::widgets::GridTableView *WidokWlasny = nullptr;

    // ---- the form ----
    QWidget *paMain = nullptr;
    QWidget *paTitle = nullptr;
    QLabel *stxTytul = nullptr;
    QWidget *paButtons = nullptr;
    QToolButton *sbDodaj = nullptr;
    QToolButton *sbEdytuj = nullptr;
    QToolButton *sbKlonuj = nullptr;
    QToolButton *sbUsun = nullptr;
    QWidget *bvl1 = nullptr;
    QToolButton *sbDrukuj = nullptr;
    QToolButton *sbKolumny = nullptr;
    QToolButton *sbEksportujGrid = nullptr;
    QToolButton *sbDrukujGrid = nullptr;
    QWidget *paFilters = nullptr;
    QLabel *laFilter = nullptr;
    QSplitter *splFilter = nullptr;
    QWidget *paFilter = nullptr;
    vyn::widgets::TreeList *tlFilter = nullptr;
    QCheckBox *ckGrupyWynik = nullptr;
    QToolButton *sbDodajGrupe = nullptr;
    QToolButton *sbEdytujGrupe = nullptr;
    QToolButton *sbUsunGrupe = nullptr;
    vyn::widgets::GridControl *cxgrMain = nullptr;
    vyn::widgets::GridTableView *tvMain = nullptr;
    vyn::widgets::GridChartView *chvChart = nullptr;
    vyn::widgets::GridCardView *cvCard = nullptr;
    vyn::widgets::GridBandedTableView *btvMain = nullptr;

    QMenu *pmGrid = nullptr;
    QMenu *pmWidok = nullptr;
    QMenu *pmEksport = nullptr;
    QMenu *pmRamka = nullptr;
    QMenu *pmEtykiety = nullptr;
    QMenu *pmBlank = nullptr;
    QAction *miDodajRekord = nullptr;
    QAction *miEdytujRekord = nullptr;
    QAction *miKlonujRekord = nullptr;
    QAction *miUsunRekord = nullptr;
    QAction *miHistoria = nullptr;
    QAction *miSeparator1 = nullptr;
    QAction *miOdswiezRekord = nullptr;
    QAction *miOdswiezWidok = nullptr;
    QAction *miSeparator2 = nullptr;
    QAction *miZaznaczWszystkie = nullptr;
    QAction *miUsunZaznaczenie = nullptr;
    QAction *miOdwrocZaznaczenie = nullptr;
    QAction *miKolor = nullptr;
    QAction *miSeparator3 = nullptr;
    QAction *miLstInfo = nullptr;
    QAction *miDostosujWidok = nullptr;   // the view menu inside pmGrid
    QAction *miWyszukiwarka = nullptr;
    QAction *miPodsumowania = nullptr;
    QAction *miGrupowanie = nullptr;
    QAction *miDostosujSzerokosc = nullptr;
    QAction *miZawijajTekst = nullptr;
    QAction *miScalajKomorki = nullptr;
    QAction *miZapiszUklad = nullptr;
    QAction *miFiltrowanie = nullptr;
    QAction *miUstawieniaDomyslne = nullptr;
    QAction *miExpTXT = nullptr;
    QAction *miExpHTML = nullptr;
    QAction *miExpXLS = nullptr;
    QAction *miExpXML = nullptr;

    std::unique_ptr<vyn::fb::FbTransaction> iqMainTransaction;
    std::unique_ptr<vyn::fb::FbQuery> iqMain;
    std::unique_ptr<vyn::rtl::DataSource> dsMain;
    std::unique_ptr<vyn::widgets::DataSetModel> mdMain;
    std::unique_ptr<TvynRefreshData> rdMain;
    std::unique_ptr<vyn::fb::FbQuery> qFilter;
    std::unique_ptr<vyn::rtl::DataSource> dsFilter;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // A parameter with its default; an empty value gives the default.
    QString parametr(const QString &key, const QString &def = QString()) const;
    int parametrInt(const QString &key, int def) const;
    bool widocznaSiatka() const;
    bool widoczneDrzewko() const;
    bool dostepny(const QToolButton *button) const;
    // False and the information message when the right named by the key is not held.
    bool maUprawnienie(const QString &key) const;
    // Whether the current record is the user's to read only (its object says so).
    bool tylkoDoPodgladu();
    // 0 after the message of a missing function: the list has no logic object.
    int brakLogiki() const;

private:
    enum class RodzajLacza { Brak, Www, Email, Plik };
    static RodzajLacza rodzajLacza(const vyn::widgets::GridTableView *view, int column);
    void zbuduj();
    void zbudujPrzyciski(QVBoxLayout *layout);
    void zbudujSiatke();
    void zbudujMenu();
    void zbudujSkroty();
    void pokazPasekTytulu();
    static TxfmListaBazowa *listaZFokusem();
    static QAction *akcjaListyZFokusem(const QString &nazwa);
    void podepnij();
    void inicjuj();
    void wyrejestruj();
    void zapiszUstawienia();
    void przejdzNaRekord(int id);
    int ZmienZaznaczone(const QString &ids, const QString &field, const QString &value);
    QString kluczWidoku() const;
    int kluczWiersza(int row) const;
    QString wartoscWiersza(int row, int column) const;

    bool m_grupyOtwarte = true;
    struct Sumy
    {
        QString polecenie;   // the last aggregate statement since the last requery
        std::map<QString, QString> wartosci;
    } m_sumy;
    bool m_sumyCzekaja = false;   // a footer's aggregate statement queued
    bool m_sumyZostaja = false;   // the requery running changes the order only: the figures stand
    int m_sumyPokolenie = 0;      // requeries started: a queued statement of an earlier one is dropped
    // The columns of the count view named by m_widokKolumnLiczby, read once by this list.
    mutable QString m_widokKolumnLiczby;
    mutable std::vector<QString> m_kolumnyLiczby;
    std::unique_ptr<TvynView> m_widokOdczytu;   // WidokOdczytu under the record's columns
    QMetaObject::Connection polaczenieFiltra;
};
