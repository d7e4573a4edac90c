// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPdzEdc: the edit form of a product's activity: its code and description, and its rhythm on
// one line, "Ile zleceń" so many orders " co " so many units of the period.

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
class LabelEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPdzEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPdzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    void PrzypiszKontrolki() override;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Pdz_Ojd = nullptr;
    vyn::widgets::LabelEdit *laFk_Pdz_Prd = nullptr;
    vyn::widgets::TextEdit *edIle_Okresow = nullptr;
    vyn::widgets::TextEdit *edCo_Ile_Okresow = nullptr;
    TvynComboBoxId2 *Jednostka() const { return m_jednostka; }

private:
    TvynComboBoxId2 *m_jednostka = nullptr;
};
