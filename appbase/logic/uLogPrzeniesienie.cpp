// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPrzeniesienie.h"

#include "uAppInterface.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"
#include "uvynView.h"

namespace {

// Moves listed tables, views and stored procedures to another back-end: an entry's kind selects
// the registry, its number the object there, and that object gets ChangeDbT.
TvynDbObject *rekord(const TPrzeniesienie &p)
{
    switch (p.rekord) {
    case TPrzeniesienie::Tabela: return AppIF->Tables.Val(p.numer);
    case TPrzeniesienie::Widok: return AppIF->Views.Val(p.numer);
    case TPrzeniesienie::Procedura: return AppIF->Procs.Val(p.numer);
    }
    return nullptr;
}

}   // namespace

void PrzeniesRekordy(std::span<const TPrzeniesienie> rekordy, TvynDbTech *dbt)
{
    // rekord uses AppIF unchecked, so this test must come first.
    if (!AppIF || !dbt)
        return;
    for (const TPrzeniesienie &p : rekordy)
        if (TvynDbObject *obiekt = rekord(p))
            obiekt->ChangeDbT(dbt);
}
