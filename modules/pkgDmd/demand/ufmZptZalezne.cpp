// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZptZalezne.h"

#include "Convert.h"
#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uZptListy.h"
#include "uvynRefreshData.h"
#include "uvynView.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"

#include <QLabel>
#include <QToolButton>

namespace {

namespace w = vyn::widgets;
using namespace vynSqlGlobal;

// Column names used by the filter replacement below. kZlecenie plays two parts: it is fixed inside
// the order's entry in aktualizujWarunki, and TfmZptPrdLst also passes it as the column to filter,
// where TfmZptZprLst passes ID.
const QString kStatus = QStringLiteral("ZPRPZ_STATUS");
const QString kZlecenie = QStringLiteral("FK_ZPR");
const QString kTydzien = QStringLiteral("DEW_TYDZIEN_PRODUKCYJNY");
using dmd::kIlosc;
using dmd::warunek;

// Supplies a default only. Its callers run it before the inherited AfterCreate, so the parameter
// is already in place when that step runs.
void tylkoDoOdczytu(TxfmListaBazowa &lista)
{
    // Presence is tested, not the value: a "0" given by whoever opens the list stays "0". Without
    // a Params map nothing is set.
    if (lista.Params && lista.Params->count(QStringLiteral("_@DISABLE_EDITING")) == 0)
        lista.SetParam(QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1"));
}

// Needs the columns to exist already, because the sort column is looked up by name; call it after
// DodajKolumny. The editor in stany is handed over to the list, so the caller's pointer is spent.
void wykoncz(TxfmListaBazowa &lista, const char *sortowana, std::shared_ptr<w::EditItem> stany)
{
    lista.cxgrMain->show();
    ZastosujEdytory(lista, {std::move(stany)});
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QLatin1String(sortowana)), Qt::AscendingOrder}});
}

// "aktualizuj_warunki": the demand states, the production order (in the column named, "0" for all)
// and the week ("-" for all) replace the fixed conditions on their columns.
int aktualizujWarunki(TxfmListaBazowa &lista, const QString &polecenie, const TAppMapa *wartosci,
                      const QString &poleZlecenia)
{
    // The state uses woIn, so several states can be let through at once, while the order and the
    // week are compared with one value. For TfmZptZprLst an order of 15 becomes a condition ID =
    // 15, and "0" puts no limit on the order.
    return AktualizujWarunki(lista, polecenie, wartosci,
                             {{kStatus, woIn, {}, {}, WarunekPolecenia::Usuwa},
                              {poleZlecenia, woEqual, kZlecenie, QStringLiteral("0")},
                              {kTydzien, woEqual, {}, QStringLiteral("-")}});
}

}   // namespace

// ---- by production order ----

TfmZptZprLst::TfmZptZprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZptZprLst::TfmZptZprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZptZprLst::~TfmZptZprLst() = default;

// The order of steps matters: columns first, then the editor and sorting, then the footer, as the
// later steps refer to columns by name. Nothing here depends on the data, so both constructors can
// share it.
void TfmZptZprLst::zbuduj()
{
    setObjectName(QStringLiteral("fmZptZprLst"));
    stxTytul->setText(QStringLiteral(" · ZAPOTRZEBOWANIE WEDŁUG ZLECEŃ PRODUKCYJNYCH · "));
    DodajKolumny(*this,
                 {{"ID", 40, false, false},
                  {"KOD", 120},
                  {"NUMER_WEWNETRZNY", 100, false},
                  {"DATA_WYSTAWIENIA", 90},
                  {"SERIA", 60, false},
                  {"STATUS", 140, true, true, "imZptZprStatus"},
                  {"DATA_ROZPOCZECIA", 90, false},
                  {"DATA_ZAKONCZENIA", 90, false},
                  {"TYDZIEN_PRODUKCYJNY", 60, false},
                  {"ILOSC_POTRZEBNA", 80, true, true, kIlosc},
                  {"ILOSC_ZAREZERWOWANA", 80, true, true, kIlosc},
                  {"ILOSC_NIEZAREZERWOWANA", 80, true, true, kIlosc},
                  {"STAN", 80, true, true, kIlosc},
                  {"STAN_DYSPOZYCYJNY", 80, true, true, kIlosc},
                  {"ILOSC_ZAMOWIONA", 80, true, true, kIlosc},
                  {"ILOSC_BRAKUJACA", 80, true, true, kIlosc},
                  {"UWAGI", 200, false}});
    // The name imZptZprStatus has to match the one given in the STATUS column above, since that is
    // the link between column and editor. A stored status of 2 is then shown as "Produkcja
    // rozpoczęta".
    wykoncz(*this, "DATA_WYSTAWIENIA",
            EdytorStanow("imZptZprStatus",
                         {{0, QStringLiteral("Nowe"), 30},
                          {1, QStringLiteral("Brudnopis"), 46},
                          {2, QStringLiteral("Produkcja rozpoczęta"), 33},
                          {3, QStringLiteral("Produkcja zakończona"), 45}}));
    StopkaListy(*tvMain, "DATA_WYSTAWIENIA",
                {{"ILOSC_POTRZEBNA", "# ##0.0000"},
                 {"ILOSC_ZAREZERWOWANA", "# ##0.0000"},
                 {"ILOSC_NIEZAREZERWOWANA", "# ##0.0000"}});
}

// The aggregates, the grouping and the login condition are all set before the inherited call, so
// that it works with the complete query settings.
void TfmZptZprLst::AfterCreate()
{
    tylkoDoOdczytu(*this);
    // The shortage is the unreserved demand less the available stock, never below 0: demand 50
    // against stock 30 gives 20, against stock 60 gives 0. It is worked out for each order alone,
    // so two orders of 20 against a stock of 30 both show 0 although together they lack 10.
    rdMain->SelectAggs = QStringLiteral(
        "COALESCE(SUM(ILOSC_POTRZEBNA),0) AS ILOSC_POTRZEBNA, COALESCE(SUM(ILOSC_ZAREZERWOWANA),0) AS "
        "ILOSC_ZAREZERWOWANA, COALESCE(SUM(ILOSC_NIEZAREZERWOWANA),0) AS ILOSC_NIEZAREZERWOWANA, CASE WHEN "
        "STAN_DYSPOZYCYJNY >= SUM( ILOSC_NIEZAREZERWOWANA ) THEN 0 ELSE SUM( ILOSC_NIEZAREZERWOWANA ) - "
        "STAN_DYSPOZYCYJNY END AS ILOSC_BRAKUJACA");
    // STAN_DYSPOZYCYJNY stands outside a SUM in the shortage formula, so it has to be among the
    // grouping columns. Rows that differ in any column listed here stay apart, so adding one can
    // split an order into several rows.
    rdMain->GroupBy = QStringLiteral(
        "FK_PRD, ID, KOD, NUMER_WEWNETRZNY, TYDZIEN_PRODUKCYJNY, SERIA, STATUS, DATA_ROZPOCZECIA, "
        "DATA_ZAKONCZENIA, DATA_WYSTAWIENIA, UWAGI, STAN_DYSPOZYCYJNY, ZAREZERWOWANO, STAN, ILOSC_ZAMOWIONA");
    // FK_LGW is not a grouping column, so this picks the rows before they are summed: the amounts
    // cover the demand of the current login alone.
    rdMain->Conditions.insert({QStringLiteral("FK_LGW"), warunek(woEqual, dmd::kluczLoginu())});
    TxfmListaZalezna::AfterCreate();
}

// A row here is a production order, so the master's order filter is applied to the row's own ID.
int TfmZptZprLst::ExecCmd(const QString &command, TAppMapa *values)
{
    return aktualizujWarunki(*this, command, values, QStringLiteral("ID"));
}

// ---- by ordered set ----

TfmZptPrdLst::TfmZptPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZptPrdLst::TfmZptPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZptPrdLst::~TfmZptPrdLst() = default;

void TfmZptPrdLst::zbuduj()
{
    setObjectName(QStringLiteral("fmZptPrdLst"));
    stxTytul->setText(QStringLiteral(" · ZAPOTRZEBOWANIE WEDŁUG ZAMÓWIONYCH KOMPLETÓW · "));
    DodajKolumny(*this,
                 {{"NUMER_KOMPLETU", 120},
                  {"ILOSC_NIEZAREZERWOWANA", 80, true, true, kIlosc},
                  {"ILOSC_ZAREZERWOWANA", 80, true, true, kIlosc},
                  {"ILOSC_POTRZEBNA", 80, true, true, kIlosc}});
    // The same finishing steps as wykoncz, written out because this list has no status column and
    // therefore no editor to pass.
    cxgrMain->show();
    ZastosujEdytory(*this, {});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("NUMER_KOMPLETU")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "NUMER_KOMPLETU");
    // ID is grouped although it is not a grid column, so two sets sharing a number but not an ID
    // remain two rows.
    rdMain->GroupBy = QStringLiteral("ID, NUMER_KOMPLETU");
}

void TfmZptPrdLst::AfterCreate()
{
    tylkoDoOdczytu(*this);
    // COALESCE turns the sum of a group holding nothing but NULLs into 0, so the amounts are never
    // blank.
    rdMain->SelectAggs =
        QStringLiteral("COALESCE(SUM(ILOSC_POTRZEBNA),0) AS ILOSC_POTRZEBNA, COALESCE(SUM(ILOSC_ZAREZERWOWANA),0) AS "
                       "ILOSC_ZAREZERWOWANA, COALESCE(SUM(ILOSC_NIEZAREZERWOWANA),0) AS ILOSC_NIEZAREZERWOWANA");
    TxfmListaZalezna::AfterCreate();
}

// The argument is ignored, so Refresh(7) and Refresh(0) do the same. The call goes past
// TxfmListaZalezna straight to the base list.
void TfmZptPrdLst::Refresh(int)
{
    TxfmListaBazowa::Refresh(-1);   // NOLINT(bugprone-parent-virtual-call): no record to locate, on purpose
}

// Rows are sets here, so the order is matched on FK_ZPR. That column is not grouped, so choosing
// an order also reduces each set's sums to the part belonging to that order.
int TfmZptPrdLst::ExecCmd(const QString &command, TAppMapa *values)
{
    return aktualizujWarunki(*this, command, values, kZlecenie);
}

// ---- open supplier-order lines ----

TfmZptZmwLst::TfmZptZmwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZptZmwLst::TfmZptZmwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZptZmwLst::~TfmZptZmwLst() = default;

// This list has no AfterCreate of its own, so its fixed conditions are put in place here, during
// construction.
void TfmZptZmwLst::zbuduj()
{
    setObjectName(QStringLiteral("fmZptZmwLst"));
    DodajKolumny(*this,
                 {{"ID", 40, false, false},
                  {"DEW_KOD", 120},
                  {"DEW_SERIA", 60},
                  {"DEW_DATA_WYSTAWIENIA", 90},
                  {"TERMIN_WAZNOSCI", 90},
                  {"STATUS", 110, true, true, "imZptZmwStatus"},
                  {"JM_KOD", 50},
                  {"ILOSC_CALKOWITA", 80, true, true, kIlosc},
                  {"ILOSC_ZREALIZOWANA", 80, true, true, kIlosc},
                  {"ILOSC_ZAMOWIONA", 80, true, true, kIlosc}});
    wykoncz(*this, "DEW_KOD",
            EdytorStanow("imZptZmwStatus",
                         {{0, QStringLiteral("Nowy"), 30},
                          {1, QStringLiteral("Brudnopis"), 46},
                          {2, QStringLiteral("Zatwierdzony"), 45}}));
    StopkaListy(*tvMain, "DEW_KOD");
    // Lines cannot be added, cloned or deleted from this list; the edit path stays and leads to
    // the order through EdytujRekord.
    for (QToolButton *b : {sbDodaj, sbKlonuj, sbUsun})
        b->hide();
    // Supplier orders' lines (direction 1, group 3) not fully realised.
    const std::pair<const char *, TvynDbWhereConditions> warunki[] = {
        {"DKM_KIERUNEK", warunek(woEqual, QStringLiteral("1"))},
        {"DKM_GRUPA", warunek(woEqual, QStringLiteral("3"))},
        {"ILOSC_NIEZREALIZOWANA", warunek(woNotEqual, QStringLiteral("0"))},
        {"ILOSC_ZAMOWIONA", warunek(woGreater, QStringLiteral("0"))},
        {"STATUS_REALIZACJI", warunek(woNotEqual, QStringLiteral("1"))}};
    // A line with 10 ordered and 4 unrealised passes the two quantity conditions; once the
    // unrealised amount is 0 it drops out. Inside the loop w is the condition and hides the
    // namespace alias of the same name.
    for (const auto &[pole, w] : warunki)
        rdMain->Conditions.insert({QLatin1String(pole), w});
}

// The grid holds order lines while the logic object edits whole orders, so the line's key is first
// exchanged for its order's key, FK_DEW.
int TfmZptZmwLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    const int linia = rdMain->xIdRekordu();
    TvynView *linie = AppIF ? AppIF->Views.Val(IDX("MI_DPZSZ")) : nullptr;
    // Without a current line, the lines' view or a logic object there is nothing to open, and the
    // answer is 0.
    if (linia <= 0 || !linie || !LogicObject)
        return 0;
    QString dokument;
    linie->SelectFieldPk(dokument, QStringLiteral("FK_DEW"), QString::number(linia));
    // Text that is empty or not a number becomes key 0.
    return LogicObject->Edytuj(vyn::rtl::StrToIntDef(dokument.trimmed(), 0), params, values, this);
}
