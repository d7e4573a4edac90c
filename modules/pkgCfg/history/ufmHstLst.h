// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmHstLst: the change history (MI_HST over V_HISTORIA), read-only. Opened without a record
// (_ID below 1) it shows one calendar year chosen in "Rok" (the history's years, the newest
// chosen; disabled when there is none), optionally of one register (_MI); opened for one record
// (_MI and _ID, the lists' "Historia rekordu") every row of that record, without the year panel.
// "Wprowadzone zmiany" is shown to every user who may open it: the history says what changed.

#include "uxfmLista.h"

class QComboBox;

class TfmHstLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmHstLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmHstLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmHstLst() override;

    void AfterCreate() override;
    void DodajWarunki() override;

    QComboBox *cbRok = nullptr;

private:
    void zbuduj();
    void wczytajLata();
    static QList<int> lataHistorii();
};
