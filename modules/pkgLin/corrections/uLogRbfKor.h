// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logic of the issue-side correction lines, rows of ROZCHODY_BUFOR. The classes are stored at
// their own identifiers (MI_RBFKOR, MI_RBFSPRKOR, MI_ZALKOR) but built on MI_RBF: new keys come
// from the issue lines' generator, and the quantity and sales forms (filled through their own
// views) save through the issue-line logic.
//
// LogRbfKor, quantity corrections (returns and further issues): the form and the line's
// reservations in one transaction, committed only when both succeed. A line with one reservation
// row gives it the line's new quantity; with more the reservation list opens. A further issue
// (kind "4") has no reservation step. Deleting clears the quantities of the line and of its
// reservations; the row stays.
//
// LogRbfSprKor, sales corrections of price, discount or VAT rate: the sales form, or the advance
// form when the corrected document is an advance invoice.
//
// LogZalKor, corrections of an advance invoice's amounts (MI_ZALKOR): the advance form saves
// through it; it checks nothing of its own.

#include "uLogPrawaDokumentow.h"

class LogRbfKor : public TLogPozycjiDokumentu
{
public:
    LogRbfKor();

    QString NewPKValue() override;
    // The returned quantity above ILOSC_DOSTEPNA of the line (0 when the view has no row): the
    // message and -1. Deleting passes unchecked.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The form's result, or the reservation update's for a line with one reservation row.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // ILOSC and ILOSC_JM saved as 0, then RZW_ILOSC of the line's reservations 0, in one
    // transaction. The save's result.
    int Usun(const QString &pk, TAppMapa *params) override;
    // The correction view, the lines, the reservations, their procedure and reserved sums.
    void ZmienDbTech(TvynDbTech *dbt) override;

private:
    // After the form saved line r of the edited key: the reservation list's result in `lista`, or
    // the one reservation row set to the line's quantity (r becomes the update's result).
    int rezerwacjePoKorekcie(int r, const QString &klucz, int &lista, QWidget *owner);
};

class LogRbfSprKor : public TLogPozycjiDokumentu
{
public:
    static constexpr int iRABAT = -201;
    static constexpr int iCENA = -202;

    LogRbfSprKor();

    QString NewPKValue() override;
    // The texts of -201 and -202; the empty text for any other code.
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // A discount at or below -100 -201, a price at or below 0 -202, through Blad with the column in
    // `pole`. Deleting passes unchecked.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The advance form (MI_ZALKOR, saving through its logic) when "KOREKTA_DO_ZALICZKI" is a
    // non-zero integer, else the sales form saving through the issue-line logic.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};

class LogZalKor : public TLogPozycjiDokumentu
{
public:
    LogZalKor();

    QString NewPKValue() override;
};
