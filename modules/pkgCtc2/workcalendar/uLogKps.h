// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKps (MI_KPS): work-calendar templates (KALENDARZ_PRACY_SZABLONY). Every change of a template's
// days goes through its two operations:
//   slot 0 ZapiszSzablon: one day entry or a run of days through the work-day dialog (DI_KLN_PRC)
//          and P_KND_GENERUJ_DNI; an edited entry ("ID") is replaced by what the procedure writes,
//          the delete and the generation in one transaction (the caller's when the MI_KSZ record
//          was moved onto one, else a transaction of its own), so a refused generation keeps the
//          old entry;
//   slot 1 KopiujSzablon: a template's days copied into another template (chosen in the list,
//          or a new one made in the edit form) through P_KSZ_KOPIUJ.
// LogKsz (MI_KSZ): the template days; editing one is ZapiszSzablon of its key. Adding, editing and
// deleting templates and days need the work calendar's rights (UPR_PRC_KPR_DDJ, _EDC, _USN).

#include "uLog.h"

class LogKps : public TLog
{
public:
    static constexpr int iZAPISZ_SZABLON = 0;
    static constexpr int iKOPIUJ_SZABLON = 1;

    LogKps();

    QString NewPKValue() override;

    // -1 without a date; the dialog's result when 0 or below; else PO_KSZ_ID of the procedure.
    int ZapiszSzablon(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The target template's key; 0 when nothing was chosen or the user declined.
    int KopiujSzablon(TAppMapa *params, QWidget *owner, int zrodlo, TAppMapa *wynik);
};

class LogKsz : public TLog
{
public:
    LogKsz();

    QString NewPKValue() override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
