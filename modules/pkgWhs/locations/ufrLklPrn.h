// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrLklPrn: a document's lines with the storage locations of their products (PI_LKL, template
// group 32): the document print base with its items read from V_DPZ_LKL, the lines of the printed
// document only.

#include "ufrDokumentBazowyPrn.h"

class TfrLklPrn : public TfrDokumentBazowyPrn
{
    Q_OBJECT

public:
    TfrLklPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrLklPrn() override;

    void BeforePreview() override;

    // The item columns under the names the templates read.
    static QString AliasyPozycji();

private:
    // The item refresh over the view of MI_DPZLKL, following the document's ID.
    void zwiazPozycje();
};
