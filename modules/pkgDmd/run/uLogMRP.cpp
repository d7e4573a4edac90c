// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMRP.h"

#include "Identifiers.h"
#include "Uvynmrp.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDmdSloty.h"
#include "uvynTable.h"

// Links the commands for the MRP results and the MRP run to their code and clears a login's rows
// from a work table. A run started through LogMRP comes back here while saving:
// TvynMRP::SaveResults calls the deletion operation, which removes the login's rows on whatever
// back-end the table record holds at that moment.
int UsunWierszeLogowania(int identyfikator, const QString &kolumna)
{
    TvynTable *tabela = AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
    if (!tabela || !AppData)
        return -1;
    const QString login = AppData->Wartosci()[QStringLiteral("ID")];
    // An empty login stops here, so the deletion is never built around a condition without a key.
    if (login.isEmpty())
        return -1;
    const TvynRecord warunek{{kolumna, login}};
    return tabela->DeleteWhere(tabela->MakeWhere(&warunek, QString()));
}

LogMwn::LogMwn() : TLog(IDX("MI_MWN"))
{
    UstawPrawa(PrawoMrp());
}

QString LogMwn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MWN_ID"));
}

LogMRP::LogMRP() : TLog(-1)
{
    UstawPrawa(PrawoMrp());
    UstawOperacje(sloty::mrp::kMRP, &LogMRP::MRP, Polecenie::Edytuj);
    UstawOperacje(sloty::mrp::kUsunZapotrzebowanie, &LogMRP::UsunZapotrzebowanie, BezPrawa);
}

QString LogMRP::NewPKValue()
{
    return QStringLiteral("0");
}

int LogMRP::MRP(TAppMapa *, QWidget *, int, TAppMapa *)
{
    TvynMRP run;
    return run.Process();
}

int LogMRP::UsunZapotrzebowanie(TAppMapa *, QWidget *, int, TAppMapa *)
{
    return UsunWierszeLogowania(IDX("MI_MWN"), QStringLiteral("FK_MWN_LGW"));
}
