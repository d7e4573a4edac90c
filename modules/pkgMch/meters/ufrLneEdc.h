// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrLneEdc: the edit form of a production line (code, name and description).

#include "ufrSlownikMszEdc.h"

class TfrLneEdc : public TfrSlownikMszEdc
{
    Q_OBJECT
public:
    TfrLneEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
