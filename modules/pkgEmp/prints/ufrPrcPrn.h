// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The employee prints over the print form base: TfrPrcNsrPrn (PI_PRCNSR, group 2) the identity label
// of an employee ("pracownik"), TfrPrcPrn (PI_PRC, group 18) the settlement of a period, a page per
// employee ("pracownicy") with the finished production work under it ("produkcja"), and
// TfrPrcPrdPrn (PI_PRCPRD, group 7) the production list of an order by employee
// ("lista_produkcyjna"). The data-set names and aliases are a contract with stored templates; the
// built-in layout of each is the default template its group holds (db/templates/employees).

#include "uxfrFRWydrukBazowyPrn.h"

#include <memory>

namespace vyn::fb {
class FbQuery;
}
namespace vyn::rtl {
class DataSource;
}

class TfrPrcNsrPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrPrcNsrPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                 TAppMapa *zmienne);
    ~TfrPrcNsrPrn() override;

    TxfrDaneRaportu *dsPracownik = nullptr;
};

class TfrPrcPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrPrcPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrPrcPrn() override;

    // The period into the heading, then the work of each employee in it: stages finished in the
    // period when the configuration settles by stage, else order items finished (status 4).
    void BeforePreview() override;

    TxfrDaneRaportu *dsPracownicy = nullptr;
    TxfrDaneRaportu *dsProdukcja = nullptr;
    TxfrDaneRaportu *dsFirma = nullptr;

private:
    std::unique_ptr<vyn::rtl::DataSource> m_pracownik;
    std::unique_ptr<vyn::fb::FbQuery> iqProdukcja;
};

class TfrPrcPrdPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    // The order (FK_ZPR), the employee (FK_PRC) and TYLKO_PRODUKCJA_NIEZAKONCZONA 1 (status below 3)
    // narrow the rows, ordered by employee.
    TfrPrcPrdPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                 TAppMapa *zmienne);
    ~TfrPrcPrdPrn() override;

    void AfterCreate() override;
    void BeforePreview() override;

    TxfrDaneRaportu *dsListaProdukcyjna = nullptr;
    TxfrDaneRaportu *dsFirma = nullptr;
};
