// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrjLst: the projects list (MI_PRJ, " · PROJEKTY · " unless the opener titles it) with five tabs
// following the current project: its activities, contractors, users, stages and tasks. A tab whose
// list no plug-in registered stays empty.

#include "uxfmLista.h"

class TfmPrjLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPrjLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrjLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrjLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

    QWidget *tsAktywnosc = nullptr;
    QWidget *tsPkn = nullptr;
    QWidget *tsUzt = nullptr;
    QWidget *tsPet = nullptr;
    QWidget *tsPzd = nullptr;

private:
    void zbuduj();
};
