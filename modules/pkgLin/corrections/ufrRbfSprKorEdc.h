// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRbfSprKorEdc: the edit form of one line of a sales correction, " · KOREKTA POZYCJI · ": the
// purchase correction's form over the issue lines (filled from MI_RBFSPRKOR, saving through the
// issue-line logic FK_DEW, CENA_WALUTA, FK_SVT and RABAT), with the document's price list shown
// beside it. A document without a price list leaves the price-list fields empty.

#include "ufrPbfZakKorEdc.h"

class TfrRbfSprKorEdc : public TfrPbfZakKorEdc
{
    Q_OBJECT
public:
    TfrRbfSprKorEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrRbfSprKorEdc() override;

    // Exactly FK_DEW, CENA_WALUTA, FK_SVT and RABAT (the shown discount negated).
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    // The price list's code, price type and currency; the currency on the price labels.
    void BeforeShow() override;

    // The price after the correction (bound to CENA_WALUTA).
    vyn::widgets::CalcEdit *meCena_Waluta = nullptr;
    vyn::widgets::ButtonEdit *edFk_Cnn = nullptr;
    vyn::widgets::TextEdit *edCnn_Typ = nullptr;
    vyn::widgets::TextEdit *edCnn_Waluta = nullptr;

private:
    TvynEditId2 *m_cennik = nullptr;
};
