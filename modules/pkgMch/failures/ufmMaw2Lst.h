// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMaw2Lst: the objects that have one failure type (MI_MAW2 over the logic and view of MI_MAW), a
// dependent list of the failure type. Its add hands the type on under FK_MAW_AWR, where LogMaw,
// which adds types to an object, finds no object: it adds nothing. Deleting unlinks the object.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisMaw2Lst;

class TfmMaw2Lst : public TfmMchListaOpisana<kOpisMaw2Lst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;

    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
};
