// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDewFakPrn (PI_DEWFAK): the print of a correction of a sales document, in template group 15
// unless its caller names one. Beside the sales document print's data it offers the corrected
// document (the documents this one corrects) and its items, found at creation through
// P_DEW_DOKUMENT_KORYGOWANY; without a corrected document those items are empty.

#include "ufrDewSprPrn.h"

class TfrDewFakPrn : public TfrDewSprPrn
{
    Q_OBJECT

public:
    TfrDewFakPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                 TAppMapa *zmienne);
    ~TfrDewFakPrn() override;

    // The corrected document's items, then the base's.
    void AfterCreate() override;
    void BeforePreview() override;

    static QString AliasyDokumentuFak();
    static QString AliasyKorygowanegoSpecyfikacji();
    static QString AliasyKorygowanego();

    vyn::fb::FbQuery *iqKorygowanySpecyfikacja = nullptr;
    vyn::fb::FbQuery *iqKorygowany = nullptr;
    TxfrDaneRaportu *dsKorygowanySpecyfikacja = nullptr;
    TxfrDaneRaportu *dsKorygowany = nullptr;
};
