// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDzcLst: the activities recommended after one activity (MI_DZC over V_DZIALANIA_ZALECANE) with
// the result each is recommended for; added, edited and deleted through LogDzc, never cloned.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisDzcLst;

class TfmDzcLst : public TfmMchListaOpisana<kOpisDzcLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;
};
