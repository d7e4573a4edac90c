// SPDX-License-Identifier: GPL-3.0-or-later
// The base list frame: refresh and conditions, current and selected records, the record commands,
// the menus' handlers, keys, wheel and double click, printing and the list information.
#include "uxfmListaBazowa.h"

#include "DataSetModel.h"
#include "EditItem.h"
#include "FbQuery.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "MessageBox.h"
#include "TreeList.h"
#include "uAppBrakFunkcji.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynDbTech.h"
#include "uvynRefreshData.h"
#include "uvynView.h"

#include <QCheckBox>
#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <QSplitter>
#include <QStringList>
#include <QToolButton>

namespace {

// Carries out the list's daily work: requerying, finding the current and selected ids, running the
// record commands and answering menus, keys and the mouse. A record command that changes data
// passes the work to the logic object and, on a positive result, refreshes this list and then the
// other open lists registered as showing its data. Refresh is the hub: it rebuilds the filter
// conditions, reruns the query and puts the focus back by key.
const QString kBrakUprawnienListaBazowaRekordy =
    QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");
const QString kBrakKolumnyId =
    QStringLiteral("Do poprawnego działania trybu 'Multiselect' wymagana jest kolumna tvMainID dla pola ID!");

// The frame's class name as its own code names it (the most derived class).
QString nazwaKlasy(const QObject *obiekt)
{
    int status = 0;
    // The demangled name is allocated with malloc, so the pointer must release it with std::free.
    std::unique_ptr<char, void (*)(void *)> nazwa(
        abi::__cxa_demangle(typeid(*obiekt).name(), nullptr, nullptr, &status), std::free);
    const QString pelna = status == 0 && nazwa ? QString::fromLatin1(nazwa.get())
                                               : QString::fromLatin1(obiekt->metaObject()->className());
    // Cuts the namespace off: "a::B" gives "B". Without a colon lastIndexOf returns -1, and mid(0)
    // keeps the whole name.
    return pelna.mid(pelna.lastIndexOf(u':') + 1);
}

bool trybDebugListaBazowaRekordy()
{
    return AppDebug && AppDebug->IsDebug();
}

// The caller's map, or an empty one of the call's own.
TAppMapa *albo(TAppMapa *mapa, TAppMapa &zapas)
{
    return mapa ? mapa : &zapas;
}

}   // namespace

// ---- refresh and conditions ----

void TxfmListaBazowa::Refresh(int id)
{
    // The id has three cases: above zero it names the record to land on, 0 keeps the current
    // record, and below zero the first row gets the focus. A list whose rdMain is not active
    // ignores the call.
    if (!rdMain->Active)
        return;
    // Visibility is read once, so that beginUpdate and endUpdate stay paired even if it changes
    // during the refresh.
    const bool siatka = widocznaSiatka();
    if (siatka)
        tvMain->beginUpdate();
    // In this mode the refresh goes to the first row, whatever id the caller asked for.
    if (parametrInt(QStringLiteral("_@GRID_MODE"), 0) == 1)
        id = -1;
    // The tree and the filter controls both insert into this container, so it is emptied first;
    // otherwise the condition of a group left earlier would go on filtering.
    rdMain->FilterConditions.clear();
    tvMain->setTieColumns(KolumnyRemisow());
    DodajWarunkiDrzewko();
    DodajWarunki();
    if (trybDebugListaBazowaRekordy()) {
        AppDebug->SqlD(QStringLiteral("iqMain->Active"),
                       iqMain->isActive() ? QStringLiteral("true") : QStringLiteral("false"));
        AppDebug->WpiszSql(QStringLiteral("befor refresh time"));
    }
    // The current id has to be read before DoRefresh replaces the rows.
    const int pozycja = id == 0 ? BiezaceId() : id;
    rdMain->DoRefresh(pozycja > 0 ? pozycja : -1);
    if (trybDebugListaBazowaRekordy()) {
        AppDebug->SqlD(QString::fromLatin1(metaObject()->className()) + QStringLiteral("->rdMain"), rdMain->ShowSql());
        AppDebug->WpiszSql(QStringLiteral("after refresh time"));
    }
    if (siatka) {
        przejdzNaRekord(id < 0 ? -1 : pozycja);
        tvMain->endUpdate();
    }
    ++RefreshCount;
    // The counter is raised just before, so the first completed refresh sees 1 and creates the
    // columns, while an inactive call that returned early does not count.
    if (RefreshCount == 1 && !MainLstId.isEmpty())
        CreateColumns();
}

// Focuses the row of the key (the first row for -1 or a key not found) and selects it. A key the
// refresh did not find is not looked for again: that would read every row.
void TxfmListaBazowa::przejdzNaRekord(int id)
{
    if (tvMain->rowCount() == 0)
        return;
    // The tests run from left to right, so the view is searched only when the data set already
    // stands on the wanted key.
    if (id <= 0 || rdMain->xIdRekordu() != id || !tvMain->locate(kluczWidoku(), id))
        tvMain->setFocusedRow(0);
    const int r = tvMain->focusedRow();
    if (r >= 0 && !tvMain->selectedRows().contains(r))
        tvMain->selectRow(r, false);
}

// The map is ignored and the whole list is requeried, even when one record changed. An id of 0
// therefore keeps the current record, as in Refresh.
void TxfmListaBazowa::RefreshRecord(int id, TAppMapa *)
{
    Refresh(id);
}

void TxfmListaBazowa::DodajWarunki()
{
    // The parameter switches off the conditions of the filter controls; the tree's condition is
    // added separately and stays in force.
    if (!WhereControls || parametr(QStringLiteral("_@DISABLE_FILTERS")) == u"1")
        return;
    WhereControls->AddConditions(rdMain->FilterConditions);
}

void TxfmListaBazowa::DodajWarunkiDrzewko()
{
    // A hidden tree counts as having no focused node, so a group chosen earlier stops filtering
    // once the tree is put away.
    const vyn::widgets::TreeListNode *wezel = widoczneDrzewko() ? tlFilter->focusedNode() : nullptr;
    if (!wezel || wezel->dataRow() < 0)
        return;
    const QString pole = parametr(QStringLiteral("_@TL_FILTER_FIELD"));
    const QString grupa = qFilter->text(wezel->dataRow(), qFilter->fieldIndex(QStringLiteral("ID")));
    // A group id of zero or less, or a text that is not a number, adds no condition.
    if (grupa.toInt() <= 0)
        return;
    using namespace vynSqlGlobal;
    // With the box ticked a stored procedure turns the group into a list of ids matched with woIn;
    // otherwise the one group id must match exactly.
    if (ckGrupyWynik->isChecked()) {
        TAppMapa we{{QStringLiteral("PI_GPRUZ_ID"), grupa}, {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1")}};
        TAppMapa wy;
        AppLog::SPExecute(AppIF->IConst(QStringLiteral("SPI_P_GPRUZ_IDS")), &we, &wy);
        // The list as the procedure gave it; an empty list matches nothing.
        QString lista = AppLog::vynValue(&wy, QStringLiteral("PO_WYNIK_IDS"));
        lista.replace(u',', u'\n');
        rdMain->FilterConditions.insert({pole, TvynDbWhereConditions(woIn, lista, QString(), false, false)});
    } else {
        rdMain->FilterConditions.insert({pole, TvynDbWhereConditions(woEqual, grupa, QString(), false, false)});
    }
}

// ---- current and selected records ----

QString TxfmListaBazowa::kluczWidoku() const
{
    const QString klucz = rdMain->getKeyField();
    return klucz.isEmpty() ? QStringLiteral("ID") : klucz;
}

QString TxfmListaBazowa::wartoscWiersza(int row, int column) const
{
    return tvMain->value(row, column).toString();
}

// Takes a row of the view and maps it to the source row before reading the key, because sorting or
// grouping can make the two differ. Rows out of range and rows without data give 0, which lets
// NextId pass a neighbour it has not checked.
int TxfmListaBazowa::kluczWiersza(int row) const
{
    if (row < 0 || row >= tvMain->rowCount() || !tvMain->isDataRow(row))
        return 0;
    const int zrodlo = tvMain->sourceRow(row);
    return mdMain->value(zrodlo, mdMain->fieldIndex(kluczWidoku())).toInt();
}

// The focused data row of a visible grid comes first. On a group row, or with no focus, the data
// set's own record is used.
int TxfmListaBazowa::BiezaceId()
{
    if (!rdMain->xSaRekordy())
        return 0;
    if (widocznaSiatka()) {
        const int r = tvMain->focusedRow();
        if (r >= 0 && tvMain->isDataRow(r))
            return kluczWiersza(r);
    }
    // A negative id from the data set is returned as 0, so callers can test for a value above
    // zero.
    return std::max(0, rdMain->xIdRekordu());
}

int TxfmListaBazowa::NextId()
{
    if (!widocznaSiatka())
        return 0;
    const int n = tvMain->rowCount();
    if (n <= 1)
        return 0;
    const int f = tvMain->focusedRow();
    // Takes the row below, or the one above when the last row is focused: of 5 rows, focus 2 and
    // focus 4 both lead to row 3.
    return kluczWiersza(f + 1 == n ? f - 1 : f + 1);
}

// Gathers ids from the check column if there is one, otherwise from the grid's multiple selection;
// if that yields nothing, the current record is taken. Ids 4 and 9 give the result 2 and, in
// params, _@MULTISELECT "1", _@ITEMS_COUNT "2" and _@PK_LIST "4,9".
int TxfmListaBazowa::MultiId(TAppMapa *params)
{
    QStringList ids;
    if (CheckColumn >= 0) {
        ids = GetCheckedIdList(QStringLiteral("ID")).split(u',', Qt::SkipEmptyParts);
    } else if (widocznaSiatka() && tvMain->multiSelect()) {
        const int kolumna = tvMain->columnIndex(QStringLiteral("tvMainID"));
        // The selection is read through the column named tvMainID. Without it the user gets the
        // message, and the current record below takes the selection's place.
        if (kolumna < 0 || tvMain->column(kolumna).name.compare(QStringLiteral("tvMainID"), Qt::CaseInsensitive) != 0) {
            AppIF->Kom(kBrakKolumnyId, vynKmn::kmnBlad);
        } else {
            for (int r : tvMain->selectedRows())
                if (tvMain->isDataRow(r))
                    ids << wartoscWiersza(r, kolumna);
        }
    }
    if (ids.isEmpty()) {
        const int biezacy = BiezaceId();
        if (biezacy > 0)
            ids << QString::number(biezacy);
    }
    const int c = int(ids.size());
    if (params) {
        (*params)[QStringLiteral("_@MULTISELECT")] = c > 1 ? QStringLiteral("1") : QStringLiteral("0");
        (*params)[QStringLiteral("_@ITEMS_COUNT")] = QString::number(c);
        // With no ids the key is left as the caller had it, so the count has to be tested before
        // the list is read, as IdZaznaczonychRekordow does.
        if (c > 0)
            (*params)[QStringLiteral("_@PK_LIST")] = ids.join(u',');
    }
    return c;
}

// Reads the field from the selected data rows and joins the values with commas. The result is
// empty both when no column has that field and when no data row is selected.
QString TxfmListaBazowa::GetSelectedIdList(const QString &field)
{
    int kolumna = -1;
    // The loop does not stop at a match, so the last column with the field is used, whereas
    // ZnajdzKolumne returns the first.
    for (int i = 0; i < tvMain->columnCount(); ++i)
        if (tvMain->column(i).field.compare(field, Qt::CaseInsensitive) == 0)
            kolumna = i;
    if (kolumna < 0)
        return QString();
    QStringList wartosci;
    for (int r : tvMain->selectedRows())
        if (tvMain->isDataRow(r))
            wartosci << wartoscWiersza(r, kolumna);
    return wartosci.join(u',');
}

int TxfmListaBazowa::ZnajdzKolumne(const QString &field) const
{
    for (int i = 0; i < tvMain->columnCount(); ++i)
        if (tvMain->column(i).field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Columns ZM1_WARTOSC to ZM10_WARTOSC take their captions from the configuration entries ZM1 to
// ZM10. A blank entry hides the column and removes it from customization; a filled one sets the
// caption but does not make a hidden column visible.
void TxfmListaBazowa::UstawKolumnyZmiennych()
{
    for (int n = 1; n <= 10; ++n) {
        const int k = ZnajdzKolumne(QStringLiteral("ZM%1_WARTOSC").arg(n));
        if (k < 0)
            continue;
        const QString nazwa = AppLog::Konfiguracja(QStringLiteral("ZM%1").arg(n)).trimmed();
        tvMain->setColumnCustomizable(k, !nazwa.isEmpty());
        if (nazwa.isEmpty())
            tvMain->setColumnVisible(k, false);
        else
            tvMain->setColumnCaption(k, nazwa);
    }
}

QString TxfmListaBazowa::DodajKolumne(const char *field, int width, bool visible, bool customizable, const char *editor,
                                      const char *format)
{
    vyn::widgets::GridColumnSpec s;
    s.field = QString::fromLatin1(field);
    // Other code finds columns by this name: field ID gives tvMainID, which MultiId looks up, and
    // VYN_KOLOR gives the name the double click compares.
    s.name = QStringLiteral("tvMain") + s.field;
    s.width = width;
    s.visible = visible;
    s.customizable = customizable;
    if (editor)
        s.repositoryItem = QString::fromLatin1(editor);
    // An explicit format wins over the number format of the editor.
    if (format)
        s.displayFormat = QString::fromUtf8(format);
    else if (const vyn::widgets::EditItem *e = editor ? TAppRepozytoria::cxerMain().get(s.repositoryItem) : nullptr)
        // The number item's format lays the text out also where the list paints without the item.
        s.displayFormat = e->numberDisplayFormat();
    tvMain->addColumn(s);
    return s.name;
}

bool TxfmListaBazowa::SaRekordy()
{
    return rdMain->xSaRekordy();
}

// ---- record commands ----

bool TxfmListaBazowa::maUprawnienie(const QString &key) const
{
    // An empty code means the command is not restricted, so the right is not looked up.
    const QString kod = parametr(key);
    if (kod.isEmpty() || LogCommon::Uprawnienie(kod, QStringLiteral("UPRAWNIENIA_MODULY")))
        return true;
    AppIF->Kom(kBrakUprawnienListaBazowaRekordy, vynKmn::kmnInformacja);
    return false;
}

namespace {

// Pairs of (the identifier written, the identifier of a list showing its figures).
std::vector<std::pair<int, int>> &pokazujace()
{
    // The pairs are shared by all list frames and built on first use.
    static std::vector<std::pair<int, int>> pary;
    return pary;
}

}   // namespace

// Registers this list under each source, once per pair, so reopening it does not lead to repeated
// refreshes. Pairs are not removed when a frame closes; they hold numbers and no pointers, and the
// open frame is looked up when needed.
void TxfmListaBazowa::PokazujeDane(std::initializer_list<int> zrodla) const
{
    for (const int zrodlo : zrodla)
        if (MainIndex >= 0
            && std::find(pokazujace().begin(), pokazujace().end(), std::pair(zrodlo, MainIndex)) == pokazujace().end())
            pokazujace().emplace_back(zrodlo, MainIndex);
}

void TxfmListaBazowa::OdswiezPokazujace(int zrodlo, const TxfmListaBazowa *pomin)
{
    if (!AppIF || zrodlo < 0)
        return;
    for (const auto &[zapisany, lista] : pokazujace()) {
        // A registered list that is not open gives null and is passed over.
        TxfmListaBazowa *otwarta =
            zapisany == zrodlo && AppIF->OpenLists.Exs(lista) ? AppIF->OpenLists.Val(lista) : nullptr;
        // The list passed as pomin has already refreshed itself in the calling command.
        if (otwarta && otwarta != pomin)
            otwarta->Refresh(otwarta->BiezaceId());
    }
}

bool TxfmListaBazowa::tylkoDoPodgladu()
{
    return LogicObject && LogicObject->TylkoDoPodgladu(BiezaceId());
}

void TxfmListaBazowa::AddRecord(TAppMapa *values, TAppMapa *params)
{
    if (!dostepny(sbDodaj) || !maUprawnienie(QStringLiteral("_@UR_INSERT")))
        return;
    TAppMapa w;
    TAppMapa p;
    // A positive result is used as the id of the new record, on which the refresh then lands; zero
    // or less leaves the lists as they are.
    const int r = DodajRekord(albo(values, w), albo(params, p));
    if (r <= 0)
        return;
    Refresh(r);
    OdswiezPokazujace(MainIndex, this);
}

void TxfmListaBazowa::EditRecord(TAppMapa *values, TAppMapa *params)
{
    if (!dostepny(sbEdytuj) || !SaRekordy())
        return;
    TAppMapa w;
    TAppMapa p;
    TAppMapa *parametry = albo(params, p);
    // A record the list shows but the user may not change opens to be read, and nothing is saved.
    if (MultiId(parametry) <= 1 && tylkoDoPodgladu()) {
        LogicObject->Podglad(BiezaceId(), parametry, this);
        return;
    }
    // The right is tested after the reading branch, so a user without it can still open a record
    // that is for reading only.
    if (!maUprawnienie(QStringLiteral("_@UR_UPDATE")))
        return;
    const int r = EdytujRekord(albo(values, w), parametry);
    if (r <= 0)
        return;
    // MultiId wrote this flag into the same map, which is why one map has to serve the whole
    // command.
    if (AppLog::vynIntValue(parametry, QStringLiteral("_@MULTISELECT"), 0) != 0)
        Refresh(0);
    else
        RefreshRecord(0, nullptr);
    OdswiezPokazujace(MainIndex, this);
}

void TxfmListaBazowa::CloneRecord(TAppMapa *values, TAppMapa *params)
{
    // The right comes last, so its message does not appear when the button is unavailable or the
    // list is empty.
    if (!dostepny(sbKlonuj) || !SaRekordy() || !maUprawnienie(QStringLiteral("_@UR_INSERT")))
        return;
    TAppMapa w;
    TAppMapa p;
    const int r = KlonujRekord(albo(values, w), albo(params, p));
    if (r <= 0)
        return;
    Refresh(r);
    OdswiezPokazujace(MainIndex, this);
}

void TxfmListaBazowa::DeleteRecord(TAppMapa *params)
{
    if (!dostepny(sbUsun) || !SaRekordy() || !maUprawnienie(QStringLiteral("_@UR_DELETE")))
        return;
    TAppMapa p;
    const int biezacy = BiezaceId();
    // The neighbour must be found while the deleted row is still in the grid. For a single row it
    // is 0, and the refresh then falls back to the current record.
    const int nastepny = NextId();
    if (UsunRekord(biezacy, albo(params, p)) <= 0)
        return;
    Refresh(nastepny);
    OdswiezPokazujace(MainIndex, this);
}

// The logic object takes (params, values): the frame's switches and keys, then the preset values.
// A record command of a list whose logic object no module registered yet says so.
int TxfmListaBazowa::brakLogiki() const
{
    FunkcjaNiedostepna(QStringLiteral("[TxfmListaBazowa] obiekt logiki listy ") + objectName());
    // The 0 reads as nothing done, so the calling command skips its refresh.
    return 0;
}

int TxfmListaBazowa::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    return LogicObject ? LogicObject->Dodaj(params, values, this) : brakLogiki();
}

int TxfmListaBazowa::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return brakLogiki();
    // Counting again also fills params with the id list for EdytujWiele; one id or none leads to
    // the edit of the current record.
    if (MultiId(params) > 1)
        return LogicObject->EdytujWiele(params, values, this);
    return LogicObject->Edytuj(BiezaceId(), params, values, this);
}

int TxfmListaBazowa::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    return LogicObject ? LogicObject->Klonuj(BiezaceId(), params, values, this) : brakLogiki();
}

int TxfmListaBazowa::UsunRekord(int id, TAppMapa *params)
{
    return LogicObject ? LogicObject->UsunRekord(QString::number(id), params) : brakLogiki();
}

// ---- selection and view menu ----

void TxfmListaBazowa::miZaznaczWszystkieClick()
{
    if (vyn::widgets::GridTableView *v = widocznaSiatka() ? GetTableView() : nullptr)
        v->selectAll();
}

void TxfmListaBazowa::miUsunZaznaczenieClick()
{
    if (vyn::widgets::GridTableView *v = widocznaSiatka() ? GetTableView() : nullptr)
        v->clearSelection();
}

void TxfmListaBazowa::miWyszukiwarkaClick()
{
    vyn::widgets::GridTableView *v = GetTableView();
    if (!v)
        return;
    // A hidden filter row is shown, a shown one without focus receives it, and one that has the
    // focus is hidden.
    if (!v->isFilterRowVisible())
        v->setFilterRowVisible(true);
    else if (v->filterRowHasFocus())
        v->setFilterRowVisible(false);
    // The tick is taken from the view's real state, not toggled.
    miWyszukiwarka->setChecked(v->isFilterRowVisible());
    if (!v->isFilterRowVisible())
        return;
    // No focused column: the first one shown.
    int kolumna = v->focusedColumn();
    // A hidden focused column is replaced as well. With column 0 hidden and column 1 shown, the
    // loop gives -1, then 1, and stops; with no column shown it ends at -1.
    for (int i = 0; (kolumna < 0 || !v->isColumnVisible(kolumna)) && i < v->columnCount(); ++i)
        kolumna = v->isColumnVisible(i) ? i : -1;
    if (kolumna < 0)
        return;
    v->setFocusedColumn(kolumna);
    v->setFilterRowFocusedColumn(kolumna);
}

void TxfmListaBazowa::miPodsumowaniaClick()
{
    miPodsumowania->setChecked(!miPodsumowania->isChecked());
    vyn::widgets::GridTableView *v = GetTableView();
    if (!v)
        return;
    // One switch governs both the list's footer and the footers of its groups.
    const bool stopka = miPodsumowania->isChecked();
    v->setFooterVisible(stopka);
    v->setGroupFooterMode(stopka ? vyn::widgets::GroupFooterMode::AlwaysVisible
                                 : vyn::widgets::GroupFooterMode::Hidden);
}

void TxfmListaBazowa::miGrupowanieClick()
{
    miGrupowanie->setChecked(!miGrupowanie->isChecked());
    if (vyn::widgets::GridTableView *v = GetTableView())
        v->setGroupByBoxVisible(miGrupowanie->isChecked());
}

// A call with fromMenu false leaves the tick alone and applies the present setting to the view
// again.
void TxfmListaBazowa::miDostosujSzerokoscClick(bool fromMenu)
{
    if (!widocznaSiatka())
        return;
    if (fromMenu)
        miDostosujSzerokosc->setChecked(!miDostosujSzerokosc->isChecked());
    if (vyn::widgets::GridTableView *v = GetTableView())
        v->setColumnAutoWidth(miDostosujSzerokosc->isChecked());
}

void TxfmListaBazowa::sbKolumnyClick()
{
    if (vyn::widgets::GridTableView *v = widocznaSiatka() ? GetTableView() : nullptr)
        v->showColumnCustomization();
}

// ---- keys, wheel and double click ----

bool TxfmListaBazowa::tvMainKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers.testFlag(Qt::ControlModifier)) {
        EditRecord();
        return true;
    }
    // With a check column the space key is left unhandled here. Otherwise it moves to the tree,
    // the counterpart of the space key in tlFilterKeyUp.
    if (key == Qt::Key_Space && widoczneDrzewko() && CheckColumn < 0) {
        OtworzGrupy(true);
        tlFilter->setFocus();
        return true;
    }
    return false;
}

void TxfmListaBazowa::tvMainMouseWheel(int delta)
{
    // The size of delta does not matter: one wheel event moves by one record.
    if (delta > 0)
        tvMain->prior();
    else
        tvMain->next();
}

// The branch order decides: the colour and label columns come first, then editing if no handler is
// set. With both a handler and a check column the click toggles the row's check and the handler is
// not called. In the list of labels itself the label column acts like an ordinary one.
bool TxfmListaBazowa::tvMainCellDblClick(int row, int column)
{
    const QString nazwa = column >= 0 ? tvMain->column(column).name : QString();
    if (nazwa == u"tvMainVYN_KOLOR") {
        sbZmienKolorClick();
    } else if (nazwa == u"tvMainVYN_ETYKIETA" && MainIndex != AppIF->IConst(QStringLiteral("MI_ETK"))) {
        PrzypiszEtykiete();
    } else if (!OnRecordDblClick) {
        if (dostepny(sbEdytuj) && LogicIndex > 0)
            EditRecord();
    } else if (CheckColumn >= 0) {
        if (row >= 0)
            PrzelaczZaznaczenie(row);
    } else {
        OnRecordDblClick(this);
    }
    return true;
}

// ---- printing and information ----

void TxfmListaBazowa::sbDrukujGridClick()
{
    if (SaRekordy())
        DrukujGrid();
}

// Builds a diagnostic text from the class name, the table, the logic and SQL numbers, the
// parameters and the query text. View and Params may be null, and their parts are then left out.
QString TxfmListaBazowa::ListInfo() const
{
    QString t = QStringLiteral("  K: ") + nazwaKlasy(this) + QStringLiteral(" T: ");
    if (View && View->getDbT())
        t += View->getDbT()->objectName();
    t += QStringLiteral("iLogika:") + QString::number(LogicIndex) + u'\n' + QStringLiteral("iSql:")
        + QString::number(SqlIndex) + QStringLiteral("\n\n");
    if (Params) {
        t += QStringLiteral("\nAddParams:\n") + u' ';
        for (const auto &[klucz, wartosc] : *Params)
            t += klucz + QStringLiteral(" = ") + wartosc + QStringLiteral(" \n");
    }
    t += QStringLiteral("\niqMain->SQL->Text:\n\n") + iqMain->sql() + QStringLiteral("\n\n");
    return t;
}

void TxfmListaBazowa::stxTytulDblClick()
{
    // The text exposes the query, so the double click does nothing outside debug mode.
    if (trybDebugListaBazowaRekordy())
        vyn::rtl::showMessage(ListInfo());
}
