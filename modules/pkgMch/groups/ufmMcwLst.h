// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMcwLst: the feature values of an object (MI_MCW): editing only.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisMcwLst;

class TfmMcwLst : public TfmMchListaOpisana<kOpisMcwLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;
};
