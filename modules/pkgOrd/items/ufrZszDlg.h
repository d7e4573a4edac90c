// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZszDlg (DI_ZSZ): the sale terms of an order item as the item editor's last step: quantity,
// price (the product's sale price, or its price group's price in the order's price list "FK_CNN"),
// discount with the price after it, VAT rate, completion date and a new item's manual serial-number
// settings; the formula-variable values of the ordered variant ("FK_PEG") and an estimate of the
// item's value. A confirmation may also save the variant's changed price group and its group price.

#include "uxfrDialog.h"

#include <memory>

class QLabel;
class QPushButton;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class DateEdit;
class LayoutGroup;
class TextEdit;
}   // namespace vyn::widgets

class TfrZszDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrZszDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZszDlg() override;

    void PrzypiszKontrolki() override;
    int SprawdzPoprawnosc() override;
    // Throws when "FK_CNN" is no integer (the opener answers -1, nothing shown).
    void AfterCreate() override;

    // 1 the price after discount, 2 the serial-number controls, 3 the serial-number group locked.
    void ControlsDep(int sekcja);
    void PokazWartosciZmiennych();
    // The estimate window over the recipe's material and labour values; whether it opened.
    bool SzacujWartosc();

    void edFk_CnnChange();
    void cbFk_GcnprChangeId();
    void btZmienGcnprClick();
    void btCenyClick();

    vyn::widgets::ButtonEdit *edFk_Prd = nullptr;
    vyn::widgets::ButtonEdit *edFk_Peg = nullptr;
    vyn::widgets::ButtonEdit *edFk_Cnn = nullptr;
    vyn::widgets::ButtonEdit *edFk_GcnCn = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Gcnpr = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Svt = nullptr;
    vyn::widgets::CalcEdit *meIlosc = nullptr;
    vyn::widgets::CalcEdit *meRabat = nullptr;
    vyn::widgets::CalcEdit *meCena = nullptr;
    vyn::widgets::CalcEdit *meCena_Z_Rabatem = nullptr;
    vyn::widgets::CalcEdit *ceNsrNumerPoczatkowy = nullptr;
    vyn::widgets::CheckBoxEdit *ckNsrUzytkownika = nullptr;
    vyn::widgets::CheckBoxEdit *ckRealizacja = nullptr;
    vyn::widgets::DateEdit *dtTermin_Realizacji = nullptr;
    vyn::widgets::TextEdit *edNsrFormat = nullptr;
    QPushButton *btZmienGcnpr = nullptr;
    QPushButton *btCeny = nullptr;
    QPushButton *btSzacujWartosc = nullptr;
    QLabel *laJm = nullptr;
    QLabel *laWlt_Kod = nullptr;
    QLabel *laWlt_Kod2 = nullptr;
    QLabel *laBrutto = nullptr;
    QLabel *laBrutto2 = nullptr;
    QLabel *laOpisyZmiennychL = nullptr;
    QLabel *laWartosciZmiennychL = nullptr;
    QLabel *laOpisyZmiennychP = nullptr;
    QLabel *laWartosciZmiennychP = nullptr;
    vyn::widgets::LayoutGroup *lcgZmienne = nullptr;
    vyn::widgets::LayoutGroup *lcMainGroup8 = nullptr;

private:
    QString produkt(const QString &kolumna) const;
    QString wariant() const;
    double cenaGrupy() const;
    void ustawGrupyCenowe();
    void zapiszGrupe();

    TvynEditId2 *m_produkt = nullptr;
    TvynEditId2 *m_wariant = nullptr;
    // Not bound to a key: the dialog's own.
    std::unique_ptr<TvynEditId2> m_cennik;
    std::unique_ptr<TvynEditId2> m_cenaGrupy;
    TvynComboBoxId2 *m_grupa = nullptr;
    TvynComboBoxId2 *m_stawka = nullptr;
    // The variant's price group when the dialog opened (0: none).
    int m_grupaWariantu = 0;
};
