// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMdzLst: the objects an activity is assigned to (MI_MDZ). Objects are added from the object
// chooser and unlinked by deleting; links are neither edited nor cloned.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisMdzLst;

class TfmMdzLst : public TfmMchListaOpisana<kOpisMdzLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;
};
