// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDzlMszLst: the activities assigned to one object (MI_DZLMSZ over V_MASZYNY_DZIALANIA), a tab of
// the object list and form. Adding picks activities through the link logic (MI_MDZ); deleting
// unlinks; nothing is edited or cloned here.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisDzlMszLst;

class TfmDzlMszLst : public TfmMchListaOpisana<kOpisDzlMszLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;
};
