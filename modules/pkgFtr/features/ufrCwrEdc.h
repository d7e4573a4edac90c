// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrCwrEdc: the edit form of one feature value (MI_CWR): its group shown by name and not chosen
// here (from the preset FK_CGR or the row), its code (35 characters) and name (100).

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class LayoutItem;
class TextEdit;
}   // namespace vyn::widgets

class TfrCwrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrCwrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrCwrEdc() override;

    void PrzypiszKontrolki() override;

    TvynEditId2 *Grupa() const { return m_grupa; }

    vyn::widgets::ButtonEdit *edFk_Cgr = nullptr;
    vyn::widgets::TextEdit *edWartosc = nullptr;
    vyn::widgets::TextEdit *edOpis = nullptr;
    vyn::widgets::LayoutItem *lciFk_Cgr = nullptr;

private:
    TvynEditId2 *m_grupa = nullptr;
};
