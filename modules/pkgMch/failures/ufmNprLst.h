// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmNprLst: the repair log (NAPRAWY, MI_NPR), a dependent list over the table's rows with the
// base's title and buttons.

#include "uMchListaZalezna.h"

extern const TOpisListy kOpisNprLst;

class TfmNprLst : public TfmMchListaOpisana<kOpisNprLst>
{
    Q_OBJECT
public:
    using TfmMchListaOpisana::TfmMchListaOpisana;
};
