// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrtEdc: the edit form of one batch (MI_PRT), opened and saved through the warehouse plug-in's
// batch logic: its number, its expiry date (shown only for a product registering expiry dates; an
// unticked box saves no date) and its location among those of the warehouse that received it (none
// saves an empty location). The quality-control and consigned-material flags pass through unseen.

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class CheckBoxEdit;
class ComboBoxEdit;
class DateEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPrtEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPrtEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;

    // Whether the product registers the expiry dates of its batches (TERMIN_WAZNOSCI "1").
    static bool RejestracjaWaznosciPartii(int produkt);
    void ckTermin_WaznosciPropertiesEditValueChanged();

    vyn::widgets::TextEdit *edNumer_Partii = nullptr;
    vyn::widgets::CheckBoxEdit *ckTermin_Waznosci = nullptr;
    vyn::widgets::DateEdit *dtTermin_Waznosci = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Prt_Lkl = nullptr;
    vyn::widgets::CheckBoxEdit *ckKontrola_Jakosci = nullptr;
    vyn::widgets::CheckBoxEdit *ckMaterial_Powierzony = nullptr;

private:
    TvynComboBoxId2 *m_lokalizacja = nullptr;
    QString m_magazyn;   // the receiving warehouse of an edited batch; empty when adding
};
