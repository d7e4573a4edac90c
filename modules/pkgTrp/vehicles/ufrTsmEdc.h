// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrTsmEdc: the edit form of one vehicle (MI_TSM): code and type in the header, registration
// number, default driver (chosen among the active drivers; an inactive employee is refused), load
// capacity in kg, volume in m3 and the description. The status is neither shown nor saved here.

#include "uxfrEdycja.h"

class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrTsmEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrTsmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrTsmEdc() override;

    void PrzypiszKontrolki() override;
    // Button 0: the driver chosen in the employee list.
    void edFk_Prc_Kierowca_DomyslnyPropertiesButtonClick(int przycisk);

    TvynComboBoxId2 *Typ() const { return m_typ; }
    TvynEditId2 *Kierowca() const { return m_kierowca; }

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Tts = nullptr;
    vyn::widgets::TextEdit *edNumer_Rejestracyjny = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prc_Kierowca_Domyslny = nullptr;
    vyn::widgets::CalcEdit *meLadownosc = nullptr;
    vyn::widgets::CalcEdit *mePojemnosc = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;

private:
    TvynComboBoxId2 *m_typ = nullptr;
    TvynEditId2 *m_kierowca = nullptr;
};
