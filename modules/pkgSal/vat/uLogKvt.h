// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKvt: the documents posted into the VAT registers (KSIEGOWANIE_VAT, MI_KVT). Its add posts the
// registered documents of a period (P_KSG_KSIEGUJ); its slots print the sales and purchase
// registers of a period (PI_DVTREJ, the sales register first) and ask for a period to approve.
// Each first asks in the VAT-registers dialog (DI_REJESTRY_VAT) and answers the dialog's result,
// not the procedure's. The export writers are not built yet: the export tells the user so.
// Rights: UPR_SPR_KSG.

#include "uLog.h"

class LogKvt : public TLog
{
public:
    LogKvt();

    QString NewPKValue() override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    int DrukujRejestry(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int EksportujRejestry(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZatwierdzRejestry(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // The registers' dialog opened with the parameters, then the sales register (TYP "1") when
    // REJSPR is chosen and the purchase register (TYP "0") when REJZAK is; the dialog's result.
    static int DrukujRejestryOkresu(TAppMapa parametry, QWidget *owner);
};
