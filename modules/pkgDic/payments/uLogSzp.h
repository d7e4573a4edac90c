// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSzp: the logic of payment methods (SPOSOB_ZAPLATY, MI_SZP), keys from G_SZP_ID. After every add,
// copy, edit and delete the database renumbers the display positions around the method changed
// (P_SZP_SORTUJ_PO_DOD, _EDC, _USN); a cancelled or refused save runs none. Rights: UPR_FNN (the
// money dictionaries).

#include "uLog.h"

class LogSzp : public TLog
{
public:
    LogSzp();

    QString NewPKValue() override;
    // The new method's key, or -1 when the renumbering failed (the method stays saved).
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The renumbering's result, from the position the form noted under PI_STARA_WART in params.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;

private:
    int formularz(bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) const;
    // The procedure of the SPI_ identifier run with the inputs: positive when it ran, -1 otherwise.
    static int procedura(int identyfikator, TvynRecord wejscie);
    // The saved copy or new method renumbered: its key, or -1.
    static int poDodaniu(int wynik);
};
