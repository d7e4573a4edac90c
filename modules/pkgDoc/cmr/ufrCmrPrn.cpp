// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrCmrPrn.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

namespace {

// Prepares the data for printing one consignment note: the note, the firm and the goods, each
// offered to the report as a data set with its own aliases. The constructor ties the goods query
// to the main query through a data source, so the goods follow the note being printed.
// BeforePreview then sets the condition that links the two, refreshes the goods and hands over to
// the base. The alias tables map query columns to the names used in templates.
const char *const kDokument = "-ID=ID\n"
                              "ODBIORCA=odbiorca\n"
                              "MIEJSCE_PRZEZNACZENIA=miejsce_przeznaczenia\n"
                              "MIEJSCE_ZALADUNKU=miejsce_zaladunku\n"
                              "DATA_ZALADUNKU=data_zaladunku\n"
                              "DOKUMENTY=dokumenty\n"
                              "INSTRUKCJE_NADAWCY=instrukcje_nadawcy\n"
                              "PRZEWOZNE=postanowienia_odn_przewoznego\n"
                              "PRZEWOZNE_ZAPLACONE=przewozne_zaplacone\n"
                              "PRZEWOZNE_NIEZAPLACONE=przewozne_niezaplacone\n"
                              "ZAPLATA=zaplata\n"
                              "PRZEWOZNIK=przewoznik\n"
                              "KOLEJNI_PRZEWOZNICY=kolejni_przewoznicy\n"
                              "DATA_WYSTAWIENIA=data_wystawienia\n"
                              "MIEJSCE_WYSTAWIENIA=miejsce_wystawienia\n"
                              "POSTANOWIENIA_SPECJALNE=postanowienia_specjalne";

// The column stands left of the sign and the template's name right of it. They are not always
// alike: WAGA is read as waga_brutto and KCN_KOD as nr_statystyczny.
const char *const kSpecyfikacja = "-ID=ID\n"
                                  "KOD=kod\n"
                                  "NAZWA=nazwa\n"
                                  "JM_SYMBOL=jm\n"
                                  "GPR_KOD=grupa_produktow_kod\n"
                                  "GPR_OPIS=grupa_produktow_opis\n"
                                  "KCN_KOD=nr_statystyczny\n"
                                  "KCN_OPIS=nr_statystyczny_opis\n"
                                  "ILOSC=ilosc\n"
                                  "WAGA=waga_brutto\n"
                                  "OPAKOWANIE_KOD=opakowanie_kod\n"
                                  "OPAKOWANIE_NAZWA=opakowanie_nazwa\n"
                                  "OPAKOWANIE_ILOSC=opakowanie_ilosc\n"
                                  "OPAKOWANIE_SREDNIA_ILOSC=opakowanie_srednia_ilosc";

const QString kGrupa = QStringLiteral("29");

}   // namespace

TfrCmrPrn::TfrCmrPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne),
      m_zrodlo(std::make_unique<vyn::rtl::DataSource>(iqMain)),
      iqSpecyfikacja(std::make_unique<vyn::fb::FbQuery>())
{
    setObjectName(QStringLiteral("frCmrPrn"));
    // try_emplace leaves an existing entry alone, so a group given by the caller wins.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), kGrupa);
    iqSpecyfikacja->setObjectName(QStringLiteral("iqSpecyfikacja"));
    if (AppDM && AppDM->itr1)
        iqSpecyfikacja->setTransaction(*AppDM->itr1);
    iqSpecyfikacja->setMasterSource(m_zrodlo.get());
    // Bound before the template step, which gives the detail its stored order.
    rdDetail->MainQuery = iqSpecyfikacja.get();
    rdDetail->SetView(AppIF ? AppIF->Views.Val(IDX("MI_CMRSPC")) : nullptr);
    // A negative record key gives the note's data set no query, while the firm and the goods keep
    // theirs.
    dsDokument = new TxfrDaneRaportu(QStringLiteral("dsDokument"), QStringLiteral("dokument"), frxReport1,
                                     IdRekordu < 0 ? nullptr : iqMain, this);
    dsDokument->UstawAliasy(AliasyDokumentu());
    dsFirma = new TxfrDaneRaportu(QStringLiteral("dsFirma"), QStringLiteral("firma"), frxReport1, iqFrm, this);
    dsFirma->UstawAliasy(dsFrm->Aliasy());
    dsSpecyfikacja = new TxfrDaneRaportu(QStringLiteral("dsSpecyfikacja"), QStringLiteral("specyfikacja"), frxReport1,
                                         iqSpecyfikacja.get(), this);
    dsSpecyfikacja->UstawAliasy(AliasySpecyfikacji());
}

// Defined here because the header only forward-declares the data source, and unique_ptr needs the
// complete type to delete it. Members go in reverse order, so the goods query is destroyed before
// the source it follows.
TfrCmrPrn::~TfrCmrPrn() = default;

QString TfrCmrPrn::AliasyDokumentu()
{
    return QString::fromLatin1(kDokument);
}

QString TfrCmrPrn::AliasySpecyfikacji()
{
    return QString::fromLatin1(kSpecyfikacja);
}

void TfrCmrPrn::BeforePreview()
{
    rdDetail->Active = true;
    rdDetail->SetView(AppIF ? AppIF->Views.Val(IDX("MI_CMRSPC")) : nullptr);
    // Erased before it is added, so a repeated preview leaves a single condition on FK_CMR.
    rdDetail->Conditions.erase(QStringLiteral("FK_CMR"));
    rdDetail->Conditions.insert(
        {QStringLiteral("FK_CMR"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral(":ID"), vynMasterDetailCondition, false, false)});
    // The :ID value comes from the main query's current row, so the goods are refreshed only while
    // that query is open.
    if (iqMain->isActive())
        rdDetail->DoRefresh(-1);
    // The base runs last, when the goods are already set up for the note.
    TxfrFRWydrukBazowyPrn::BeforePreview();
}
