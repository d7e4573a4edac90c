// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOknLst: all contact persons (V_OSOBY_KONTAKTOWE, MI_OKN), or one contractor's with FK_KNT; the
// persons of inactive contractors only with POKAZ_NIEAKTYWNYCH "1". The details panel shows the
// activities with the person (always built, shown with UPR_CRM_AKT) and the person's calendar
// events (built and shown only with UPR_CRM_KLN); "Aktywność" and "Zdarzenie" add one for the
// person under the cursor. Add, edit and clone offer the contractor in the form; edit and clone act
// on the row under the cursor.

#include "uxfmLista.h"

class QToolButton;
class TxfmListaBazowa;

// The card view of the contact person lists, shown beside the table as the level "Karta": surname and
// first name as the card's caption rows, then position, telephone and e-mail.
void KartyOsobKontaktowych(TxfmListaBazowa &lista);

class TfmOknLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmOknLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmOknLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmOknLst() override;

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;
    void RamkiZalezne() override;

    void sbDodajZdarzenieClick();
    void sbAktywnoscClick();

    QToolButton *sbDodajZdarzenie = nullptr;
    QToolButton *sbAktywnosc = nullptr;
    QWidget *tsAkt = nullptr;
    QWidget *tsKalendarz = nullptr;

private:
    void zbuduj();
};
