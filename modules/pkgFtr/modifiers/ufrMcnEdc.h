// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMcnEdc: the edit form of one price-list modifier (MI_MCN): its value, in per cent.

#include "uxfrEdycja.h"

namespace vyn::widgets {
class CalcEdit;
}   // namespace vyn::widgets

class TfrMcnEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrMcnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrMcnEdc() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::CalcEdit *meKwota = nullptr;
};
