// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMawLst: the failure types of an object (MI_MAW over V_MASZYNY_AWARIE), a dependent list of the
// object: types are added from the multi-select chooser of LogMaw and unlinked by deleting; links
// are neither edited nor cloned.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisMawLst;

class TfmMawLst : public TfmMchListaOpisana<kOpisMawLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;

    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
};
