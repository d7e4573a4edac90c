// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One stored-procedure call for logic code, instead of a wrapper of its own in every unit: the
// inputs are the call's own copy (a braced list serves, the caller's map is left as it was) and
// the outputs go to a throw-away map when the caller reads none.
//
//     if (AppLog::Procedura(IDX("SPI_P_DEW_USUN"), {{"PI_DEW_ID", id}}) > 0) ...

#include "uAppLog.h"

namespace AppLog {

// PO_WYNIK of the procedure of the SPI_ number, as SPExecute answers it (a refusal shown once).
inline int Procedura(int numer, TAppMapa we, TAppMapa *wy = nullptr, TvynDbTech *dbt = nullptr)
{
    return SPExecute(numer, &we, wy, dbt);
}

}   // namespace AppLog
