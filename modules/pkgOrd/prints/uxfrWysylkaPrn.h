// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfrWysylkaPrn: what the three prints of one shipment share (V_PRZESYLKI_PRN, MI_PRZPRN): the
// shipment row as the data set "wysylka" under the names the stored templates read, the template
// group inserted unless the caller names one, the built-in layout, the cash-on-delivery amount in
// words, and for the labels the caption of the memo "Memo1", which alternates between the label's
// own caption and "NALEPKA ADRESOWA" from one printing of it to the next.

#include "uxfrFRWydrukBazowyPrn.h"

class QVariant;

class TxfrWysylkaPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT

public:
    struct Opis
    {
        const char *grupa;
        const char *uklad;              // the built-in layout's resource
        const char *podpis = nullptr;   // the first caption of "Memo1"; null: no alternation
        bool przekaz = false;           // the pay-in form's upper-case names too
    };

    TxfrWysylkaPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                   TAppMapa *zmienne, const Opis &opis);
    ~TxfrWysylkaPrn() override;

    // The names the stored templates read: a contract, changed only by adding rows.
    static QString AliasyWysylki(bool przekaz);

    TxfrDaneRaportu *dsWysylka = nullptr;
    // The caption of the next "Memo1": set when the form is made, flipped by each printing of it.
    bool PrzelacznikPodpisu = false;

protected:
    // A column of the shipment row; null without a row.
    QVariant pole(const char *nazwa) const;
    // SLOWNIE_W_PLN of the cash-on-delivery amount.
    void KwotaSlownie();

private:
    QString m_podpis;
};
