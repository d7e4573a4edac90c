// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDgrEdc: the edit form of a document group (MI_DGR): its name and its two contractors, each a
// party (shown, never changed here) with a label, the order flag and remarks. Only the group with
// key 4 that has a second party may change its second label and the order flag; a group without a
// first party has "Kontrahent 1" disabled. Empty parties are saved as NULL.

#include "uxfrEdycja.h"

class TvynEditId2;

class TfrDgrEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrDgrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::ButtonEdit *edFk_Dgr_Dpd1 = nullptr;
    vyn::widgets::ButtonEdit *edFk_Dgr_Dpd2 = nullptr;
    vyn::widgets::TextEdit *edPodmiot_Nazwa1 = nullptr;
    vyn::widgets::TextEdit *edPodmiot_Nazwa2 = nullptr;
    vyn::widgets::CheckBoxEdit *ckOdwrotnie = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::LayoutGroup *lcgKontrahent1 = nullptr;
    vyn::widgets::LayoutGroup *lcgKontrahent2 = nullptr;

private:
    TvynEditId2 *m_podmiot1 = nullptr;
    TvynEditId2 *m_podmiot2 = nullptr;
};
