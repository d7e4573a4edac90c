// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKprEdc: the edit form of a production category of raw materials (MI_KPR), opened by the
// category logic inside the category's transaction on its stored row. Its price groups are listed
// and written in the tab "Grupy cenowe" through that transaction, shown only while "Surowce
// należą do grup cenowych" is ticked. The base unit and the price-group choice are fixed by the
// first save.

#include "uxfrEdycja.h"

#include <memory>

class TvynComboBoxId2;
class TxfmListaZalezna;

namespace vyn::widgets {
class CheckBoxEdit;
class ComboBoxEdit;
class LayoutGroup;
class MemoEdit;
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrKprEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrKprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKprEdc() override;

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    // The controls' values; NOWY "0": a category saved from its form is no longer new.
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // The price groups' list of the tab; null without one.
    TxfmListaZalezna *ListaGrupCenowych() const;
    bool ZakladkaGrupCenowychWidoczna() const;

    vyn::widgets::TextEdit *edSymbol = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Jm = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::CheckBoxEdit *ckGrupy_Cenowe = nullptr;
    vyn::widgets::CheckBoxEdit *ckOpis_Egzemplarza_Ilosc = nullptr;
    vyn::widgets::RadioGroupEdit *rgStatus_Wyswietlania = nullptr;
    vyn::widgets::LayoutGroup *lcgTabbed = nullptr;

private:
    void pokazGrupyCenowe();
    TvynComboBoxId2 *m_jednostka = nullptr;   // owned by the form's bindings
};
