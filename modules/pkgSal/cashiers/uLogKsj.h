// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKsj: the point-of-sale cashiers (KASJERZY, MI_KSJ). A user marked as a cashier user (KASJER
// "1") logs a cashier in by the cashier's own password and out again; the database records it in
// the current login (P_KSJ_LOGUJ, P_KSJ_WYLOGUJ) and the login's map of AppData keeps KSJ_ID.
// Passwords are stored as AppLog::SkrotHasla makes them (a digest of the former MD5 form still
// matches, and is rewritten in the current form once it let the cashier in); a password that no
// active cashier, or more than one, has logs nobody in; the editor refuses a password another
// active cashier has. Add and edit open TfrKsjEdc; rights: those
// of the users' administration (UPR_ADM_UZT).

#include "uLog.h"

class LogKsj : public TLog
{
public:
    LogKsj();

    QString NewPKValue() override;

    // Why a user who is no cashier logs no cashier in.
    static const QString &TekstNieKasjer();

    // Whether an active cashier other than record pk has the password (the editor refuses it, so
    // that a password logs in exactly one cashier).
    bool HasloUzywane(const QString &haslo, const QString &pk) const;

    // The cashier's key, 0 when nobody was logged in; `wynik` then holds KSJ_KOD.
    int Zaloguj_Kasjera(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The procedure's result; 0 when no cashier is logged in or the user is no cashier user.
    int Wyloguj_Kasjera(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    void zapiszNowaPostac(int id, const QString &haslo);
};
