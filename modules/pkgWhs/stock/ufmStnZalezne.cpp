// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmStnZalezne.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uStnListy.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

namespace {


// The grid's shared editors and its one sort column.
void wykoncz(TxfmListaBazowa &lista, const char *sortowana)
{
    // The grid is filled in only after the caller has added its columns, because the sort column
    // below is looked up by name among them. A zbuduj() that called this before DodajKolumny would
    // have no column to sort by.
    lista.cxgrMain->show();
    vyn::widgets::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QLatin1String(sortowana)), Qt::AscendingOrder}});
}

}   // namespace

// ---- stock in auxiliary units ----

TfmSjnLst::TfmSjnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    // Both constructors end in zbuduj(), so the list has the same columns and sort order whichever
    // way it is opened. A change to the grid belongs there, not in one constructor.
    zbuduj();
}

TfmSjnLst::TfmSjnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmSjnLst::~TfmSjnLst() = default;

void TfmSjnLst::zbuduj()
{
    setObjectName(QStringLiteral("fmSjnLst"));
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"JM_SYMBOL", 50},
                  {"PRZELICZNIK_ULAMEK", 200},
                  {"ILOSC", 80, true, true, "cxerIlosc"},
                  {"ZAPOTRZEBOWANIE", 80, true, true, "cxerIlosc"},
                  {"ILOSC_ZAREZERWOWANA", 80, true, true, "cxerIlosc"},
                  {"ILOSC_BRAK", 80, true, true, "cxerIlosc"},
                  {"ILOSC_ZAM_DOSTAWCY", 80, true, true, "cxerIlosc"}});
    wykoncz(*this, "JM_SYMBOL");
}

void TfmSjnLst::AfterCreate()
{
    TxfmListaZalezna::AfterCreate();
    // This condition does not depend on the warehouse, so it is set once here and ExecCmd leaves
    // it alone. It keeps only rows with BAZOWA = 0, which drops the product's base unit.
    whs::zamienWarunek(*this, QStringLiteral("BAZOWA"), vynSqlGlobal::woEqual, QStringLiteral("0"));
}

int TfmSjnLst::ExecCmd(const QString &command, TAppMapa *values)
{
    // The shared helper handles the command, and this list supplies only the field and the
    // operator. With warehouse 7 passed by the master the condition becomes FK_MGZ = 7.
    return whs::aktualizujWarunki(*this, command, values, whs::kFkMgz, vynSqlGlobal::woEqual);
}

// ---- stock in the other warehouses ----

TfmSmgLstZal::TfmSmgLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSmgLstZal::TfmSmgLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmSmgLstZal::~TfmSmgLstZal() = default;

void TfmSmgLstZal::zbuduj()
{
    setObjectName(QStringLiteral("fmSmgLstZal"));
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"MGZ_KOD", 150},
                  {"ILOSC", 80, true, true, "cxerIlosc"},
                  {"ILOSC_ZAREZERWOWANA", 80, true, true, "cxerIlosc"},
                  {"ZAPOTRZEBOWANIE", 80, true, true, "cxerIlosc"},
                  {"ILOSC_BRAK", 80, true, true, "cxerIlosc"}});
    wykoncz(*this, "MGZ_KOD");
}

int TfmSmgLstZal::ExecCmd(const QString &command, TAppMapa *values)
{
    // Same field as in TfmSjnLst but the opposite operator: with warehouse 7 the condition is
    // FK_MGZ <> 7, so the master's own warehouse never repeats here. Swapping the operator would
    // turn the list into a copy of the master's row.
    return whs::aktualizujWarunki(*this, command, values, whs::kFkMgz, vynSqlGlobal::woNotEqual);
}

// ---- substitutes' stock ----

TfmZmnStnLst::TfmZmnStnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZmnStnLst::TfmZmnStnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZmnStnLst::~TfmZmnStnLst() = default;

void TfmZmnStnLst::zbuduj()
{
    setObjectName(QStringLiteral("fmZmnStnLst"));
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"PRD_ZAMIENNIK_KOD", 120},
                  {"PRD_ZAMIENNIK_NAZWA", 200, false},
                  {"PRD_ZAMIENNIK_OPIS", 200, false},
                  {"PRD_JM_KOD", 50, false},
                  {"PRIORYTET", 60, true, true, "cxerIloscCalkowita"},
                  {"MGZ_KOD", 100},
                  {"ILOSC", 80, true, true, "cxerIlosc"},
                  {"ILOSC_ZAREZERWOWANA", 80, true, true, "cxerIlosc"},
                  {"ZAPOTRZEBOWANIE", 80, true, true, "cxerIlosc"},
                  {"ILOSC_ZAM_DOSTAWCY", 80, true, true, "cxerIlosc"}});
    // Ascending order puts the substitute with the lowest PRIORYTET number first. MGZ_KOD is among
    // the columns because one substitute can take several rows, one per warehouse.
    wykoncz(*this, "PRIORYTET");
}

void TfmZmnStnLst::DodajWarunki()
{
    TxfmListaBazowa::DodajWarunki();
    // The parameter works as a switch and its value is never compared: "0" turns the condition on
    // just as "1" does. To list all warehouses the caller must leave it out or pass it empty. The
    // condition itself always compares with "1".
    if (!parametr(QStringLiteral("MGZ_PRODUKCJA")).isEmpty())
        rdMain->FilterConditions.insert(
            {QStringLiteral("MGZ_PRODUKCJA"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("1"), QString(), false, false)});
}
