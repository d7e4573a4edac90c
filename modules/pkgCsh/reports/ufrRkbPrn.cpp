// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRkbPrn.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

namespace {

// Prints a cash or bank report as two data sets, the report itself and the operations booked in
// it. The constructor sets up the detail query under the main one and gives each set its aliases
// from the tables here. BeforePreview then limits the operations to the report's key, loads them
// if the main query is open, and lets the base form go on. In both tables a line pairs a query
// field with the name a template uses for it, so changing a right-hand name breaks templates that
// refer to it.
const char *const kRkbDokument = "-ID=ID\n"
                                 "KOD=numer\n"
                                 "DKM_NAZWA=nazwa\n"
                                 "NUMER_OBCY=numer_obcy\n"
                                 "SERIA=seria\n"
                                 "DATA_WYSTAWIENIA=data_wystawienia\n"
                                 "DATA_ZAMKNIECIA=data_zamkniecia\n"
                                 "RD_DATA_ZAMKNIECIA_POPRZ=data_poprzedniego_zamkniecia\n"
                                 "STATUS_SLOWNIE=status\n"
                                 "SALDO_BO=saldo_otwarcia\n"
                                 "SALDO_BZ=saldo_zamkniecia\n"
                                 "OBROTY_PLUS=obroty_plus\n"
                                 "OBROTY_MINUS=obroty_minus\n"
                                 "DKM_PRN_KASJER=kasjer\n"
                                 "DKM_PRN_PODSUMOWANIE_TEXT=podsumowanie\n"
                                 "UWAGI=uwagi\n"
                                 "WLT_KOD=waluta_kod\n"
                                 "RBN_NAZWA=rejestr\n"
                                 "RBN_RODZAJ_SLOWNIE=typ_rejestru\n"
                                 "KNT_NAZWA=kontrahent_nazwa\n"
                                 "KNT_NAZWA2=kontrahent_nazwa_cd\n"
                                 "KNT_ADRES=kontrahent_ulica\n"
                                 "KNT_KOD_POCZTOWY=kontrahent_kod_pocztowy\n"
                                 "KNT_MIASTO=kontrahent_miasto\n"
                                 "KNT_NIP_KRAJ=kontrahent_nip_kraj\n"
                                 "KNT_NIP=kontrahent_nip";

// The literals join into one string, so each line but the last needs its own line break; without
// it two pairs would run together.
const char *const kRkbOperacje = "-ID=ID\n"
                                 "KOD=numer\n"
                                 "NUMER_OBCY=numer_obcy\n"
                                 "DATA_WYSTAWIENIA=data_wystawienia\n"
                                 "SERIA=seria\n"
                                 "GRUPA=grupa\n"
                                 "KWOTA=kwota\n"
                                 "WARTOSC=wartosc\n"
                                 "RD_WALUTA_WARTOSC=wartosc_w_pln\n"
                                 "ZALICZKA=zaliczka\n"
                                 "RD_SUMA_WPLAT=suma_wplat\n"
                                 "PRZYCHOD=przychod\n"
                                 "ROZCHOD=rozchod\n"
                                 "KNT_KOD=kontrahent_kod\n"
                                 "KSJ_KOD=kasjer_kod\n"
                                 "WLT_KOD=waluta_kod\n"
                                 "WALUTA_KURS=waluta_kurs\n"
                                 "WALUTA_DATA_KURSU=waluta_data_kursu\n"
                                 "UWAGI=uwagi";

const QString kRkbGrupa = QStringLiteral("22");

}   // namespace

TfrRkbPrn::TfrRkbPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne),
      m_zrodlo(std::make_unique<vyn::rtl::DataSource>(iqMain)),
      iqOperacje(std::make_unique<vyn::fb::FbQuery>())
{
    setObjectName(QStringLiteral("frRkbPrn"));
    // try_emplace fills the group only when the key is missing, so a group passed by the caller is
    // kept.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), kRkbGrupa);
    iqOperacje->setObjectName(QStringLiteral("iqOperacje"));
    // The operations are read in the shared itr1 transaction when the data module has one.
    if (AppDM && AppDM->itr1)
        iqOperacje->setTransaction(*AppDM->itr1);
    // Makes the main query's current row the master, the row that the :ID in the detail condition
    // refers to.
    iqOperacje->setMasterSource(m_zrodlo.get());
    // Bound before the template step, which gives the detail its stored order.
    rdDetail->MainQuery = iqOperacje.get();
    // iqOperacje stays owned by this form; rdDetail and the operations data set below hold bare
    // pointers to it. Without AppIF the view is null.
    rdDetail->SetView(AppIF ? AppIF->Views.Val(IDX("MI_FNN")) : nullptr);
    // The operations by date, as the report lists them; a template's detail order comes after.
    rdDetail->ForceOrder = QStringLiteral("DATA_WYSTAWIENIA");
    // A negative record id leaves the document set without a source query, though its aliases are
    // still set. The operations set gets its query in either case.
    dsDokument = new TxfrDaneRaportu(QStringLiteral("dsDokument"), QStringLiteral("dokument"), frxReport1,
                                     IdRekordu < 0 ? nullptr : iqMain, this);
    dsDokument->UstawAliasy(AliasyDokumentu());
    dsDokumentFinansowy = new TxfrDaneRaportu(QStringLiteral("dsDokumentFinansowy"),
                                              QStringLiteral("dokument_finansowy"), frxReport1, iqOperacje.get(), this);
    dsDokumentFinansowy->UstawAliasy(AliasyOperacji());
}

TfrRkbPrn::~TfrRkbPrn() = default;

QString TfrRkbPrn::AliasyDokumentu()
{
    // The table is read as Latin-1, so a name with Polish letters outside that set would come out
    // wrong.
    return QString::fromLatin1(kRkbDokument);
}

QString TfrRkbPrn::AliasyOperacji()
{
    return QString::fromLatin1(kRkbOperacje);
}

// Prepares the operations before handing over to the base preview, so that step finds the detail
// already filtered and, with the main query open, loaded.
void TfrRkbPrn::BeforePreview()
{
    rdDetail->Active = true;
    rdDetail->SetView(AppIF ? AppIF->Views.Val(IDX("MI_FNN")) : nullptr);
    // The old condition is removed first, so a repeated preview keeps exactly one condition on
    // FK_RKB.
    rdDetail->Conditions.erase(QStringLiteral("FK_RKB"));
    // The value is the parameter :ID, not a fixed key, so the operations follow the master row: on
    // report 15 the condition selects those with FK_RKB = 15.
    rdDetail->Conditions.insert(
        {QStringLiteral("FK_RKB"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral(":ID"), vynMasterDetailCondition, false, false)});
    // Without an open main query there is no row to supply :ID, so the detail is not refreshed
    // here.
    if (iqMain->isActive())
        rdDetail->DoRefresh(-1);
    TxfrFRWydrukBazowyPrn::BeforePreview();
}
