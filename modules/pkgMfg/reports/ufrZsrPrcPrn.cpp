// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZsrPrcPrn.h"

#include "uMfgWydruki.h"
#include "uxfrWydrukPomoc.h"
#include "uxfrDaneRaportu.h"

// Sets up the whole print in its constructor, on top of the base print that supplies the
// parameters, the query iqMain and the report frxReport1. It first settles the template group,
// then ties the data set "lista_surowcow" to the report with its field names, adds the company's
// data through ZbiorFirmy and loads the built-in layout last. The layout can refer to the data
// only by these names, so the names here and in the template must be changed together.
TfrZsrPrcPrn::TfrZsrPrcPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                           TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frZsrPrcPrn"));
    // try_emplace writes only when the key is absent, so a group set by the caller stays.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("34"));
    // A negative IdRekordu leaves the data set without a query, so it is not tied to iqMain; zero
    // and above attach it.
    dsListaSurowcow = new TxfrDaneRaportu(QStringLiteral("dsListaSurowcow"), QStringLiteral("lista_surowcow"),
                                          frxReport1, IdRekordu < 0 ? nullptr : iqMain, this);
    // The names must match the columns of the query's rows. PRD_KOD and PRD_PRD_KOD are separate
    // fields, as are the NAZWA and OPIS pairs, and are easily confused when editing a template.
    dsListaSurowcow->UstawAliasy(mfg::AliasyWydruku({"ZPR_ID",
                                                     "ZPR_KOD",
                                                     "ZSR_ILOSC_ZUZYTA",
                                                     "ZSR_PRZEZNACZENIE",
                                                     "NSR_NUMER_SERYJNY",
                                                     "PRD_KOD",
                                                     "PRD_NAZWA",
                                                     "PRD_OPIS",
                                                     "JM",
                                                     "PRD_PRD_KOD",
                                                     "PRD_PRD_NAZWA",
                                                     "PRD_PRD_OPIS",
                                                     "PRC_KOD",
                                                     "PRC_IMIE",
                                                     "PRC_NAZWISKO",
                                                     "GPD_KOD",
                                                     "ZSR_KOMPLET_LP",
                                                     "NSR_KOMPLET_ZNAK",
                                                     "ZSZ_NUMER_KOMPLETU",
                                                     "ZSZ_UWAGI_DO_PRODUKCJI",
                                                     "EPR_KOD",
                                                     "MSZ_KOD",
                                                     "MSZ_NAZWA",
                                                     "OTC_KOD",
                                                     "OTC_NAZWA"}));
    ZbiorFirmy(*this);
    // The group's default template is built in as the layout printed without a stored one.
    WczytajUkladWbudowany(QStringLiteral(":/pkgMfg/order_materials.xml"));
}

TfrZsrPrcPrn::~TfrZsrPrcPrn() = default;

#include "moc_ufrZsrPrcPrn.cpp"
