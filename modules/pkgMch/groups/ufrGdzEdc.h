// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrGdzEdc: the edit form of an activity group: name and description.

#include "ufrSlownikMszEdc.h"

class TfrGdzEdc : public TfrSlownikMszEdc
{
    Q_OBJECT
public:
    TfrGdzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
