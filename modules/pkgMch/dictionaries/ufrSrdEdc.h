// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSrdEdc: the edit form of a service-order kind: code, description and the order type it belongs
// to, carried hidden as the list preset it or the row holds it.

#include "ufrSlownikMszEdc.h"

class TfrSrdEdc : public TfrSlownikMszEdc
{
    Q_OBJECT
public:
    TfrSrdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
};
