// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRzr2FnnEdc: the edit form of one settlement (ROZRACHUNKI_2_FINANSE, MI_RZR2FNN): the financial
// operation shown by its code, the settled receivable by its number, the amount and the date of
// payment. The two keys are chosen through their buttons (the operations of the form's contractor in
// the receivable's currency; the receivables of the operation's currency), never typed; saving is
// validated by LogRzr2Fnn against what is still free on the operation.

#include "uxfrEdycja.h"

class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class DateEdit;
}   // namespace vyn::widgets

class TfrRzr2FnnEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrRzr2FnnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRzr2FnnEdc() override;

    void PrzypiszKontrolki() override;

    void edFk_FnnPropertiesButtonClick();
    void edFk_RzrPropertiesButtonClick();

    vyn::widgets::ButtonEdit *edFk_Fnn = nullptr;
    vyn::widgets::ButtonEdit *edFk_Rzr = nullptr;
    vyn::widgets::CalcEdit *meKwota = nullptr;
    vyn::widgets::DateEdit *dtData_Wplaty = nullptr;

private:
    // The chooser's parameters: the form's contractor and the currency given.
    TMapa parametryWyboru(const char *tytul, const QString &waluta) const;

    TvynEditId2 *m_operacja = nullptr;
    TvynEditId2 *m_rozrachunek = nullptr;
};
