// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogTkr: the logic of rate types (TYPY_KURSU, MI_TKR), keys from G_TKR_ID; validation and messages
// are the base's. Answers other modules' question which rate type a currency is kept in, in slot
// sloty::tkr::kDomyslnyTypKursu. Rights: UPR_FNN (the money dictionaries).

#include "uLog.h"

class LogTkr : public TLog
{
public:
    LogTkr();

    QString NewPKValue() override;

private:
    // The rate type of PI_WLT_ID as PO_TKR_ID; the procedure's PO_WYNIK (-1 without one), a negative
    // one shown unless the parameters hold _@NO_MESSAGES.
    int DomyslnyTypKursu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
