// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrCznEdc: the edit form of an activity (MI_CZN): code, description and the operation (a blank
// first position, stored as NULL).

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrCznEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrCznEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrCznEdc() override;

    void PrzypiszKontrolki() override;
    // The values with no operation stored as null.
    void WczytajWartosci(TMapa *wartosci) override;

    TvynComboBoxId2 *Operacja() const { return m_operacja; }

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Otc = nullptr;

private:
    TvynComboBoxId2 *m_operacja = nullptr;
};
