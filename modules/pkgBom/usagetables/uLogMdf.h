// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMdf: the usage tables (MACIERZE_DEFINICJE, MI_MDF), each bound to one configuration variable
// or to none (a global table, its variable the empty text), with symbols of its own. A saved table
// has a unique name and at least one symbol; a table whose data are in use is kept. Publishes the
// named function "Mdf_Zmienne_z_macierza": the variables of a formula for which usage tables may
// be given. Written with the recipes' right.

#include "uLog.h"

#include <QStringList>

class TvynParametry;

class LogMdf : public TLog
{
public:
    LogMdf();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // A deletion of a table with data -203; a save: a name another table holds -201 (`pole` "KOD"),
    // no symbol -202.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // A placeholder row of the values (its name empty unless given), without validation.
    int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci) override;
    // In a transaction of its own: the placeholder (its variable preset from the parameter
    // "ZMIENNA"), then the form on it; committed when the form saves, else rolled back with any
    // symbols added in it.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The form on the table, its variable shown in the picker, in a transaction of its own.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The usage tables' and symbols' records and the variables' view on the transaction's back-end.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // "WZOR" of the map: false for no formula or a number 0 or above; else the formula's existing
    // variables as "ZMIENNE" (comma-separated, an existing entry kept) and true, when there is no
    // usage table at all or a global one; otherwise only those that have a usage table, false when
    // none has.
    QVariant Mdf_Zmienne_z_macierza(TvynParametry *parametry);

    bool MdfZostalaWykorzystanaWMdn(int id);
    bool SaPrzedzialy(int id);
    QString ZwrocZmienna(int id);
    // The names of the list (commas or line breaks between them) that the configuration defines, in
    // their order.
    QStringList ZwrocZmienneKtoreIstnieja(const QString &lista);
    bool MacierzeNieIstnieja();
    bool MacierzeGlobalneIstnieja();
    // The tables' variables (each once, in the order read) that the list names, whatever the letter
    // case, and the configuration defines.
    QStringList ZmiennePrzypisaneDoMacierzy(const QStringList &zmienne);

private:
    QStringList istniejace();
    int formularz(const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
};
