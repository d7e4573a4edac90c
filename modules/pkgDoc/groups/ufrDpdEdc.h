// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDpdEdc: the edit form of a document party (MI_DPD): its name only.

#include "uxfrEdycja.h"

class TfrDpdEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrDpdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod = nullptr;
};
