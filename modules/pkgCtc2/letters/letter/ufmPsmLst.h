// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPsmLst: the letters (MI_PSM) of the letter group focused in the groups tree at the left; a new
// letter takes the focused group; "Drukuj" shows the current letter with its variables' values
// filled in, to print it.

#include "ufmListaObokDrzewa.h"

class TfmPsmLst : public TfmListaObokDrzewa
{
    Q_OBJECT
public:
    TfmPsmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPsmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void sbDrukujClick();

private:
    void zbuduj();
};
