// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmM2PMszLst: the objects that use a product as a part (MI_M2PMSZ).

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisM2PMszLst;

class TfmM2PMszLst : public TfmMchListaOpisana<kOpisM2PMszLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;
};
