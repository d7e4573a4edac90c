// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrSrwPrn: the print of a service order (PI_SRWPRN, template group 40): the order of V_SERWIS
// ("serwis") with its activities, staff, parts and planned and real costs, each a query that
// follows the current order, and the firm's data ("firma").

#include "uMchWydruk.h"
#include "uxfrFRWydrukBazowyPrn.h"

class TfrSrwPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT

public:
    TfrSrwPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrSrwPrn() override;

    void AfterCreate() override;
    void BeforePreview() override;

    // The report name of each dataset with its alias list, in the order of the form.
    static std::vector<std::pair<QString, QString>> Aliasy();

    TxfrDaneRaportu *dsSerwis = nullptr;
    TxfrDaneRaportu *dsFirma = nullptr;

private:
    mch::TSzczegolyWydruku m_szczegoly;
};
