// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDkl.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uKolektorWiersze.h"
#include "uvynTable.h"

LogDkl::LogDkl() : TLog(IDX("MI_DKL"))
{
    // The rows belong to the orders plug-in's collector exchange: the order register's right, unless
    // the row's operation is a free one of the warehouse (KodPrawa).
    UstawPrawa(QStringLiteral("UPR_ZMW_EWD"));
}

QString LogDkl::KodPrawa(Polecenie, const QString &pk, const TAppMapa *wartosci) const
{
    static const QString kTyp = QStringLiteral("TYP_OPERACJI");
    QString typ;
    if (Tabela() && vyn::rtl::StrToIntDef(pk, 0) > 0)
        Tabela()->SelectFieldPk(typ, kTyp, pk);
    else
        typ = AppLog::vynValue(wartosci, kTyp);
    return kolektor::PrawoOperacji(typ);
}

QString LogDkl::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DKL_ID"));
}
