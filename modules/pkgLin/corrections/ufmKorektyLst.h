// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists of the lines of one receipt-side correction document ("_@FK_VALUE"), on the dependent
// list: TfmPbfKorLst the returns (MI_PBFKOR), TfmPbfZakKorLst the purchase corrections
// (MI_PBFZAKKOR). Above the grid an information panel: the correction with its date, the corrected
// document with its date, the supplier, each value as " " + value (a single space when missing).
// Lines are made by the correction itself: adding and cloning are hidden.
//
// The return list shows only lines with something returned (a deleted line is cleared, not
// removed), counts them and sums the returned quantity, passes the document and the row's product
// to the form, and refuses to confirm an empty return. Its panel is filled but hidden.

#include "uxfmListaZalezna.h"

class QLabel;

class TfmKorektyLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmKorektyLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner, const char *opis);
    TfmKorektyLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner, const char *opis);
    ~TfmKorektyLst() override;

    // The panel's labels, then the base's creation.
    void AfterCreate() override;

    QWidget *paInfo = nullptr;
    QLabel *laDew = nullptr;
    QLabel *laDew_Data_Wystawienia = nullptr;
    QLabel *laDew_Pierwotny = nullptr;
    QLabel *laDew_Pierwotny_Data_Wystawienia = nullptr;
    QLabel *laKnt = nullptr;

private:
    void zbuduj(const char *opis);
};

class TfmPbfKorLst : public TfmKorektyLst
{
    Q_OBJECT
public:
    TfmPbfKorLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPbfKorLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPbfKorLst() override;

    void AfterCreate() override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    // "Nie można zatwierdzić pustego zwrotu." without a shown line.
    bool Potwierdz() override;

private:
    void zbuduj();
};

class TfmPbfZakKorLst : public TfmKorektyLst
{
    Q_OBJECT
public:
    TfmPbfZakKorLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPbfZakKorLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPbfZakKorLst() override;

    QWidget *paInfor = nullptr;

private:
    void zbuduj();
};
