// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrGprEdc: the edit form of a product group (MI_GPR), opened by the group logic inside the
// group's transaction. Besides the group's fields it hosts, in tabs, the group's technologies,
// families, elements and price groups, listed and written through that transaction. The company
// settings decide which properties and tabs are offered; the properties of products fixed by the
// first save are locked afterwards, and the controls depend on each other (ControlsDep).

#include "uxfrEdycja.h"

class TxfmListaZalezna;

namespace vyn::widgets {
class CheckBoxEdit;
class LayoutGroup;
class LayoutItem;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrGprEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrGprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrGprEdc() override;

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    // The controls' values; NOWY "0": a group saved from its form is no longer new.
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    // The company settings applied to the tabs and check boxes offered.
    void Kontrolki();
    // 1 the default group only for an active one, 2 the families' tabs by ckRodziny, 4 the price
    // groups' tab by ckGrupy_Cenowe, 5 the price groups only for definable products; any other
    // section is reported as an error.
    void ControlsDep(int sekcja);

    // The list of a tab ("Technologie", "Rodziny", "Elementy", "GrupyCenowe"); null without one.
    TxfmListaZalezna *Lista(const char *zakladka) const;
    // Whether the tab's page is shown.
    bool ZakladkaWidoczna(const char *zakladka) const;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::CheckBoxEdit *ckNieaktywny = nullptr;
    vyn::widgets::CheckBoxEdit *ckGpr_Domyslny = nullptr;
    vyn::widgets::CheckBoxEdit *ckPelna_Produkcja = nullptr;
    vyn::widgets::CheckBoxEdit *ckKomplety = nullptr;
    vyn::widgets::CheckBoxEdit *ckProdukt_Definiowalny = nullptr;
    vyn::widgets::CheckBoxEdit *ckGrupy_Cenowe = nullptr;
    vyn::widgets::CheckBoxEdit *ckRodziny = nullptr;
    vyn::widgets::LayoutGroup *lcgTabbed = nullptr;

private:
    void zakladka(const char *nazwa, const char *podpis, bool widoczna);
    void pokaz(const QString &pozycja, bool widoczna);
};
