// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogTkr.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uDicPrawa.h"
#include "uDicSloty.h"

// Ties the rate-type logic to its table and rights, and registers a read-only slot operation that
// passes the caller's parameter and result maps to a stored procedure.
LogTkr::LogTkr() : TLog(IDX("MI_TKR"))
{
    UstawPrawa(dic::kPrawoSlownikow);
    UstawOperacje(sloty::tkr::kDomyslnyTypKursu, &LogTkr::DomyslnyTypKursu, TylkoOdczyt);
}

QString LogTkr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_TKR_ID"));
}

int LogTkr::DomyslnyTypKursu(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    return AppLog::SPExecute(IDX("SPI_P_TKR_TYP_KURSU_DLA_WLT"), params, wynik);
}
