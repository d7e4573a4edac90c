// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmIewRapLst.h"

#include "uAppLog.h"
#include "uIstWspolne.h"
#include "uvynRefreshData.h"

// Shows report rows that the database has already summed. zbuduj, run by both constructors, sets
// the columns and the footer total. AfterCreate then gives rdMain its grouping, its sum and the
// conditions taken from Params, and only after that calls the base class.
TfmIewRapLst::TfmIewRapLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmIewRapLst::TfmIewRapLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmIewRapLst::~TfmIewRapLst() = default;

void TfmIewRapLst::zbuduj()
{
    ist::UstawKolumny(*this, "fmIewRapLst",
                      {{"ID", 20, false, false},
                       {"KNT_NIP_KRAJ", 50},
                       {"KNT_KOD", 100},
                       {"KNT_NAZWA", 250},
                       {"KNT_NIP", 100},
                       {"DEW_WARTOSC_NETTO", 110, true, true, "cxerKwota"},
                       {"DEW_TRANSAKCJA_TROJSTRONNA_TXT", 90}});
    ist::Stopka(*this, {{"DEW_WARTOSC_NETTO", true, "# ##0.00"}});
}

void TfmIewRapLst::AfterCreate()
{
    // The displayed columns other than DEW_WARTOSC_NETTO all stand here, since SQL lets a column
    // be selected beside an aggregate only when it is grouped by. A new column in zbuduj needs an
    // entry here too.
    rdMain->GroupBy = QStringLiteral("ID, KNT_KOD, KNT_NAZWA,  KNT_NIP,  KNT_NIP_KRAJ,   DEW_TRANSAKCJA_TROJSTRONNA,  "
                                     "KIERUNEK,  DEW_TRANSAKCJA_TROJSTRONNA_TXT");
    // SUM gives NULL for a group with no value at all; COALESCE turns that into 0.
    rdMain->SelectAggs = QStringLiteral(" COALESCE(SUM(DEW_WARTOSC_NETTO),0) AS DEW_WARTOSC_NETTO ");
    const struct
    {
        const char *parametr;
        const char *kolumna;
        vynSqlGlobal::vynWhereOperators operator_;
    } warunki[] = {{"KIERUNEK", "KIERUNEK", vynSqlGlobal::woEqual},
                   {"DATA_OD", "DEW_DATA", vynSqlGlobal::woGreaterOrEqual},
                   {"DATA_DO", "DEW_DATA", vynSqlGlobal::woLessOrEqual}};
    for (const auto &w : warunki)
        if (const QString v = AppLog::vynValue(Params, QLatin1String(w.parametr)); !v.isEmpty())
            rdMain->Conditions.insert(
                {QLatin1String(w.kolumna), TvynDbWhereConditions(w.operator_, v, QString(), false, false)});
    // The base call comes last so that it finds the grouping and the conditions in place.
    TxfmLista::AfterCreate();
}
