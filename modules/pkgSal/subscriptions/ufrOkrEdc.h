// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrOkrEdc: the edit form of a billing period: its name and one row "Co" N units.

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class CalcEdit;
class ComboBoxEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrOkrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrOkrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrOkrEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::CalcEdit *meLiczba = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Ojd = nullptr;
    TvynComboBoxId2 *Jednostka() const { return m_jednostka; }

private:
    TvynComboBoxId2 *m_jednostka = nullptr;
};
