// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRcpEdc: the edit form of a recipe (MI_RCP). Product and technology are shown, never chosen
// here: the recipe logic gives them. Its pages "Składniki", "Normy produkcji" (for a technology
// that keeps time norms) and "Odpady" work in the recipe's transaction, so that they commit or roll
// back with it. Without the recipes' right it cannot be confirmed and its component and norm pages
// are read-only.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class LayoutGroup;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrRcpEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrRcpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    // NOWY becomes 0, an empty product the null marker.
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;
    // The unit beside the quantity follows the product.
    void edId_PrdChange();

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::CheckBoxEdit *ckDomyslna = nullptr;
    vyn::widgets::CheckBoxEdit *ckNieaktywny = nullptr;
    vyn::widgets::ButtonEdit *edId_Prd = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Produktu = nullptr;
    vyn::widgets::ButtonEdit *edJm = nullptr;
    vyn::widgets::ButtonEdit *edFk_Tpr = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::LayoutGroup *lcgTabbedGroup = nullptr;

private:
    // The dependent list of the identifier with the parameters registered on the page.
    void strona(const char *identyfikator, TAppMapa &params, const char *pozycja);
    bool nowy() const;

    TvynEditId2 *m_produkt = nullptr;
    TvynEditId2 *m_technologia = nullptr;
};
