// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpzMszLst: the lines of issue documents assigned to an object (FK_DPZ_MSZ) or to a
// service order (FK_DPZ_SRW) (MI_DPZMSZ); read only.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisDpzMszLst;

class TfmDpzMszLst : public TfmMchListaOpisana<kOpisDpzMszLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;
};
