// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logic of the receipt-side correction lines, rows of PRZYCHODY_BUFOR read through their own
// views. Both classes are stored at their own identifiers (MI_PBFKOR, MI_PBFZAKKOR) but built on
// MI_PBF: their saves work on the receipt-line table, and their forms save through the receipt-line
// logic. New keys come from the receipt lines' generator, so an insert through them cannot collide
// with the table's keys.
//
// LogPbfKor, returns of received goods: the form and the spreading of the returned quantity over
// the line's batches in one transaction, committed only when both succeed. A line with one batch
// skips the batch list: that batch takes the returned quantity. Deleting clears the quantities of
// the line and of its batches; the row stays.
//
// LogPbfZakKor, purchase corrections of price, discount or VAT rate: the form only.

#include "uLogPrawaDokumentow.h"

class LogPbfKor : public TLogPozycjiDokumentu
{
public:
    LogPbfKor();

    QString NewPKValue() override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // ILOSC and ILOSC_JM saved as 0, then the line's batches zeroed, in one transaction; the
    // batches only after a successful save. The save's result.
    int Usun(const QString &pk, TAppMapa *params) override;
    // The return view, the batches and the receipt lines.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // PRT_ILOSC 0 in every batch of the receipt line: the update's result, or the lookup's when the
    // line has no batch.
    int ZerujPartie(const QString &id);

private:
    // After the form saved line r with the returned quantity: none or one batch (which takes the
    // quantity, refused above its PRT_ILOSC_MAX), else the batch list of the receipt lines.
    int partiePoZwrocie(int r, const QString &zwrot, QWidget *owner);
};

class LogPbfZakKor : public TLogPozycjiDokumentu
{
public:
    LogPbfZakKor();

    QString NewPKValue() override;
    // The edit form of MI_PBFZAKKOR for line id, saving through the receipt-line logic.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
