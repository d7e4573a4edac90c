// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPwzLst: the document patterns (MI_PWZ) of the letter group focused in the groups tree at the
// left; a new pattern takes the focused group.
// TfmPwpLst: the positions of one pattern (MI_PWP) in their order, moved one place up or down
// with the two buttons under the list's own; a position is added from a template item.

#include "ufmListaObokDrzewa.h"
#include "uxfmListaZalezna.h"

class QToolButton;

class TfmPwzLst : public TfmListaObokDrzewa
{
    Q_OBJECT
public:
    TfmPwzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPwzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};

class TfmPwpLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPwpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPwpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void sbWGoreClick();
    void sbWDolClick();

    QToolButton *sbWGore = nullptr;
    QToolButton *sbWDol = nullptr;

private:
    void zbuduj();
};
