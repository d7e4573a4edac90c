// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPlk.h"

#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"
#include "uWhsSloty.h"

// Assigns products to storage locations, one at a time through Dodaj or in bulk through
// DodajWiele. Both first call wybierzLokalizacje, which opens the location list with the warehouse
// from params as its filter, and both stop when the returned key is not positive. Dodaj then saves
// through the inherited Zapisz, while DodajWiele writes straight to the table in its own
// transaction.
LogPlk::LogPlk() : TLog(IDX("MI_PLK"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")});
    UstawOperacje(sloty::plk::kDodajWiele, &LogPlk::DodajWiele, Polecenie::Dodaj);
}

QString LogPlk::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PLK_ID"));
}

int LogPlk::wybierzLokalizacje(TAppMapa *params, QWidget *owner)
{
    if (!AppIF)
        return 0;
    TAppMapa wybor{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_LKL_MGZ")},
                   {QStringLiteral("_@FK_VALUE"), AppLog::vynValue(params, QStringLiteral("FK_LKL_MGZ"))}};
    constexpr int lkl = IDX("MI_LKL");
    return AppIF->fmLista(lkl, true, lkl, lkl, &wybor, owner);
}

int LogPlk::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is tested before the picker opens, and a refusal's code goes back to the caller
    // unchanged.
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    const int lokalizacja = wybierzLokalizacje(params, owner);
    if (lokalizacja <= 0)
        return 0;
    TAppMapa lokalne;
    TAppMapa *rekord = wartosci ? wartosci : &lokalne;
    // try_emplace fills FK_PLK_LKL only when the map lacks it; a location already in the values
    // stays.
    rekord->try_emplace(QStringLiteral("FK_PLK_LKL"), QString::number(lokalizacja));
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, rekord, true, true);
}

int LogPlk::DodajWiele(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const QString produkty = AppLog::vynValue(params, QStringLiteral("_@PK_LIST"));
    const int lokalizacja = wybierzLokalizacje(params, owner);
    if (lokalizacja <= 0)
        return 0;
    TvynTable *prd = AppIF ? AppIF->Tables.Val(IDX("MI_PRD")) : nullptr;
    TvynDbTech *dbt = AppDM ? AppDM->DbT : nullptr;
    if (!prd || !dbt)
        return -1;
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("ID"), TvynDbWhereConditions(vynSqlGlobal::woIn, produkty, QString(), false, false));
    // One row comes from each product the condition selects: location 12 with products 5 and 7
    // gives (5, 12) and (7, 12).
    const QString sql = QStringLiteral("INSERT INTO PRODUKTY_LOKALIZACJE ( FK_PLK_PRD, FK_PLK_LKL ) SELECT ID,")
        + QString::number(lokalizacja) + QStringLiteral(" FROM PRODUKTY ") + prd->MakeWhere(&warunki, QString());
    if (dbt->StartTrans() < 0)
        return -1;
    const int wynik = dbt->ModSql(sql);
    // Zero inserted rows end in a rollback just like an error, so a positive result is the only
    // sign of a commit.
    if (wynik > 0)
        dbt->CommitTrans();
    else
        dbt->RollbackTrans();
    return wynik;
}
