// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRspZalEdc: a service receipt of a complaint report over the document header base (kind "RSP"
// when the values name none), on two tabs: "Informacje ogólne" (batch, price list with the cost and
// its currency label, sales line, product, status of register 14 with the classification, employee,
// completion date) and "Wnioski po analizie" (fault description, repair plan, causes). A new receipt
// starts with the report's contractor's price list; empty pickers are stored as NULL.

#include "ufrDokumentyEdc.h"

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class ComboBoxEdit;
class DateEdit;
class LayoutGroup;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrRspZalEdc : public TfrDokumentyEdc
{
    Q_OBJECT
public:
    TfrRspZalEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRspZalEdc() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;
    void UstawKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;

    void cxButtonEdit1PropertiesButtonClick(int przycisk);
    void cxButtonEdit3PropertiesButtonClick(int przycisk);
    void edFk_PrcPropertiesButtonClick(int przycisk);
    void edFk_PdpPropertiesButtonClick(int przycisk);
    void cbFk_CnnPropertiesChange();

    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::ButtonEdit *edFk_Prc = nullptr;
    vyn::widgets::ButtonEdit *edFk_Dpz = nullptr;
    vyn::widgets::ButtonEdit *edFk_Pdp = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Cnn = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Etk = nullptr;
    vyn::widgets::ComboBoxEdit *cbKlasyfikacja = nullptr;
    vyn::widgets::DateEdit *dtRealizacji = nullptr;
    vyn::widgets::TextEdit *edFkRzg = nullptr;
    vyn::widgets::CalcEdit *edKoszt = nullptr;
    vyn::widgets::MemoEdit *meOpisUsterki = nullptr;
    vyn::widgets::MemoEdit *mePlanNaprawy = nullptr;
    vyn::widgets::MemoEdit *mePrzyczynyReklamacji = nullptr;
    vyn::widgets::LayoutGroup *lcgZakladki = nullptr;
    QLabel *laWaluta = nullptr;
    TvynEditId2 *Produkt = nullptr;
    TvynEditId2 *Pracownik = nullptr;
    TvynEditId2 *Linia = nullptr;
    TvynEditId2 *Partia = nullptr;
    TvynComboBoxId2 *Cennik = nullptr;
    TvynComboBoxId2 *Status = nullptr;

private:
    // The complaint report's contractor (0 without one).
    int kontrahent() const;
    // The code of the sales document of the line shown as the sales line's text.
    void pokazDokument(int linia);
    void wypelnijKlasyfikacje();
};
