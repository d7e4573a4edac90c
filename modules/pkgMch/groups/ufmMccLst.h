// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMccLst: the features defined for an object group (MI_MCC).

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisMccLst;

class TfmMccLst : public TfmMchListaOpisana<kOpisMccLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;
};
