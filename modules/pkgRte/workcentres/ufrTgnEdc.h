// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrTgnEdc: the edit form of a work-centre type (MI_TGN): code, employee group (a new one added in
// place), default machine (null when cleared), description and, for a new type only, the number of
// work centres to generate.

#include "uxfrEdycja.h"

class QPushButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class LayoutGroup;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrTgnEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrTgnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrTgnEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    // The values, with no machine stored as null; for a new type the number of work centres goes
    // into the form's parameters as "_ILOSC_GNIAZD".
    void WczytajWartosci(TMapa *wartosci) override;
    // 0 picks a machine in the machine list, 1 clears it.
    void edFk_MszButtonClick(int przycisk);
    // A new employee group in its form, then chosen.
    void btDodajGprcClick();

    TvynEditId2 *Maszyna() const { return m_maszyna; }
    TvynComboBoxId2 *Grupa() const { return m_grupa; }

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Gpc = nullptr;
    QPushButton *btDodajGprc = nullptr;
    vyn::widgets::ButtonEdit *edFk_Msz = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::LayoutGroup *lcgGniazda = nullptr;
    vyn::widgets::CalcEdit *meIloscGniazd = nullptr;

private:
    TvynEditId2 *m_maszyna = nullptr;
    TvynComboBoxId2 *m_grupa = nullptr;
    bool m_gniazda = false;
};
