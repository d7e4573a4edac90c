// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPawLst: the list of the causes of failures (PRZYCZYNY_AWARII, MI_PAW): name and description.

#include "ufmSlownikAwariiLst.h"

class TfmPawLst : public TfmSlownikAwariiLst
{
    Q_OBJECT
public:
    TfmPawLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPawLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
};
