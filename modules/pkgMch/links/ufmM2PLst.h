// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmM2PLst: the products flagged as parts that are linked to an object (MI_M2P).

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisM2PLst;

class TfmM2PLst : public TfmMchListaOpisana<kOpisM2PLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;
};
