// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrGprcEdc: the edit form of one employee group: its code and description.

#include "uxfrEdycja.h"

class TfrGprcEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrGprcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    void PrzypiszKontrolki() override;
    void BeforeShow() override;
};
