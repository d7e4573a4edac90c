// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogRdz.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uGrpPrawa.h"

// Two logics that differ only in their table identifier and key generator, both set to the
// assortment's rights when built.
LogRdz::LogRdz() : TLog(IDX("MI_RDZ"))
{
    UstawPrawa(grp::PrawaAsortymentu());
}

QString LogRdz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_RDZ_ID"));
}

LogRel::LogRel() : TLog(IDX("MI_REL"))
{
    UstawPrawa(grp::PrawaAsortymentu());
}

QString LogRel::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_REL_ID"));
}
