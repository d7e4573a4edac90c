// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZalKorEdc: the edit form of one line of an advance invoice's correction,
// " · KOREKTA WARTOŚCI ZALICZKI   · ". It shows the line's gross advance before the correction
// (the corrected item's, else the line's own as it was opened) and the document's currency, and
// saves the corrected amount (CENA_WALUTA) through the logic it is opened with (LogZalKor). With
// "Rozdziel kwotę zaliczki proporcjonalnie na wszystkie pozycje faktury" ticked (offered only for a
// document of more than one item) the amount is spread over all lines of the document by the
// database instead, and the line itself is not saved.

#include "uxfrEdycja.h"

class QCheckBox;
class QLabel;

namespace vyn::widgets {
class CalcEdit;
class LabelEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrZalKorEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrZalKorEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrZalKorEdc() override;

    // The bound save, or the spread's PO_WYNIK when the box is ticked (0 or below keeps the form
    // open after the procedure's message).
    int Zatwierdz() override;
    void PrzypiszKontrolki() override;
    // The currency, the amount before the correction and whether the spread is offered.
    void BeforeShow() override;

    vyn::widgets::LabelEdit *laFk_Dew = nullptr;
    vyn::widgets::TextEdit *edPrd_Kod = nullptr;
    vyn::widgets::TextEdit *edPrd_Nazwa = nullptr;
    vyn::widgets::CalcEdit *meCena_Waluta_Przed = nullptr;
    vyn::widgets::CalcEdit *meCena_Waluta = nullptr;
    QLabel *laWlt_Kod = nullptr;
    QLabel *Label1 = nullptr;
    QCheckBox *ckProporcjonalnie = nullptr;
};
