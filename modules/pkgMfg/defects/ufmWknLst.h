// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The defect lists: the defects of one group (MI_WKN, the group list's tab "Wady"), all defects with
// their group's code and description as hidden columns (MI_WKNWKG), and the defect entries of one
// quality control (MI_W2K), which offers no clone.

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class TfmWknLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmWknLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmWknLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmWknLst() override;

private:
    void zbuduj();
};

class TfmWknWkgLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmWknWkgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmWknWkgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmWknWkgLst() override;

private:
    void zbuduj();
};

class TfmW2kLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmW2kLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmW2kLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmW2kLst() override;

private:
    void zbuduj();
};
