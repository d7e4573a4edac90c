// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrAwrEdc: the edit form of a failure type: code, name (in bold) and description.

#include "ufrSlownikMszEdc.h"

class TfrAwrEdc : public TfrSlownikMszEdc
{
    Q_OBJECT
public:
    TfrAwrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
