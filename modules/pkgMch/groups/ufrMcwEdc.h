// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMcwEdc: the edit form of an object's value of a feature.

#include "ufrSlownikMszEdc.h"

class TfrMcwEdc : public TfrSlownikMszEdc
{
    Q_OBJECT
public:
    TfrMcwEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
