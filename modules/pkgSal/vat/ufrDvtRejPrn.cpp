// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDvtRejPrn.h"

#include "FbQuery.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynPodzapytanie.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynView.h"
#include "uxfrDaneRaportu.h"

namespace {

// Column -> the name the report reads.
const char *const kDokumenty[][2] = {
    {"ID", "ID"},
    {"LP", "lp"},
    {"DATA_WYSTAWIENIA", "data_wystawienia"},
    {"DATA_EWIDENCJI", "data_sprzedazy"},
    {"DOKUMENT_DATA_WYSTAWIENIA", "dokument_data_wystawienia"},
    {"DOKUMENT_DATA_WPLYWU", "dokument_data_wplywu"},
    {"KOREKTA", "korekta"},
    {"NUMER_KOREKTY", "numer_korekty"},
    {"DATA_REJ_SPRZEDAZY_WPLYWU", "data_sprzedazy/wplywu"},
    {"DATA_REJ_WYSTAWIENIA", "data_wystawienia_dokumentu"},
    {"DATA_REJESTR", "data_wystawienia/wplywu"},
    {"DEW_KOD", "numer"},   // a purchase's: the supplier's invoice number
    {"SERIA", "seria"},
    {"DEW_WARTOSC", "wartosc"},
    {"KNT_KOD", "kontrahent_kod"},
    {"KNT_STATUS", "kontrahent_status"},
    {"KNT_KRAJ_STATUS", "kontrahent_kraj_status"},
    {"KNT_NIP", "kontrahent_nip"},
    {"KNT_NAZWA", "kontrahent_nazwa"},
    {"KNT_NAZWA2", "kontrahent_nazwa2"},
    {"KNT_ULICA", "kontrahent_adres"},
    {"KNT_KODP", "kod_pocztowy"},
    {"KNT_MIASTO", "kontrahent_miasto"},
    {"DVT_FK_SVT", "dvt_fk_svt"},
    {"DVT_RD_SVT_KOD", "stawka_vat"},
    {"DVT_WARTOSC_NETTO", "wartosc_netto"},
    {"DVT_WARTOSC_VAT", "kwota_vat"},
    {"DVT_WARTOSC_BRUTTO", "wartosc_brutto"},
    {"DKM_KIERUNEK", "dkm_kierunek"},
    {"DVT_SUM_WARTOSC_NETTO", "wartosc_netto_razem"},
    {"DVT_SUM_WARTOSC_VAT", "kwota_vat_razem"},
    {"DVT_SUM_WARTOSC_BRUTTO", "wartosc_brutto_razem"},
    {"DKM_KSIEGOWOSC", "identyfikator_ksiegowy"},
};

// By TYP: the direction, the date column of the period and the register's name.
struct TRejestr
{
    // The value of the TYP parameter that selects this row.
    const char *typ;
    // The DKM_KIERUNEK value of the register's documents: "-1" for sales, "1" for purchases.
    const char *kierunek;
    // The view column that both bounds of the period are compared with.
    const char *data;
    // Polish text, so it has to be read as UTF-8 when it becomes TYP_RAPORTU.
    const char *nazwa;
};
const TRejestr kRejestry[] = {
    {"1", "-1", "DATA_WYSTAWIENIA", "Rejestr sprzedaży VAT"},
    {"0", "1", "DOKUMENT_DATA_WPLYWU", "Rejestr zakupów VAT"},
};

const QString kGrupa = QStringLiteral("3");
// Used as the subselect of the ID condition in AfterCreate.
const QString kZaksiegowane = QStringLiteral("SELECT FK_DEW FROM KSIEGOWANIE_VAT");
// A foreign buyer's VAT number as the register names it: behind its country code, unless it already
// starts with it; a domestic one (PL or no code) as it stands.
const QString kNipZKrajem = QStringLiteral(
    "IIF(COALESCE(KNT_NIP_KRAJ, '') IN ('', 'PL') OR COALESCE(KNT_NIP, '') = '' OR KNT_NIP STARTING WITH "
    "KNT_NIP_KRAJ, KNT_NIP, KNT_NIP_KRAJ || KNT_NIP) AS KNT_NIP");

// Adds one comparison of a column with a value. The period calls it up to twice for the same
// column, once for each bound.
void warunek(TvynConditions &w, const QString &pole, vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    w.insert({pole, TvynDbWhereConditions(op, wartosc, QString(), false, false)});
}

}   // namespace

// Sets up the data sets, their aliases and the layout. The conditions depend on TYP and the period
// and are built in AfterCreate, which also opens the totals query.
TfrDvtRejPrn::TfrDvtRejPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                           TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne),
      iqDvt(std::make_unique<vyn::fb::FbQuery>())
{
    setObjectName(QStringLiteral("frDvtRejPrn"));
    (*Parametry)[QStringLiteral("_@WSC_GRUPA")] = kGrupa;
    iqDvt->setObjectName(QStringLiteral("iqDvt"));
    // The totals query is put on the transaction itr1 of AppDM when there is one.
    if (AppDM && AppDM->itr1)
        iqDvt->setTransaction(*AppDM->itr1);
    // Reads iqMain, the query that AfterCreate gives to rdMain, so the report sees the rows
    // refreshed there.
    dsDokumenty =
        new TxfrDaneRaportu(QStringLiteral("dsDokumenty"), QStringLiteral("dokumenty"), frxReport1, iqMain, this);
    dsDokumenty->UstawAliasy(AliasyDokumentow());
    // Reads iqDvt, the totals query, which yields a single row.
    dsRejestr =
        new TxfrDaneRaportu(QStringLiteral("dsRejestr"), QStringLiteral("rejestr"), frxReport1, iqDvt.get(), this);
    // The left-hand names are the column aliases of the totals SELECT in AfterCreate, so a renamed
    // column has to change in both places.
    dsRejestr->UstawAliasy(QStringLiteral("NETTO=NETTO\nVAT=VAT\nBRUTTO=BRUTTO"));
    // The built-in layout: the group's default template, from the file the database script stores.
    WczytajUkladWbudowany(QStringLiteral(":/pkgSal/vat_register.xml"));
}

// Defined here, where FbQuery.h is included, because the unique_ptr needs the complete type to
// delete the query.
TfrDvtRejPrn::~TfrDvtRejPrn() = default;

QString TfrDvtRejPrn::AliasyDokumentow()
{
    QStringList linie;
    // Each pair becomes one "COLUMN=name" line, for example "DEW_KOD=numer". The same table
    // supplies the selected fields in AfterCreate, so a new row extends both the query and the
    // names.
    for (const auto &[kolumna, nazwa] : kDokumenty)
        linie << QLatin1String(kolumna) + u'=' + QLatin1String(nazwa);
    return linie.join(u'\n');
}

void TfrDvtRejPrn::AfterCreate()
{
    const QString typ = AppLog::vynValue(Parametry, QStringLiteral("TYP"));
    const QString od = AppLog::vynValue(Parametry, QStringLiteral("DATA_OD"));
    const QString doDnia = AppLog::vynValue(Parametry, QStringLiteral("DATA_DO"));
    const TRejestr *rejestr = nullptr;
    // TYP "1" finds the sales row: the period is then tested on DATA_WYSTAWIENIA and the direction
    // must be "-1". For a TYP that matches no row the pointer stays null, and the title, period
    // and direction are not set.
    for (const TRejestr &r : kRejestry)
        if (typ == QLatin1String(r.typ))
            rejestr = &r;
    TvynConditions &w = rdMain->Conditions;
    if (rejestr) {
        (*Zmienne)[QStringLiteral("TYP_RAPORTU")] = QString::fromUtf8(rejestr->nazwa);
        const QString data = QLatin1String(rejestr->data);
        // An empty bound adds no condition and leaves the period open on that side. With just
        // DATA_DO given, the rows run from the earliest one up to that day.
        if (!od.isEmpty())
            warunek(w, data, vynSqlGlobal::woGreaterOrEqual, od);
        if (!doDnia.isEmpty())
            warunek(w, data, vynSqlGlobal::woLessOrEqual, doDnia);
        warunek(w, QStringLiteral("DKM_KIERUNEK"), vynSqlGlobal::woEqual, QLatin1String(rejestr->kierunek));
    }
    // Rows without a VAT rate drop out here, since a comparison with NULL is not true in SQL
    // either.
    warunek(w, QStringLiteral("DVT_FK_SVT"), vynSqlGlobal::woGreater, QStringLiteral("0"));
    // The register prints its entries: the documents the postings list holds, not every approved one.
    w.insert({QStringLiteral("ID"),
              TvynDbWhereConditions(vynSqlGlobal::woIn, kZaksiegowane, vynSubSelectCondition, false, false)});
    // The field list is rebuilt from the alias table, so the query returns the columns that the
    // templates can name.
    rdMain->SelectFields.clear();
    // KNT_NIP is left out because the forced expression below supplies a column of that name;
    // listing it too would select it twice.
    for (const auto &[kolumna, nazwa] : kDokumenty)
        if (QLatin1String(kolumna) != QLatin1String("KNT_NIP"))
            rdMain->SelectFields << QLatin1String(kolumna);
    // Country "DE" with number "123" gives "DE123", and a stored "DE123" stays as it is. With "PL"
    // or no country the number is unchanged.
    rdMain->ForceSelectFields = kNipZKrajem;
    // ID settles the order of entries that share a register date, so they do not change places
    // between two prints.
    rdMain->ForceOrder = QStringLiteral("DATA_REJESTR, ID ");
    rdMain->MainQuery = iqMain;
    // The conditions, fields, order and target query must all be set before this call, which uses
    // them to fill iqMain.
    rdMain->DoRefresh(-1);
    (*Zmienne)[QStringLiteral("OKRES_RAPORTU")] =
        QStringLiteral("Za okres: ") + od + QStringLiteral("  -  ") + doDnia + QStringLiteral(" ");
    // The view turns the conditions set for the rows into the where text of the totals, so a
    // condition added above narrows both and the sums keep matching the printed lines.
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_DEWREJ")) : nullptr;
    iqDvt->close();
    // An aggregate without GROUP BY returns one row even when nothing matches, and COALESCE turns
    // its NULL sums into 0. An empty period therefore prints zeros as totals.
    iqDvt->setSql(QStringLiteral(" SELECT COALESCE ( SUM( DVT_WARTOSC_NETTO ), 0 )  AS NETTO, "
                                 "COALESCE ( SUM( DVT_WARTOSC_VAT ), 0 )  AS VAT, "
                                 "COALESCE ( SUM( DVT_WARTOSC_BRUTTO ), 0 )AS BRUTTO FROM V_DEW_REJESTR")
                  + (widok ? widok->MakeWhere(&w, QString()) : QString()));
    // A failed totals query is logged and the print goes on.
    if (!iqDvt->open() && IF && IF->Log)
        IF->Log->Error(QStringLiteral("[TfrDvtRejPrn] ") + iqDvt->errorText());
    // A main query that did not open gives the same message as one without rows. The check for an
    // open query comes first, so isEmpty is not asked of a closed one.
    if (!iqMain->isActive() || iqMain->isEmpty())
        AppIF->Kom(QStringLiteral("Nie ma danych w podanym zakresie czasu."), vynKmn::kmnInformacja);
    // The base continues last, when the report variables are set and both queries have been run.
    TxfrFRWydrukBazowyPrn::AfterCreate();
}
