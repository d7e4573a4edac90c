// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogGcnKw.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uGcnWspolne.h"
#include "uPrlPrawa.h"
#include "uvynTable.h"

LogGcnKw::LogGcnKw() : TLog(IDX("MI_GCNKW"))
{
    UstawPrawa(prl::kPrawoCennikow);
}

QString LogGcnKw::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_GCNKW_ID"));
}

int LogGcnKw::Usun(const QString &pk, TAppMapa *)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo <= 0)
        return prawo;
    const QString grupa = prl::GrupaWiersza(Tabela(), pk, "FK_GCNAS");
    TvynTable *grupy = prl::Tabela("MI_GCNAS");
    if (grupa.isEmpty() || !grupy)
        return 0;
    // The delete of a list row guards system rows of the amounts' table, which has none: the group's
    // own flag is asked here.
    QString systemowy;
    if (grupy->SelectFieldPk(systemowy, QStringLiteral("SYSTEMOWY"), grupa) <= 0 || systemowy.trimmed() == u"1")
        return 0;
    return grupy->DeletePk(grupa);
}
