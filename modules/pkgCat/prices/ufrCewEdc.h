// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrCewEdc: the edit form of one evidence price (MI_CEW): the product (fixed), the valuation
// method, the price and the first day it applies. A final product (PRODUKT_KONCOWY "1") offers its
// manufacturing cost or an evidence price and starts on the first, any other product an evidence
// price or its purchase price and starts on the evidence price; an existing price shows its stored
// method. The price is entered only for an evidence price (the other methods save what the field
// holds); the start of an existing price stays as it is.

#include "uxfrEdycja.h"

class QRadioButton;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class DateEdit;
}   // namespace vyn::widgets

class TfrCewEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrCewEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // 1 the start date's state, 2 the methods the product offers, 3 the method of the selected
    // button; any other number shows an error.
    void ControlsDep(int sekcja);
    // In edit mode: the stored method's button selected.
    void MapujWartosciZBazy();
    // Selects the button of method 0 ("KWT"), 1 ("CEW") or 2 ("CZK"); any other selects nothing.
    void ustawRadio(int metoda);
    void rbRodzajCenyClick();

    // The method of the selected button: 0, 1 or 2.
    int Metoda() const { return m_metoda; }

    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::CalcEdit *meCena_Ewidencyjna = nullptr;
    vyn::widgets::DateEdit *dtData_Obowiazujaca_Od = nullptr;
    QRadioButton *rbKwt = nullptr;
    QRadioButton *rbCew = nullptr;
    QRadioButton *rbCzk = nullptr;

private:
    TvynEditId2 *m_produkt = nullptr;
    int m_metoda = 0;
};
