// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSprEdc: the edit form of one batch status (MI_SPR): code, remarks and "Blokowanie wydań".

#include "uxfrEdycja.h"

namespace vyn::widgets {
class CheckBoxEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrSprEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrSprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrSprEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::CheckBoxEdit *ckBlokuj = nullptr;
};
