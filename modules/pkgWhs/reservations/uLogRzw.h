// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogRzw: the logic of reservations of stock from batches (REZERWACJE, MI_RZW) for a document line
// or an issue-buffer line. Reserving and changing a reservation go through P_RZW_REZERWACJE on the
// back-end the procedure record is on (a caller's transaction when it moved the records there);
// releasing a whole line is a plain table statement. Published operations, called by position:
//     0 ZarezerwujZPartii        FK_RZW_PRT, FK_RZW_DPZ or FK_RZW_RBF, RZW_ILOSC (the new total of
//                                the batch for the line; with DODAJ_ILOSC an amount to add),
//                                REZERWUJ_ILOSC_ZABLOKOWANA
//     1 ZwolnijRezerwacjeOgolna  DPZ_ID or RBF_ID: the line's reservation without a batch released
//     2 PokazListeRezerwacji     the reservation list of the line in a confirming list window
//     3 ZwolnijCalaRezerwacje    DPZ_ID or RBF_ID, after a question: a document line's rows deleted,
//                                a buffer line's zeroed
//     4 RezerwujPracownikom      ID_ZPR_LST (chosen when empty), MGZ_ID, PRC_ID: the material issue
//                                dialog of the orders' items
// A document-line key of 1 or more wins over a buffer-line key.

#include "uLog.h"

class LogRzw : public TLog
{
public:
    LogRzw();

    QString NewPKValue() override;
    int Usun(const QString &pk, TAppMapa *params) override;

    int ZarezerwujZPartii(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZwolnijRezerwacjeOgolna(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int PokazListeRezerwacji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZwolnijCalaRezerwacje(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int RezerwujPracownikom(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    // The null marker of the reservation table's engine.
    QString znacznikNull() const;
    // P_RZW_REZERWACJE with the line's keys (a document line of 1 or more wins) and the rest given.
    int rezerwacje(const QString &dpz, const QString &rbf, TAppMapa wejscie) const;
};
