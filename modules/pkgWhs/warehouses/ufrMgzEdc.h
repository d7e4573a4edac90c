// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrMgzEdc: the edit form of one warehouse (MI_MGZ): code and mark in the header; the flags, the
// kind and the warehouse of its transfers on "Szczegóły". The sale-price base, the default stock
// view, the description and the trading flag are bound but never shown; the spare-parts flag is
// loaded and saved back unchanged, the production flag never changed here. No transfer warehouse
// is saved as NULL.

#include "uxfrEdycja.h"

class TvynComboBoxId2;

namespace vyn::widgets {
class CheckBoxEdit;
class ComboBoxEdit;
class MemoEdit;
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrMgzEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrMgzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrMgzEdc() override;

    void PrzypiszKontrolki() override;
    void BeforeShow() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void FormShow();

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::TextEdit *edSygnatura = nullptr;
    vyn::widgets::RadioGroupEdit *rgRodzaj = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::RadioGroupEdit *rgCeny_Sprzedazy = nullptr;
    vyn::widgets::CheckBoxEdit *ckProdukcja = nullptr;
    vyn::widgets::CheckBoxEdit *ckHandlowy = nullptr;
    vyn::widgets::CheckBoxEdit *ckZaladunek = nullptr;
    vyn::widgets::RadioGroupEdit *rgTyp_Widoku = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Mgz_Mm = nullptr;
    vyn::widgets::CheckBoxEdit *ckMagazynZamowien = nullptr;
    vyn::widgets::CheckBoxEdit *ckMagazynCzesci = nullptr;
    // The transfer-warehouse picker, owned by the form's bindings.
    TvynComboBoxId2 *Przesuniecia = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void zbudujUklad();
    QString m_id;
};
