// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDfnEdc: the criteria of a new dunning document over the document header base (kind "PON" when
// the values name none): contractor, currency, contractual or statutory interest with its rate,
// minimum delay and interest amount, and whether receivables of earlier reminders are taken. A
// reminder takes no minimum amount and may take earlier reminders' receivables; a note the reverse;
// statutory interest takes no rate. Opened only by the documents' logic for a new header.

#include "ufrDokumentyEdc.h"

class TvynComboBoxId2;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CheckBoxEdit;
class RadioGroupEdit;
}   // namespace vyn::widgets

class TfrDfnEdc : public TfrDokumentyEdc
{
    Q_OBJECT
public:
    TfrDfnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDfnEdc() override;

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void UstawKontrolki() override;
    void BeforeShow() override;

    // Which criteria apply to the document's kind and interest kind.
    void UstawFormatke();
    void edFk_KntPropertiesButtonClick();

    vyn::widgets::ButtonEdit *edFk_Knt = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Wlt = nullptr;
    vyn::widgets::RadioGroupEdit *rgOdsetki = nullptr;
    vyn::widgets::CalcEdit *meStopa = nullptr;
    vyn::widgets::CalcEdit *meMin_Zwloka = nullptr;
    vyn::widgets::CalcEdit *meMin_Kwota = nullptr;
    vyn::widgets::CheckBoxEdit *ckWezwanie = nullptr;

private:
    TvynEditId2 *m_kontrahent = nullptr;
    TvynComboBoxId2 *m_waluta = nullptr;
};
