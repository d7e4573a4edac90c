// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs of quality control.
// TfrPrtIloscDlg (DI_PRT_ILOSC): the quantity of a batch split, or of a reservation with
// REZERWACJA_ILOSCI "1"; it returns ILOSC (the callers check it).
// TfrKjkZakonczDlg (DI_KJK_ZAKONCZ): the options of finishing a control — split the defective
// batches off, and then a return to the supplier of the defective part or of the whole batch (the two
// exclude each other; the defective part only for a reserved batch, REZERWACJA_PARTII of the values).
// With _@ZAKONCZ_BEZ_OPCJI "1" it offers nothing. It returns KOD and the three flags "1"/"0".

#include "uxfrDialog.h"

namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrPrtIloscDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrPrtIloscDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrPrtIloscDlg() override;

    void PrzypiszKontrolki() override;

    vyn::widgets::CalcEdit *meIlosc = nullptr;
};

class TfrKjkZakonczDlg : public TxfrDialog
{
    Q_OBJECT
public:
    TfrKjkZakonczDlg(TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrKjkZakonczDlg() override;

    void PrzypiszKontrolki() override;
    void AfterCreate() override;

    void ckWydzielClick();
    void ckGenerujClick();
    void ckGenerujCalyZwrotClick();

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::CheckBoxEdit *ckWydziel = nullptr;
    vyn::widgets::CheckBoxEdit *ckGeneruj = nullptr;
    vyn::widgets::CheckBoxEdit *ckGenerujCalyZwrot = nullptr;

private:
    bool partiaZarezerwowana() const;
};
