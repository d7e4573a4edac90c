// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZprPzEdc (MI_ZPRPZ): the edit form of one production order item. What it offers follows its
// opener's parameters: the remarks (always, unless correcting); the quantity with "Rozdziel ilość" and
// the quality flag (_EDYCJA_ILOSCI 1); the produced quantity with "Różnica" and the components'
// consumption (KOREKTA_ZUZYCIA 1 on an item at 2 or 3); the terminal's split (TERMINAL_ZAKONCZ_PRODUKCJE
// "1": the split ticked and locked, at most MAX_ILOSC_DO_ROZDZIELENIA). A finished item (4) never offers
// quantity, split or quality flag. A confirmed split is not saved here: it goes back to the item
// logic as __ROZDZIEL_ILOSC "1" and the quantity to split off.

#include "uxfrEdycja.h"

#include <QPointer>

class QPushButton;
class TvynFrame;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class LabelEdit;
class LayoutGroup;
class LayoutItem;
class MemoEdit;
}   // namespace vyn::widgets

class TfrZprPzEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrZprPzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZprPzEdc() override;

    void PrzypiszKontrolki() override;
    void RamkiZalezne() override;
    void BeforeShow() override;
    int Zatwierdz() override;
    // The bound values without FK_ZPR.
    void WczytajWartosci(TMapa *wartosci) override;

    // 1: the planned quantity and "Różnica"; 2: the terminal's split; another: an error message.
    void ControlsDep(int sekcja);
    void btPrzeliczClick();

    // Whether the form corrects consumption: KOREKTA_ZUZYCIA 1 and the item at 2 or 3.
    bool Korekta() const;

    vyn::widgets::ButtonEdit *edFk_Zpr = nullptr;
    vyn::widgets::ButtonEdit *edFk_Nsr = nullptr;
    vyn::widgets::LabelEdit *laStatus = nullptr;
    vyn::widgets::MemoEdit *meUwagi = nullptr;
    vyn::widgets::CalcEdit *meZprpz_Ilosc = nullptr;
    vyn::widgets::CheckBoxEdit *ckKontrola_Jakosci = nullptr;
    vyn::widgets::CalcEdit *ceZprpzIloscWyprodukowana = nullptr;
    vyn::widgets::CalcEdit *edIloscZaplanowana = nullptr;
    vyn::widgets::CalcEdit *edRoznica = nullptr;
    vyn::widgets::CheckBoxEdit *ckRozdziel = nullptr;
    QPushButton *btPrzelicz = nullptr;
    vyn::widgets::LayoutGroup *lcgIlosc = nullptr;
    vyn::widgets::LayoutGroup *lcgWyprodukowana = nullptr;
    vyn::widgets::LayoutGroup *lcgTab = nullptr;
    vyn::widgets::LayoutItem *liRoznica = nullptr;
    vyn::widgets::LayoutItem *liUwagi = nullptr;
    vyn::widgets::LayoutItem *liKontrola = nullptr;
    vyn::widgets::LayoutItem *liRozdziel = nullptr;
    vyn::widgets::LayoutItem *liSkladniki = nullptr;
    QPointer<TvynFrame> Skladniki;   // the components' consumption list

private:
    QString status() const;
    double liczbaPola(const vyn::widgets::CalcEdit *pole) const;

    TMapa m_parametrySkladnikow;   // the components' list keeps its opener's map
};
