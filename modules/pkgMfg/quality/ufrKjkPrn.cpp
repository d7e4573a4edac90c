// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKjkPrn.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uMfgWydruki.h"
#include "uxfrWydrukPomoc.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

#include <initializer_list>

namespace {

// The columns of the batch row, turned into aliases by AliasyWydruku. The lists stay at namespace
// scope because an initializer_list does not own its elements: here the arrays live as long as the
// program, while a copy taken from a temporary would point at nothing.
const std::initializer_list<const char *> kDokumenty = {"NUMER_PARTII",
                                                        "TERMIN_WAZNOSCI",
                                                        "MATERIAL_POWIERZONY",
                                                        "PRT_ILOSC",
                                                        "PRT_ILOSC_PRZYJETA",
                                                        "PRT_ILOSC_WYDANA",
                                                        "PRT_ILOSC_ZAREZERWOWANA",
                                                        "PRT_ILOSC_POZOZSTALO",
                                                        "KOD",
                                                        "DATA_WYSTAWIENIA",
                                                        "DATA_EWIDENCJI",
                                                        "KNT_KOD",
                                                        "KNT_NAZWA",
                                                        "KNT_ULICA",
                                                        "KNT_KODP",
                                                        "KNT_MIASTO",
                                                        "KNT_NIP",
                                                        "CENA_ZAKUPU",
                                                        "CENA_WALUTA",
                                                        "PRD_KOD",
                                                        "PRD_NAZWA",
                                                        "KJK_DATA_KONTROLI",
                                                        "KJK_UWAGI",
                                                        "KJK_KOD",
                                                        "KJK_DATA_WYSTAWIENIA",
                                                        "SKONTROLOWANO",
                                                        "DEW2_KOD",
                                                        "DEW2_DATA_WYSTAWIENIA",
                                                        "DEW2_DATA_EWIDENCJI",
                                                        "KJK_ID",
                                                        "KJK_WYNIK"};
// The columns of one defect entry; the list below holds those of one split-off batch. Each list
// belongs to the data set of the same name in the constructor.
const std::initializer_list<const char *> kSpecyfikacja = {"ILOSC", "UWAGI", "WKN_KOD"};
const std::initializer_list<const char *> kPartie = {"PRT_ILOSC", "PRT_BLOKADA", "SPR_KOD"};

// Ties a detail query to the printed batch. The column named by pole must equal :KJK_ID, a
// parameter filled from the master row: with pole FK_KJK and a batch whose KJK_ID is 12, only
// entries with FK_KJK 12 are read. The extra conditions are added to that one.
void zwiazSzczegoly(TvynRefreshData *rd, vyn::fb::FbQuery *q, int identyfikator, const char *pole,
                    const TvynConditions &dodatkowe)
{
    rd->Active = true;
    rd->MainQuery = q;
    // Without AppIF the view is null, although the query and the conditions are still set.
    rd->SetView(AppIF ? AppIF->Views.Val(identyfikator) : nullptr);
    // Clearing first makes the function repeatable. It runs once from the constructor and again
    // before every preparation, and conditions from the earlier run must not remain.
    rd->Conditions.clear();
    rd->Conditions.insert({QLatin1String(pole),
                           TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral(":KJK_ID"),
                                                 vynMasterDetailCondition, false, false)});
    for (const auto &w : dodatkowe)
        rd->Conditions.insert(w);
}

}   // namespace

// The order matters: the data source needs iqMain, the detail queries need the data source, the
// report data sets need the queries, and zwiaz needs them all.
TfrKjkPrn::TfrKjkPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frKjkPrn"));
    // try_emplace adds the group only when the key is absent, so a group passed by the caller is
    // never overwritten.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("36"));
    // A negative record number gives this data set no query at all; otherwise it reads iqMain.
    dsDokumenty = new TxfrDaneRaportu(QStringLiteral("dsDokumenty"), QStringLiteral("dokumenty"), frxReport1,
                                      IdRekordu < 0 ? nullptr : iqMain, this);
    dsDokumenty->UstawAliasy(mfg::AliasyWydruku(kDokumenty));
    // The master side of both detail queries. It is declared before them in the class, so it is
    // destroyed after them and they never outlive the source they point to.
    m_zrodlo = std::make_unique<vyn::rtl::DataSource>(iqMain);
    iqSpecyfikacja = ZapytanieSzczegolow("iqSpecyfikacja", m_zrodlo.get());
    iqPartie = ZapytanieSzczegolow("iqPartie", m_zrodlo.get());
    dsSpecyfikacja = new TxfrDaneRaportu(QStringLiteral("dsSpecyfikacja"), QStringLiteral("specyfikacja"), frxReport1,
                                         iqSpecyfikacja.get(), this);
    dsSpecyfikacja->UstawAliasy(mfg::AliasyWydruku(kSpecyfikacja));
    dsPartie =
        new TxfrDaneRaportu(QStringLiteral("dsPartie"), QStringLiteral("partie"), frxReport1, iqPartie.get(), this);
    dsPartie->UstawAliasy(mfg::AliasyWydruku(kPartie));
    // Binds the details already here, so they have their views and conditions before the first
    // preview; BeforePreview repeats it.
    zwiaz();
    // The group's default template is built in as the layout printed without a stored one.
    WczytajUkladWbudowany(QStringLiteral(":/pkgMfg/quality_report.xml"));
}

// Defined here and not in the header, which only forward-declares DataSource: a unique_ptr needs
// the complete type to delete its object.
TfrKjkPrn::~TfrKjkPrn() = default;

// Both details follow the same KJK_ID through different columns, FK_KJK for the defects and
// FK_PRT_KJK for the batches. The batches have the further condition that KONTROLA_UKRYJ differs
// from "1", which leaves out rows marked as hidden.
void TfrKjkPrn::zwiaz()
{
    zwiazSzczegoly(rdDetail, iqSpecyfikacja.get(), IDX("MI_W2K"), "FK_KJK", {});
    zwiazSzczegoly(rdDetail2, iqPartie.get(), IDX("MI_PRT_KONTROLA"), "FK_PRT_KJK",
                   {{QStringLiteral("KONTROLA_UKRYJ"),
                     TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QStringLiteral("1"), QString(), false, false)}});
}

// First binds, then refreshes, and only then lets the base go on, so the details already match the
// current batch when the base takes over.
void TfrKjkPrn::BeforePreview()
{
    zwiaz();
    // The details take :KJK_ID from the row of the main query, so they are refreshed only while
    // that query is open.
    if (iqMain->isActive()) {
        rdDetail->DoRefresh(-1);
        rdDetail2->DoRefresh(-1);
    }
    TxfrFRWydrukBazowyPrn::BeforePreview();
}

#include "moc_ufrKjkPrn.cpp"
