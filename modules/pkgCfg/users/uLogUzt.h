// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogUzt: the logic of the system's users (UZYTKOWNICY, MI_UZT). A save checks the e-mail address
// (unique among users, warnings when a contact person or an employee has it); a delete refuses an
// administrator and the last active ordinary user. Add, edit and clone each run in a transaction of
// their own that covers the open editor and the rights it switches: committed only when the editor
// returns a positive result. Slot 0 CheckData (the user of the password dialog's value), slot 1
// ChangeRights (P_UPDATE_UZT_UPR). Its constructor registers the named function
//     Uzt_WypelnijKontenerUzytkownika   UZYTKOWNICY.ID -> the user map of AppData (AppLog's routine)
// unless one of that name is registered already.
// Rights: UPR_ADM_UZT for every command; editing one's own row also with UPR_QVR_EPR (not its
// ADMINISTRATOR flag). Only an administrator holding UPR_ADM_UZT changes that flag; the last active
// administrator keeps it and stays active (refused to everyone, as a right no one holds).

#include "uLog.h"

#include <QVariant>

class TvynParametry;

class LogUzt : public TLog
{
public:
    static constexpr int iEDYCJA_ZABRONIONA = -202;
    static constexpr int iEMAIL_UNIKALNY = -203;
    static constexpr int iADMINISTRATOR = -204;
    static constexpr int iOSTATNI_UZYTKOWNIK = -205;

    LogUzt();
    ~LogUzt() override;

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The empty row of a new user: NOWY 1, no login yet, the five display periods 1.
    int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci) override;
    // The administrator's flag and the activity are asked user by user (the base asks the first).
    int ZapiszWiele(const QString &pkList, TAppMapa *wartosci, bool sprawdzaj) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    void ZmienDbTech(TvynDbTech *dbt) override;

    // The slots, in their order.
    int CheckData(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ChangeRights(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // Refreshes the user map when id is the logged-in user's.
    void AktualizujKontenerUzytkownika(int id);
    QVariant Uzt_WypelnijKontenerUzytkownika(TvynParametry *parametry);

protected:
    QString KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const override;
    // Other users' rights and mail account are not shown to a reader: the edit stays refused.
    bool TylkoDoPodgladu(int) const override { return false; }

private:
    // False when the values change the ADMINISTRATOR flag without the users' right held by an
    // administrator, or take the last active administrator's flag or activity away.
    bool zmianaAdministratoraDozwolona(const QString &pk, const TAppMapa &wartosci, bool uzytkownicy) const;
    int sprawdzUsuniecie(const TAppMapa &wiersz);
    int sprawdzEmail(const QString &pk, const TAppMapa &wartosci, QString &pole);

    bool m_funkcja = false;   // this object registered the named function
};
