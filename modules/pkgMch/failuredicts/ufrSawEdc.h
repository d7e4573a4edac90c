// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSawEdc: the edit form of an effect of failures.

#include "ufrSlownikAwariiEdc.h"

class TfrSawEdc : public TfrSlownikAwariiEdc
{
    Q_OBJECT
public:
    TfrSawEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
