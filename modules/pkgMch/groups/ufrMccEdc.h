// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMccEdc: the edit form of a feature of an object group. The group comes from the group form's
// tab in the values map and is saved with the feature (a hidden carrier).

#include "ufrSlownikMszEdc.h"

class TfrMccEdc : public TfrSlownikMszEdc
{
    Q_OBJECT
public:
    TfrMccEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
