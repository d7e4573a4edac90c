// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrLpeEdc: the edit form of one waybill over the document header (kind "LPR", table MI_LPE):
// the tab "Szczegóły" with the internal number, the loading warehouse, the route, the vehicle with
// its capacity and load limit and the planned departure; the tab "Kierowcy" with the waybill's
// drivers, read in the transaction of the waybill being created. Outside the new-record state a
// waybill whose STATUS is not 1 keeps its warehouse, route and vehicle. With automatic numbering
// the save carries NUMER "-1" and the waybill is numbered by its logic in the save's transaction.

#include "ufrDokumentyEdc.h"

class QPushButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class DateEdit;
class LabelEdit;
class LayoutGroup;
class LayoutItem;
class TextEdit;
class TimeEdit;
}   // namespace vyn::widgets

class TfrLpeEdc : public TfrDokumentyEdc
{
    Q_OBJECT
public:
    TfrLpeEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrLpeEdc() override;

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;
    void UstawKontrolki() override;
    // The save, numbered by the waybill logic when automatic numbering is on.
    int Zatwierdz() override;

    // The chosen vehicle's capacity and load limit; 0 for none or what is no number.
    void UstawDaneSamochodu();
    void btSamLstClick();
    void cbFk_TsmChangeId();
    void edFk_TrsPropertiesButtonClick(int przycisk);

    vyn::widgets::ComboBoxEdit *cbFk_Tsm = nullptr;
    QPushButton *btSamLst = nullptr;
    vyn::widgets::ButtonEdit *edFk_Trs = nullptr;
    vyn::widgets::LabelEdit *laStatus = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Mgz = nullptr;
    vyn::widgets::TextEdit *edNumer_Wewnetrzny = nullptr;
    vyn::widgets::DateEdit *dtPlanData_Wyjazdu = nullptr;
    vyn::widgets::TimeEdit *dtPlanGodzina_Wyjazdu = nullptr;
    vyn::widgets::CalcEdit *mePoj = nullptr;
    vyn::widgets::CalcEdit *meLad = nullptr;
    vyn::widgets::LayoutGroup *lcgTabbed = nullptr;
    vyn::widgets::LayoutItem *lciKierowcyTab = nullptr;

private:
    TvynComboBoxId2 *m_magazyn = nullptr;   // the three pickers belong to the bound controls
    TvynComboBoxId2 *m_pojazd = nullptr;
    TvynEditId2 *m_trasa = nullptr;
    bool m_zablokowany = false;   // warehouse, route and vehicle kept by the status
    bool m_gotowy = false;
};
