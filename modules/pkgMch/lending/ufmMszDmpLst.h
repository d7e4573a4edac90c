// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszDmpLst: the lending history of one object (V_MSZ_DMP, MI_MSZDMP): every document position
// that names it, read-only.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisMszDmpLst;

class TfmMszDmpLst : public TfmMchListaOpisana<kOpisMszDmpLst>
{
    Q_OBJECT
public:
    TfmMszDmpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMszDmpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
};
