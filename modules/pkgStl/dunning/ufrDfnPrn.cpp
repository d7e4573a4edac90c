// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDfnPrn.h"

#include "Convert.h"
#include "DataSet.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynKwotaSlownie.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

namespace {

// Feeds one dunning document and its positions to the report templates. The constructor hangs the
// position query under the main query through a data source, and wraps both queries in report data
// sets whose columns are renamed by the two alias tables. AfterCreate carries the duplicate's date
// from the parameters into the report variables. BeforePreview then writes the amount in words,
// ties the positions to the document by FK_DFN and refreshes them. Both overrides do their own
// part first and call the base class last, so the base finds the variables already filled.
const char *const kDfnDokument = "-ID=ID\n"
                                 "DKM_NAZWA=nazwa\n"
                                 "KOD=numer\n"
                                 "DATA_WYSTAWIENIA=data_wystawienia\n"
                                 "DKM_KONTRAHENT_NAZWA=kontrahent_podmiot_kod\n"
                                 "KNT_KOD=kontrahent_kod\n"
                                 "KNT_NAZWA=kontrahent_nazwa\n"
                                 "KNT_NAZWA2=kontrahent_nazwa_cd\n"
                                 "KNT_ADRES=kontrahent_adres\n"
                                 "KNT_KODP=kontrahent_kod_pocztowy\n"
                                 "KNT_MIASTO=kontrahent_miasto\n"
                                 "KNT_NIP_KRAJ=kontrahent_nip_kraj\n"
                                 "KNT_NIP=kontrahent_nip\n"
                                 "DO_ZAPLATY=wartosc_dokumentu\n"
                                 "UWAGI=uwagi\n"
                                 "WLT_KOD=waluta_kod";

// One template name can stand for different columns in the two tables: wartosc_dokumentu is
// DO_ZAPLATY in the document but KWOTA here, where DO_ZAPLATY is read as pozostalo_do_zaplaty. A
// row copied from one table to the other would print another sum.
const char *const kDfnSpecyfikacja = "-ID=ID\n"
                                     "RZR_DEW_KOD=dokument_numer\n"
                                     "RZR_DEW_DATA_WYSTAWIENIA=dokument_data_wystawienia\n"
                                     "KWOTA=wartosc_dokumentu\n"
                                     "KWOTA_WPLATY=zaplacono\n"
                                     "TERMIN_WPLATY=termin_zaplaty\n"
                                     "DATA_WPLATY=data_wplaty\n"
                                     "ZWLOKA=zwloka\n"
                                     "KWOTA_ODSETKI=kwota_odsetek\n"
                                     "DO_ZAPLATY=pozostalo_do_zaplaty\n"
                                     "STOPA=stopa_odsetek\n"
                                     "STOPY=stopy_odsetek";

const QString kDataDuplikatu = QStringLiteral("DATA_DUPLIKATU");

}   // namespace

TfrDfnPrn::TfrDfnPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne),
      m_zrodlo(std::make_unique<vyn::rtl::DataSource>(iqMain)),
      iqSpecyfikacja(std::make_unique<vyn::fb::FbQuery>())
{
    setObjectName(QStringLiteral("frDfnPrn"));
    iqSpecyfikacja->setObjectName(QStringLiteral("iqSpecyfikacja"));
    if (AppDM && AppDM->itr1)
        iqSpecyfikacja->setTransaction(*AppDM->itr1);
    // The position query takes its master from m_zrodlo, which is declared before iqSpecyfikacja
    // and therefore destroyed after it. Swapping the two members would leave the query pointing at
    // a dead source while it is torn down.
    iqSpecyfikacja->setMasterSource(m_zrodlo.get());
    rdDetail->MainQuery = iqSpecyfikacja.get();
    rdDetail->SetView(AppIF ? AppIF->Views.Val(IDX("MI_DFP")) : nullptr);
    rdDetail->ForceOrder = QStringLiteral("RZR_DEW_DATA_WYSTAWIENIA");
    // A negative record id gives the document's data set no query at all, while the positions keep
    // theirs.
    dsDokument = new TxfrDaneRaportu(QStringLiteral("dsDokument"), QStringLiteral("dokument"), frxReport1,
                                     IdRekordu < 0 ? nullptr : iqMain, this);
    dsDokument->UstawAliasy(AliasyDokumentu());
    dsSpecyfikacja = new TxfrDaneRaportu(QStringLiteral("dsSpecyfikacja"), QStringLiteral("specyfikacja"), frxReport1,
                                         iqSpecyfikacja.get(), this);
    dsSpecyfikacja->UstawAliasy(AliasySpecyfikacji());
}

TfrDfnPrn::~TfrDfnPrn() = default;

QString TfrDfnPrn::AliasyDokumentu()
{
    return QString::fromLatin1(kDfnDokument);
}

QString TfrDfnPrn::AliasySpecyfikacji()
{
    return QString::fromLatin1(kDfnSpecyfikacja);
}

void TfrDfnPrn::AfterCreate()
{
    (*Zmienne)[kDataDuplikatu] = AppLog::vynValue(Parametry, kDataDuplikatu);
    TxfrFRWydrukBazowyPrn::AfterCreate();
}

void TfrDfnPrn::BeforePreview()
{
    // With the query closed or empty, or a column absent, pole returns an empty QVariant. The
    // amount is then 0 and the currency an empty text, and the preview still goes on.
    const bool wiersz = iqMain->isActive() && !iqMain->eof() && iqMain->recordCount() > 0;
    const auto pole = [&](const char *nazwa) {
        const int i = wiersz ? iqMain->fieldIndex(QLatin1String(nazwa)) : -1;
        return i >= 0 ? iqMain->value(i) : QVariant();
    };
    // The words of the whole units of the absolute amount due and its hundredths, in both languages.
    std::map<QString, QString> slownie;
    const double doZaplaty = pole("DO_ZAPLATY").toDouble();
    KwotySlownie(vyn::rtl::VarToStr(pole("WLT_KOD")).trimmed(), doZaplaty, doZaplaty, slownie);
    (*Zmienne)[QStringLiteral("SLOWNIE_DO_ZAPLATY")] = slownie[QStringLiteral("SLOWNIE_W_WALUCIE")];
    (*Zmienne)[QStringLiteral("ENG_SLOWNIE_DO_ZAPLATY")] = slownie[QStringLiteral("ENG_SLOWNIE_W_WALUCIE")];
    rdDetail->Active = true;
    rdDetail->SetView(AppIF ? AppIF->Views.Val(IDX("MI_DFP")) : nullptr);
    // Preview can run more than once on the same object, so the old condition goes before the new
    // one is put in and a single FK_DFN condition remains.
    rdDetail->Conditions.erase(QStringLiteral("FK_DFN"));
    rdDetail->Conditions.insert(
        {QStringLiteral("FK_DFN"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral(":ID"), vynMasterDetailCondition, false, false)});
    // The condition's :ID comes from the master row, so the positions are not read while the main
    // query is closed.
    if (iqMain->isActive())
        rdDetail->DoRefresh(-1);
    TxfrFRWydrukBazowyPrn::BeforePreview();
}
