// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKcnEdc: the edit form of a CN code (KODY_CN, MI_KCN): the code of up to eight characters,
// its description, the supplementary unit (a blank first position, stored as NULL) and the mass
// flag.

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class CheckBoxEdit;
class ComboBoxEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrKcnEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKcnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKcnEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;

    TvynComboBoxId2 *Jednostka() const { return m_jednostka; }

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Jm = nullptr;
    vyn::widgets::CheckBoxEdit *ckMasa = nullptr;

private:
    TvynComboBoxId2 *m_jednostka = nullptr;
};
