// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogRbn: the logic of registers and bank accounts (RACHUNKI_BANKOWE, MI_RBN), keys from G_RBN_ID.
// A code is unique within its owner (the firm, or one contractor); a bank account needs its bank; a
// register with reports is not removed. An account added for a contractor has its bank chosen first;
// a new register (added or cloned) is offered its first report. Rights: UPR_FNN_EWD.

#include "uLog.h"

class LogRbn : public TLog
{
public:
    static constexpr int iBRAK_BANKU = -901;
    static constexpr int iSYSTEMOWY = -902;
    static constexpr int iBRAK_KODU = -903;
    static constexpr int iMA_RAPORTY = -904;
    static constexpr int iKOD_ZAJETY = -905;

    LogRbn();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // With the params' _DODAJ_DO_KONTRAHENTA not "0" the bank is chosen first (a cancelled choice
    // adds nothing); then the form, then the offer of the first report.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // For a saved register (REJESTR 1) the question whether to open its first report, added through
    // the reports' logic: that result, else the key unchanged.
    int raportKasowoBankowy(int id, QWidget *owner);
};
