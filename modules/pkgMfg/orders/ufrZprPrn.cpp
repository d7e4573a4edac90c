// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZprPrn.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

namespace {

// Prepares the printout of one production order with its items. The constructor registers two
// report data sets, the order over the inherited main query and the items over a detail query that
// follows it through a data source, and gives each its list of names for templates. The same
// binding of the detail runs once at construction and again in BeforePreview, which then refreshes
// the items before handing over to the base class. In both name lists the column stands left of
// the equals sign and the name a template reads stands right of it.
const char *const kZlecenie = "-ID=ID\n"
                              "DATA_ROZPOCZECIA=planowana_data_rozpoczecia\n"
                              "DATA_ZAKONCZENIA=planowana_data_zakonczenia\n"
                              "DATA_WYSTAWIENIA=data_wystawienia\n"
                              "KOD=numer\n"
                              "SERIA=seria\n"
                              "NUMER_WEWNETRZNY=numer_wewnetrzny\n"
                              "TYDZIEN_PRODUKCYJNY=tydzien_produkcyjny\n"
                              "UWAGI=uwagi\n"
                              "STATUS=status";

// The same column can carry another name here than in the order's list: DATA_ROZPOCZECIA is
// planowana_data_rozpoczecia there and produkcja_data_rozpoczecia here. The ten component columns
// KPR1_KOD to KPR10_KOD become skladnik_1 to skladnik_10.
const char *const kSpecyfikacja = "-ID=ID\n"
                                  "-FK_ZPR=FK_ZPR\n"
                                  "PRD_KOD=produkt_kod\n"
                                  "NUMER_SERYJNY=produkt_numer_seryjny\n"
                                  "PRD_NAZWA=produkt_nazwa\n"
                                  "PRD_OPIS=produkt_opis\n"
                                  "JM=produkt_jm\n"
                                  "ILOSC=produkt_ilosc\n"
                                  "DEW_KOD=zamowienie_numer\n"
                                  "DEW_NUMER_ZAMOWIENIA=zamowienie_numer_obcy\n"
                                  "TERMIN_REALIZACJI=zamowienie_termin_realizacji\n"
                                  "UWAGI_DO_PRODUKCJI=zamowienie_uwagi_do_produkcji\n"
                                  "KNT_KOD=kontrahent_kod\n"
                                  "KNT_NAZWA=kontrahent_nazwa\n"
                                  "KNT2_KOD=kontrahent2_kod\n"
                                  "KNT2_NAZWA=kontrahent2_nazwa\n"
                                  "NUMER_KOMPLETU=komplet_numer\n"
                                  "KOMPLET_LP=komplet_pozycja\n"
                                  "KOMPLET_ZNAK=komplet_pozycja_litera\n"
                                  "DATA_ZAKONCZENIA=produkcja_data_zakonczenia\n"
                                  "DATA_ROZPOCZECIA=produkcja_data_rozpoczecia\n"
                                  "POSTEP_PRODUKCJI=produkcja_postep_produkcji\n"
                                  "UWAGI=produkcja_uwagi_biezace\n"
                                  "KPR1_KOD=skladnik_1\n"
                                  "KPR2_KOD=skladnik_2\n"
                                  "KPR3_KOD=skladnik_3\n"
                                  "KPR4_KOD=skladnik_4\n"
                                  "KPR5_KOD=skladnik_5\n"
                                  "KPR6_KOD=skladnik_6\n"
                                  "KPR7_KOD=skladnik_7\n"
                                  "KPR8_KOD=skladnik_8\n"
                                  "KPR9_KOD=skladnik_9\n"
                                  "KPR10_KOD=skladnik_10\n"
                                  "LPREW_KOD=list_przewozowy_numer\n"
                                  "LPREW_NUMER_WEWNETRZNY=list_przewozowy_numer_wewnetrzny\n"
                                  "RCP_KOD=receptura_kod";

}   // namespace

TfrZprPrn::TfrZprPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frZprPrn"));
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("6"));
    // A negative record id means there is no order to read, so the data set gets no query and only
    // its field names are set up.
    dsZpr = new TxfrDaneRaportu(QStringLiteral("dsZpr"), QStringLiteral("zlecenie_produkcyjne"), frxReport1,
                                IdRekordu < 0 ? nullptr : iqMain, this);
    dsZpr->UstawAliasy(AliasyZlecenia());

    // The items of the current order, requeried as the master row moves.
    ds1 = std::make_unique<vyn::rtl::DataSource>(iqMain);
    iqZprPz = std::make_unique<vyn::fb::FbQuery>();
    iqZprPz->setObjectName(QStringLiteral("iqZprPz"));
    // The detail query reads in the application's shared transaction when there is one; without
    // AppDM it is left without a transaction here.
    if (AppDM && AppDM->itr1)
        iqZprPz->setTransaction(*AppDM->itr1);
    // The master source supplies the :ID parameter used by the condition in zwiazSpecyfikacje, so
    // ds1 has to exist before this call.
    iqZprPz->setMasterSource(ds1.get());
    dsZprPz = new TxfrDaneRaportu(QStringLiteral("dsZprPz"), QStringLiteral("specyfikacja_zlecenia"), frxReport1,
                                  iqZprPz.get(), this);
    dsZprPz->UstawAliasy(AliasySpecyfikacji());
    zwiazSpecyfikacje();
    // The group's default template is built in as the layout printed without a stored one.
    WczytajUkladWbudowany(QStringLiteral(":/pkgMfg/production_order.xml"));
}

// Defined here because the header only forward-declares DataSource, and unique_ptr needs the
// complete type to delete it. Members go in reverse order of declaration, so the detail query is
// destroyed before the data source it points to.
TfrZprPrn::~TfrZprPrn() = default;

// Points the inherited detail refresher at the items query, the MI_ZPRPZ view and the link to the
// order. It can be called repeatedly.
void TfrZprPrn::zwiazSpecyfikacje()
{
    rdDetail->MainQuery = iqZprPz.get();
    rdDetail->SetView(AppIF ? AppIF->Views.Val(IDX("MI_ZPRPZ")) : nullptr);
    // The old entry is removed before the new one goes in, so a repeated call leaves a single
    // FK_ZPR condition of exactly this form.
    rdDetail->Conditions.erase(QStringLiteral("FK_ZPR"));
    // The value is the parameter :ID and not a fixed number: with order 57 as the master row, the
    // items read are those with FK_ZPR = 57.
    rdDetail->Conditions.insert(
        {QStringLiteral("FK_ZPR"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral(":ID"), vynMasterDetailCondition, false, false)});
}

void TfrZprPrn::BeforePreview()
{
    rdDetail->Active = true;
    zwiazSpecyfikacje();
    // Without an open main query there is no master row to take :ID from, so the items are not
    // read. The base class runs last and finds the items already bound and refreshed.
    if (iqMain->isActive())
        rdDetail->DoRefresh(-1);
    TxfrFRWydrukBazowyPrn::BeforePreview();
}

QString TfrZprPrn::AliasyZlecenia()
{
    // The list is decoded as Latin-1, so the names must stay plain ASCII; UTF-8 Polish letters
    // would come out as wrong characters.
    return QString::fromLatin1(kZlecenie);
}

QString TfrZprPrn::AliasySpecyfikacji()
{
    return QString::fromLatin1(kSpecyfikacja);
}

#include "moc_ufrZprPrn.cpp"
