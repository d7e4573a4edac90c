// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmAwrLst: the list of failure types (AWARIE, MI_AWR): code, name and description, with the
// objects that have the selected type on the tab "Obiekty".

#include "ufmSlownikAwariiLst.h"

class TfmAwrLst : public TfmSlownikAwariiLst
{
    Q_OBJECT
public:
    TfmAwrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmAwrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
};
