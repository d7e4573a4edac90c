// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionary records a logic object moves onto its dedicated back-end when it runs a transaction
// of its own (TLog::ZmienDbTech): a table of them and the one move over it.

#include "pkgAppBase_export.h"

#include <span>

class TvynDbTech;

// One record: the table, the view or the stored procedure of an identifier number.
struct TPrzeniesienie
{
    enum Rekord { Tabela, Widok, Procedura };
    Rekord rekord;
    int numer;
};

// The records of the list moved onto the back-end, in order; a record not built yet is skipped,
// nothing moves without a back-end.
PKGAPPBASE_EXPORT void PrzeniesRekordy(std::span<const TPrzeniesienie> rekordy, TvynDbTech *dbt);
