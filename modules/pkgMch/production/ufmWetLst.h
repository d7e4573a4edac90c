// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmWetLst: the stages of one product (V_WYROBY_ETAPY, MI_WET), in the product form's tab
// "Operacje"; adding asks for the group first (LogWet).

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisWetLst;

class TfmWetLst : public TfmMchListaOpisana<kOpisWetLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;
};
