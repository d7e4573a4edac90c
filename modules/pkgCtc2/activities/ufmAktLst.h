// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists of CRM activities, all over the activities logic (MI_AKT): the main list TfmAktLst
// (" · AKTYWNOŚĆ · ", the rows counted) and the dependent lists of a contractor (MI_AKT2KNT, on
// FK_KNT), a contact person (MI_AKT2OKN, on FK_OKN) and a project (MI_AKT2PRJ, on FK_PRJ), whose
// titles their masters give and which sum the costs. The rights UPR_CRM_AKT_DDW/_EDC/_USW are the
// lists' unless the opener named others.

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class TfmAktLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmAktLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmAktLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmAktLst() override;
    void AfterCreate() override;
};

// The dependent lists' common part: the rights before the base's AfterCreate.
class TfmAktZaleznaLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    using TxfmListaZalezna::TxfmListaZalezna;
    void AfterCreate() override;
};

class TfmAkt2KntLst : public TfmAktZaleznaLst
{
    Q_OBJECT
public:
    TfmAkt2KntLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmAkt2KntLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmAkt2KntLst() override;
};

class TfmAkt2OknLst : public TfmAktZaleznaLst
{
    Q_OBJECT
public:
    TfmAkt2OknLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmAkt2OknLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmAkt2OknLst() override;
};

class TfmAkt2PrjLst : public TfmAktZaleznaLst
{
    Q_OBJECT
public:
    TfmAkt2PrjLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmAkt2PrjLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmAkt2PrjLst() override;
};
