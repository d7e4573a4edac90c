// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDczEdc: the quantity of one part an activity needs.

#include "ufrSlownikMszEdc.h"

class TfrDczEdc : public TfrSlownikMszEdc
{
    Q_OBJECT
public:
    TfrDczEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
