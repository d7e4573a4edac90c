// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPpsLst: the template items (MI_PPS) of the kind focused in the kinds tree at the left
// (exactly that kind; all items with no kind focused). ID_PSR focuses a kind when the list opens;
// a new item takes the focused kind.

#include "ufmListaObokDrzewa.h"

class TfmPpsLst : public TfmListaObokDrzewa
{
    Q_OBJECT
public:
    TfmPpsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPpsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};
