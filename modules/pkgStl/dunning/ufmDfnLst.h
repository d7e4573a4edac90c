// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDfnLst: the list of dunning documents (V_DOKUMENTY_FINANSE, MI_DFN) with the current document's
// positions in the tab "Pozycje dokumentu". It makes payment reminders and interest notes, approves
// and prints documents; shown, it warns once per login when the statutory interest rates do not
// reach today or leave days between their periods.

#include "uxfmLista.h"

class TfmDfnLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDfnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDfnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDfnLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;
    void OnShow() override;

    // A new document of the system kind ("PON" or "NOT").
    void sbDodajRodzaj(const char *rodzaj);
    void sbZatwierdzClick();
    void sbDrukujClick();
    // The statutory interest check; the flag ODSETKI_USTAWOWE_KOMUNIKAT of the login's values.
    void SprawdzOdsetkiUstawowe();

    QToolButton *sbNota = nullptr;
    QToolButton *sbZatwierdz = nullptr;
    QWidget *tsPozycje = nullptr;

private:
    void zbuduj();
};
