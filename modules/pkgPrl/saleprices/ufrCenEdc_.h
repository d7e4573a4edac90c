// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrCenEdc_: the bulk edit of the sale prices (MI_CEN_) of one price list, the rows of _@PK_LIST.
// Each setting (price, margin, update mode, rounding step, offset) is written only when its "Zmień"
// box is ticked, the price and the margin excluding each other; it computes nothing and saves the
// ticked values to every row in one update with CENA_ZAOKRAGLONA 0 (the database then computes).

#include "uxfrEdycja.h"

class QLabel;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrCenEdc_ : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrCenEdc_(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrCenEdc_() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;

    // 1 enables each setting's control by its box; any other shows the error text.
    void ControlsDep(int sekcja);

    void ckMarza_Click();
    void ckCena_Click();
    void ckCena_Aktualizowana_Click();
    void edFk_WltChange();

    vyn::widgets::ButtonEdit *edFk_Cnn = nullptr;
    vyn::widgets::ButtonEdit *edFk_Wlt = nullptr;
    vyn::widgets::CalcEdit *meCena = nullptr;
    vyn::widgets::RadioGroupEdit *rgCena_Aktualizowana = nullptr;
    vyn::widgets::CalcEdit *meMarza = nullptr;
    vyn::widgets::ComboBoxEdit *cbZaokraglenie = nullptr;
    vyn::widgets::CalcEdit *meOffset = nullptr;
    vyn::widgets::TextEdit *edBrutto = nullptr;
    vyn::widgets::CheckBoxEdit *ckCena_ = nullptr;
    vyn::widgets::CheckBoxEdit *ckMarza_ = nullptr;
    vyn::widgets::CheckBoxEdit *ckCena_Aktualizowana_ = nullptr;
    vyn::widgets::CheckBoxEdit *ckZaokraglenie_ = nullptr;
    vyn::widgets::CheckBoxEdit *ckOffset_ = nullptr;
    QLabel *laWlt_Kod = nullptr;
    QLabel *laWlt_Kod2 = nullptr;

private:
    TvynEditId2 *m_cennik = nullptr;
    TvynEditId2 *m_waluta = nullptr;
};
