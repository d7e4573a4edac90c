// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrtNsrDsPrn (PI_PRTNSRDS): batch labels, one per batch of V_PARTIE_DOKUMENTY ("specyfikacja")
// the record key or "_@PK_LIST" names. Printed for the batches of a document (MI_PRTDEW) the
// templates of group 48 are offered and the issued quantity is in the data set; otherwise group
// 46 without it. ILOSC_W_OPAKOWANIU of the parameters reaches the templates as a value of its
// name; LICZBA_KOPII above 0 is the number of copies. Without a template the built-in label:
// 100 x 50 mm, the batch number's Code 39 barcode with the number in bold under it.

#include "uxfrFRWydrukBazowyPrn.h"

namespace vyn::report {
struct Design;
}

class TfrPrtNsrDsPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrPrtNsrDsPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                   TAppMapa *zmienne);
    ~TfrPrtNsrDsPrn() override;

    void AfterCreate() override;

    // The view's columns under the names the templates read; the issued quantity only when asked.
    static QString Aliasy(bool zIlosciaWydana);
    // The layout printed without a template.
    static vyn::report::Design Uklad();

    TxfrDaneRaportu *dsSpecyfikacja = nullptr;
};
