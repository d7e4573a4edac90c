// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpzFakMszLst: the purchase-invoice lines assigned to an object (FK_DPZ_MSZ) or to a
// service order (FK_DPZ_SRW) (MI_DPZFAKMSZ); read only.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisDpzFakMszLst;

class TfmDpzFakMszLst : public TfmMchListaOpisana<kOpisDpzFakMszLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;
};
