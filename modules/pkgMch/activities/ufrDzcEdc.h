// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDzcEdc: a recommended activity: the result of the parent activity it is recommended for. The
// parent and the recommended activity, preset by the caller, are carried hidden to the save.

#include "ufrSlownikMszEdc.h"

class TfrDzcEdc : public TfrSlownikMszEdc
{
    Q_OBJECT
public:
    TfrDzcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
