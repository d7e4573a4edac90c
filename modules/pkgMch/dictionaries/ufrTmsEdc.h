// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrTmsEdc: the edit form of an object type (name and description).

#include "ufrSlownikMszEdc.h"

class TfrTmsEdc : public TfrSlownikMszEdc
{
    Q_OBJECT
public:
    TfrTmsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
