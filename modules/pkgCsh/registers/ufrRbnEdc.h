// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRbnEdc: the edit form of a cash register or bank account (MI_RBN). Opened from the registers
// list it edits a register (the register box checked and locked); opened from an owner's accounts
// list ("_DODAJ_Z_LISTY_RBN") it edits the firm's account or, reduced, a contractor's. A cash
// register holds the system cash bank and the number "Kasa"; the currency and kind are fixed once
// saved.

#include "uxfrEdycja.h"

class QLabel;
class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class LabelEdit;
class LayoutGroup;
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrRbnEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrRbnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRbnEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;

    void UstawKontrolki();
    void RodzajRejestru();
    // 1: "Nieaktywny" clicked (unchecks "Domyślny dla kontrahenta"), 2: the enabling only.
    void ControlsDep(int sekcja);

    void rgRodzajClick();
    void edFk_BnkPropertiesButtonClick(int przycisk);
    void meOkres_RaportowPropertiesChange();
    void cbOkres_RaportowPropertiesChange();
    void cbFk_WltPropertiesChange();
    void ckNieaktywnyClick();

    vyn::widgets::CheckBoxEdit *ckRejestr = nullptr;
    vyn::widgets::ButtonEdit *edFk_Bnk = nullptr;
    vyn::widgets::LabelEdit *laFk_Knt = nullptr;
    vyn::widgets::LabelEdit *laFk_Dkm = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Wlt = nullptr;
    vyn::widgets::RadioGroupEdit *rgRodzaj = nullptr;
    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edSeria = nullptr;
    vyn::widgets::TextEdit *edNazwa = nullptr;
    vyn::widgets::TextEdit *edNr_Rachunku = nullptr;
    vyn::widgets::CalcEdit *meSaldo_Bo = nullptr;
    vyn::widgets::TextEdit *meOkres_Raportow = nullptr;
    vyn::widgets::ComboBoxEdit *cbOkres_Raportow = nullptr;
    vyn::widgets::CheckBoxEdit *ckWydruk = nullptr;
    vyn::widgets::CheckBoxEdit *ckNieaktywny = nullptr;
    vyn::widgets::CheckBoxEdit *ckDomyslny = nullptr;
    QLabel *laWaluta = nullptr;

    vyn::widgets::LayoutGroup *lcgRejestr = nullptr;
    vyn::widgets::LayoutGroup *lcgBankowa = nullptr;
    vyn::widgets::LayoutGroup *lcgSaldo = nullptr;
    vyn::widgets::LayoutGroup *lcgRaporty = nullptr;
    QWidget *lciNazwa = nullptr;
    QWidget *lciWydruk = nullptr;
    QWidget *lciDomyslny = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool zListyRachunkow() const;
    bool firmowy() const;

    TvynEditId2 *m_bank = nullptr;
    TvynComboBoxId2 *m_waluta = nullptr;
    bool m_pokazany = false;
};
