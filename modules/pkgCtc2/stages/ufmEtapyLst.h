// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists of project stages and tasks: the stand-alone ones (MI_PET, MI_PZD; the task list with a
// tab of the current task's users) and those of a project's tabs (MI_PETZAL, MI_PZDZAL, on the
// project's key, without "Klonuj").

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class TfmPetLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPetLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPetLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPetLst() override;
    void AfterCreate() override;
    void RamkiZalezne() override;
};

class TfmPzdLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPzdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPzdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPzdLst() override;
    void AfterCreate() override;
    void RamkiZalezne() override;

    QWidget *tsUzt = nullptr;
};

class TfmPetZalLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPetZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPetZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPetZalLst() override;
};

class TfmPzdZalLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPzdZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPzdZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPzdZalLst() override;
};
