// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The member lists of projects and tasks, dependent lists on their master's key: the contractors
// (MI_PKN) and users (MI_PUZ) of a project and the users of a task (MI_ZUZ). Members are only added
// (several at once through a chooser) and deleted: no edit, no clone.

#include "uxfmListaZalezna.h"

class TfmPknLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPknLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPknLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPknLst() override;
};

class TfmPuzLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPuzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPuzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPuzLst() override;
};

class TfmZuzLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmZuzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZuzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZuzLst() override;
};
