// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSawLst: the list of the effects of failures (SKUTKI_AWARII, MI_SAW): name and description.

#include "ufmSlownikAwariiLst.h"

class TfmSawLst : public TfmSlownikAwariiLst
{
    Q_OBJECT
public:
    TfmSawLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSawLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
};
