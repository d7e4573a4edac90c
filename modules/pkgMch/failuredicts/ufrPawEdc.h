// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPawEdc: the edit form of a cause of failures.

#include "ufrSlownikAwariiEdc.h"

class TfrPawEdc : public TfrSlownikAwariiEdc
{
    Q_OBJECT
public:
    TfrPawEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
