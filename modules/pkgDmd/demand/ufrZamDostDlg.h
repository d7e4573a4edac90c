// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZamDostDlg (DI_ZAM_DOST): a supplier order for one demanded product. The value map brings FK_PRD
// and takes back the quantity to order in the order unit, the supplier, the five switches and FK_DEW
// "0"; the parameter map's FK_ZPT_LGW names the login whose demand figures are shown. The dialog
// shows the demand and stock, works out the suggested quantity and lets the user fix it.

#include "uZamDostIlosci.h"
#include "uxfrDialog.h"

class QLabel;
class QToolButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrZamDostDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrZamDostDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZamDostDlg() override;

    void PrzypiszKontrolki() override;
    // The bound controls' values with FK_DEW "0".
    void WczytajWartosci(TMapa *wartosci) override;
    int SprawdzPoprawnosc() override;
    void AfterCreate() override;

    // 1 the quantities, 2 the ordered quantity follows the suggestion, 3 the product changed, 4 the
    // supplier changed; any other number is refused with a message.
    void ControlsDep(int sekcja);

    void edFk_PrdPropertiesChange();
    void cbFk_KntPropertiesChange();
    void ckStan_MinimalnyClick();
    void ckIlosc_ZamowionaClick();
    void ckZamawiac_PoClick();
    void meIlosc_SugerowanaChange();

    // The order unit: SYMBOL, PRZELICZNIK_LICZNIK, PRZELICZNIK_MIANOWNIK, ZAMAWIAC_PO.
    TMapa JednostkaZamowienia;

    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::TextEdit *edJm = nullptr;
    vyn::widgets::CalcEdit *meZapotrzebowanie = nullptr;
    vyn::widgets::CalcEdit *meStan_Dyspozycyjny = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Calkowita = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Brakujaca = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Zamowiona = nullptr;
    vyn::widgets::CheckBoxEdit *ckIlosc_Zamowiona = nullptr;
    vyn::widgets::CalcEdit *meStan_Minimalny = nullptr;
    vyn::widgets::CheckBoxEdit *ckStan_Minimalny = nullptr;
    vyn::widgets::CalcEdit *meZamawiac_Po = nullptr;
    vyn::widgets::CheckBoxEdit *ckZamawiac_Po = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Sugerowana = nullptr;
    QToolButton *sbAuto = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Sugerowana_Jm = nullptr;
    QLabel *lclJm_Domyslna = nullptr;
    vyn::widgets::CalcEdit *meIlosc_Zamawiana_Jm = nullptr;
    QLabel *lclJm_Domyslna2 = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Knt = nullptr;
    vyn::widgets::CheckBoxEdit *ckInny_Asortyment = nullptr;
    vyn::widgets::CheckBoxEdit *ckAsortyment_Dostepny = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Dew = nullptr;
    QLabel *Label19 = nullptr;

    TvynEditId2 *Produkt() const { return m_produkt; }
    TvynComboBoxId2 *Dostawca() const { return m_dostawca; }
    TvynComboBoxId2 *Dokument() const { return m_dokument; }

private:
    void stanyProduktu();
    void jednostkaZamowienia();
    TDaneZamowienia dane() const;

    TvynEditId2 *m_produkt = nullptr;
    TvynComboBoxId2 *m_dostawca = nullptr;
    TvynComboBoxId2 *m_dokument = nullptr;
};
