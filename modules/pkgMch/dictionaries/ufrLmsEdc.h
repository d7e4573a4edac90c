// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrLmsEdc: the edit form of an object location (code and description).

#include "ufrSlownikMszEdc.h"

class TfrLmsEdc : public TfrSlownikMszEdc
{
    Q_OBJECT
public:
    TfrLmsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
