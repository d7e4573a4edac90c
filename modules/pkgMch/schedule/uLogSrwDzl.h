// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSrwDzl: the logic of scheduled activities (MI_SRWDZL, table SERWIS_DZIALANIA), also the logic
// object of the schedule (MI_SDZ), which has none of its own. Every edit goes to the edit form of
// MI_SDZ. Adding either plans chosen definitions on a service order (FK_SDZ_SRW in the values: each
// definition once per order, with its default employee and its parts) or, with DO_MASZYNY = "1" in
// the params, one chosen definition for a chosen object through that form.
//
// Named functions of IF, registered by the constructor unless the name is taken already:
//     Sdz_Przypisz_Pracownikow (SDZ_IDS)  employees chosen go to every listed activity
//     Sdz_Usun_Pracownikow (SDZ_IDS)      employees chosen leave the listed activities; -301 when
//                                         none of them has an employee
//     Sdz_Zmien_Date (SDZ_IDS)            the planned days move as the date-shift dialog says; 0
// SDZ_IDS is a comma-separated list of keys; an item that is no key is left out. A non-empty
// PRC_IDS makes the first two do nothing (result 0).
//
// A negative key is a schedule row the plan shows without a stored row (V_SERWIS_DZIALANIA): every
// write to it (an edit, a delete, employees, a date shift) first stores it (P_SDZ_UTRWAL_LISTA), in
// the transaction of the write.

#include "uLog.h"

#include <QStringList>
#include <functional>

class TvynParametry;

class LogSrwDzl : public TLog
{
public:
    LogSrwDzl();
    // Takes back the named functions this object registered.
    ~LogSrwDzl() override;

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The key of the last activity planned on the order (0: none), or the form's result for an object.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The form of MI_SDZ on record id; its result (0 while it is not registered).
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // Stores the rows of the negative keys first, in one transaction with the deletes.
    int UsunWiele(const QString &pkList, TAppMapa *params) override;
    // Moves the staff records too: employees assigned to a row stored in the same transaction.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // The stored keys of the list in its order, the rows of negative keys stored first on the table's
    // back-end (the caller's transaction while the records are moved); a key whose row is gone is
    // left out. Empty when storing failed (its message shown).
    QList<int> Utrwal(const QList<int> &klucze);
    // One key stored in a transaction of its own: the stored key, 0 when there is none.
    int UtrwalJeden(int klucz);
    // UtrwalJeden through the registered logic of MI_SRWDZL, for a row a work time or a cost points
    // at; a key that is not negative as it is, 0 without that logic.
    static int Zapisana(int klucz);
    // Fields of the row edited in place (ZapiszPola), a negative key's row stored first in the same
    // transaction: the stored key when written, else the refusing code.
    int ZapiszPolaCzynnosci(int id, TAppMapa &wartosci);

    int PrzypiszPracownikow(TvynParametry *p);
    int UsunPracownikow(TvynParametry *p);
    int ZmienDate(TvynParametry *p);

    // Planned minutes of a definition's hours (text with "," or "."): hours x 60 truncated toward
    // zero, 0 for a text that is no number.
    static int MinutyDefinicji(const QString &godziny);

private:
    // The work on the keys: as they are when none is negative, else with the rows stored in one
    // transaction with it (its back-end given, null otherwise).
    int zUtrwalonymi(const QList<int> &klucze, const std::function<int(const QList<int> &, TvynDbTech *)> &praca);
    int dodajDoObiektu(TAppMapa &params, TAppMapa &wartosci, QWidget *owner);
    int dodajDoZlecenia(int zlecenie, const TAppMapa &params, QWidget *owner);
    int zaplanuj(int zlecenie, int definicja);
    int formularz(bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);

    QStringList m_funkcje;   // the names this object registered
};
