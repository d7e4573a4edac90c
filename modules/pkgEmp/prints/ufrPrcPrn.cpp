// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrcPrn.h"

#include "Convert.h"
#include "DataSet.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "Report.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

#include <QDate>

namespace {

using vynSqlGlobal::vynWhereOperators;

// Prepares the data and layouts of three employee prints on a common print form. Each constructor
// puts in a default template group, wraps the queries in data sets whose aliases give columns
// their template names, and loads a built-in layout. The settlement adds a second query that
// follows the current employee row, and its conditions are set in BeforePreview from the period
// and the configuration. The production list sets its conditions already in the constructor, so
// its parameters must be complete by then.
const QString kGrupa = QStringLiteral("_@WSC_GRUPA");
const QString kNiezakonczona = QStringLiteral("TYLKO_PRODUKCJA_NIEZAKONCZONA");

// The names stored templates read: a contract, changed only by adding rows.
const char *const kPracownik = "-ID=ID\n"
                               "KOD=kod\n"
                               "IMIE=imie\n"
                               "NAZWISKO=nazwisko\n"
                               "NUMER_SERYJNY=identyfikator\n"
                               "GPR_KOD=grupa";
// Appended to kPracownik, which ends without a line break, hence the leading one. Without it two
// rows would run together as GPR_KOD=grupaCZAS_PRACY=czas_pracy.
const char *const kPracownicy = "\nCZAS_PRACY=czas_pracy\n"
                                "STAWKA=stawka_godzinowa";
// Column on the left, template name on the right. The same column can carry another name in
// another set: CZAS_PRACY is etap_czas_wpisany here but czas_pracy for the employees, so the lists
// cannot be merged.
const char *const kProdukcja = "PRD_KOD=produkt_kod\n"
                               "PRD_NAZWA=produkt_nazwa\n"
                               "PRD_OPIS=produkt_opis\n"
                               "PRD_WARTOSC_NETTO=produkt_wartosc_netto\n"
                               "NUMER_SERYJNY=numer_seryjny\n"
                               "NUMER_KOMPLETU=komplet_numer\n"
                               "KOMPLET_LP=komplet_pozycja\n"
                               "KOMPLET_ZNAK=komplet_pozycja_litera\n"
                               "DATA_ZAKONCZENIA_PRODUKCJI=data_zakonczenia_produkcji\n"
                               "EPR_KOD=etap_kod\n"
                               "DATA_ZAKONCZENIA_ETAPU=etap_data_zakonczenia\n"
                               "EPR_NORMA_CZASOWA=etap_norma_czasowa\n"
                               "CZAS_PRACY=etap_czas_wpisany\n"
                               "CZAS_TRWANIA_ETAPU=etap_czas_zarejestrowany\n"
                               "EPR_STAWKA_ZA_AKORD=etap_stawka_akordowa\n"
                               "KOSZT=etap_koszt_wg_stawki_godzinowej\n"
                               "ZMIANA_PRACOWNIKA_STATUS=etap_zmiana_pracownika\n"
                               "CZAS_RCP=czas_rcp\n"
                               "KOSZT_WG_NORM=etap_koszt_wg_norm";
const char *const kListaProdukcyjna = "-ID=ID\n"
                                      "ZPR_KOD=zlecenie_produkcyjne_numer\n"
                                      "ZPR_NUMER_WEWNETRZNY=zlecenie_produkcyjne_numer_wewnetrzny\n"
                                      "PLANOWANA_DATA_ROZPOCZECIA=planowana_data_rozpoczecia\n"
                                      "PLANOWANA_DATA_ZAKONCZENIA=planowana_data_zakonczenia\n"
                                      "PRD_KOD=produkt_kod\n"
                                      "PRD_NAZWA=produkt_nazwa\n"
                                      "NUMER_SERYJNY=produkt_numer_seryjny\n"
                                      "PRD_OPIS=produkt_opis\n"
                                      "DEW_DOKUMENT_KOD=zamowienie_numer_obcy\n"
                                      "UWAGI_DO_PRODUKCJI=zamowienie_uwagi_do_produkcji\n"
                                      "OTC_KOD=operacja_technologiczna_kod\n"
                                      "NUMER_KOMPLETU=komplet_numer\n"
                                      "KOMPLET_LP=komplet_pozycja\n"
                                      "KOMPLET_ZNAK=komplet_znak\n"
                                      "PRC_KOD=pracownik_kod\n"
                                      "PRC_KOD_POPRZEDNI=pracownik_poprzedni_kod\n"
                                      "KNT_KOD=kontrahent_kod\n"
                                      "KNT_NAZWA=kontrahent_nazwa\n"
                                      "KNT2_KOD=kontrahent2_kod\n"
                                      "KNT2_NAZWA=kontrahent2_nazwa\n"
                                      "RCP_KOD=receptura_kod";

TvynDbWhereConditions warunek(vynWhereOperators op, const QString &wartosc, const QString &rodzaj = QString())
{
    return TvynDbWhereConditions(op, wartosc, rodzaj, false, false);
}

// A report data set of the form over the query, under the names templates read.
TxfrDaneRaportu *zbior(TxfrFRWydrukBazowyPrn &form, const char *nazwa, const char *dane, vyn::fb::FbQuery *zapytanie,
                       const QString &aliasy)
{
    auto *ds = new TxfrDaneRaportu(QLatin1String(nazwa), QLatin1String(dane), form.frxReport1, zapytanie, &form);
    ds->UstawAliasy(aliasy);
    return ds;
}

// The company as "firma", under the base's own names.
TxfrDaneRaportu *firma(TxfrFRWydrukBazowyPrn &form)
{
    // Takes the query and the aliases of the base form, so dsFrm must already exist when this is
    // called.
    return zbior(form, "dsFirma", "firma", form.iqFrm, form.dsFrm->Aliasy());
}

// The built-in layout: the group's default template, built into the plug-in from the same file
// the database script stores.
void ukladWbudowany(TxfrFRWydrukBazowyPrn &form, const char *szablon)
{
    // A Qt resource path: employee_label.xml becomes :/pkgEmp/employee_label.xml, so the file has
    // to be in the plug-in's resources under that name.
    form.WczytajUkladWbudowany(QStringLiteral(":/pkgEmp/") + QLatin1String(szablon));
}

// A text object of the report, null when the layout has none of that name.
vyn::report::Memo *obiekt(vyn::report::Report &raport, const QString &nazwa)
{
    // The loops go by reference because the result points into the design itself: a change through
    // it alters the report, and it holds only while the memo containers are not rebuilt. The first
    // match wins.
    for (vyn::report::Page &strona : raport.design().pages)
        for (vyn::report::Band &pasmo : strona.bands)
            for (vyn::report::Memo &m : pasmo.memos)
                if (m.name == nazwa)
                    return &m;
    return nullptr;
}

// A date of the parameters (the regional short text) as the database reads it; empty when none.
QString dataSql(const QString &tekst, int dni = 0)
{
    // dni moves the day, across month ends too: 31 March with dni 1 gives 1 April. Text that is no
    // date gives an empty string.
    QDate d;
    return vyn::rtl::TryStrToDate(tekst, d) ? d.addDays(dni).toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

}   // namespace

TfrPrcNsrPrn::TfrPrcNsrPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                           TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frPrcNsrPrn"));
    // try_emplace leaves a group already given by the caller in place; 2 is only the default.
    Parametry->try_emplace(kGrupa, QStringLiteral("2"));
    dsPracownik = zbior(*this, "dsPracownik", "pracownik", iqMain, QLatin1String(kPracownik));
    ukladWbudowany(*this, "employee_label.xml");
}

TfrPrcNsrPrn::~TfrPrcNsrPrn() = default;

TfrPrcPrn::TfrPrcPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frPrcPrn"));
    Parametry->try_emplace(kGrupa, QStringLiteral("18"));
    dsPracownicy =
        zbior(*this, "dsPracownicy", "pracownicy", iqMain, QLatin1String(kPracownik) + QLatin1String(kPracownicy));
    // The work of the current employee, requeried as the employee row moves.
    m_pracownik = std::make_unique<vyn::rtl::DataSource>(iqMain);
    iqProdukcja = std::make_unique<vyn::fb::FbQuery>();
    iqProdukcja->setObjectName(QStringLiteral("iqProdukcja"));
    if (AppDM && AppDM->itr1)
        iqProdukcja->setTransaction(*AppDM->itr1);
    // The query is handed the raw pointer of m_pracownik. The header declares m_pracownik first,
    // so it is destroyed after the query; keep that order.
    iqProdukcja->setMasterSource(m_pracownik.get());
    dsProdukcja = zbior(*this, "dsProdukcja", "produkcja", iqProdukcja.get(), QLatin1String(kProdukcja));
    DataSetDetail = dsProdukcja;
    dsFirma = firma(*this);
    ukladWbudowany(*this, "employee_settlement.xml");
}

TfrPrcPrn::~TfrPrcPrn() = default;

void TfrPrcPrn::BeforePreview()
{
    using namespace vynSqlGlobal;
    const QString od = AppLog::vynValue(Parametry, QStringLiteral("DATA_OD"));
    const QString do_ = AppLog::vynValue(Parametry, QStringLiteral("DATA_DO"));
    // The heading shows the texts as the caller gave them. A layout without meDataOd or meDataDo
    // just goes without that text.
    for (const auto &[nazwa, tekst] : {std::pair{"meDataOd", od}, std::pair{"meDataDo", do_}})
        if (vyn::report::Memo *m = obiekt(*frxReport1, QLatin1String(nazwa)))
            m->text = tekst;
    // This choice governs two things together: which date is compared with the period and which
    // column marks the work as finished. Change one and the other has to follow.
    const bool etapami = AppLog::Konfiguracja(QStringLiteral("PRC_ROZLICZENIE_PRACOWNIKA")) == u"1";
    const QString kolumna =
        etapami ? QStringLiteral("DATA_ZAKONCZENIA_ETAPU") : QStringLiteral("DATA_ZAKONCZENIA_PRODUKCJI");

    rdDetail->Active = true;
    rdDetail->MainQuery = iqProdukcja.get();
    rdDetail->SetView(AppIF ? AppIF->Views.Val(IDX("MI_PRCRZ")) : nullptr);
    // A second preview would otherwise keep the conditions of the first, including those of
    // another period.
    rdDetail->Conditions.clear();
    // The value :ID is a parameter, filled from the employee row that the master source stands on.
    rdDetail->Conditions.insert(
        {QStringLiteral("FK_PRC"), warunek(woEqual, QStringLiteral(":ID"), vynMasterDetailCondition)});
    // The whole last day: the column holds the moment the work ended.
    rdDetail->Conditions.insert({kolumna, warunek(woGreaterOrEqual, dataSql(od))});
    // The bound is exclusive and one day later. For 1 to 31 March the limit is 1 April, so work
    // ended on 31 March at 23:30 still lies below it.
    rdDetail->Conditions.insert({kolumna, warunek(woLess, dataSql(do_, 1))});
    if (etapami)
        rdDetail->Conditions.insert({QStringLiteral("EPR_ZAKONCZONY"), warunek(woEqual, QStringLiteral("1"))});
    else
        rdDetail->Conditions.insert({QStringLiteral("ZPRPZ_STATUS"), warunek(woEqual, QStringLiteral("4"))});
    // The conditions must be complete by now; the refresh comes before the base goes on with its
    // own preview work.
    rdDetail->DoRefresh(-1);
    TxfrFRWydrukBazowyPrn::BeforePreview();
}

TfrPrcPrdPrn::TfrPrcPrdPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                           TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    using namespace vynSqlGlobal;
    setObjectName(QStringLiteral("frPrcPrdPrn"));
    Parametry->try_emplace(kGrupa, QStringLiteral("7"));
    // Keys of the caller go to the query as bound values.
    for (const char *pole : {"FK_ZPR", "FK_PRC"}) {
        // A key that is missing or empty adds no condition, so with neither the list is not
        // narrowed by order or employee.
        const QString wartosc = AppLog::vynValue(Parametry, QLatin1String(pole));
        if (!wartosc.isEmpty())
            rdMain->Conditions.insert({QLatin1String(pole), warunek(woEqual, wartosc)});
    }
    // Only the exact value 1 narrows the list; a missing parameter reads as 0.
    if (AppLog::vynIntValue(Parametry, kNiezakonczona, 0) == 1)
        rdMain->Conditions.insert({QStringLiteral("STATUS"), warunek(woLess, QStringLiteral("3"))});
    rdMain->ForceOrder = QStringLiteral("FK_PRC");
    dsListaProdukcyjna =
        zbior(*this, "dsListaProdukcyjna", "lista_produkcyjna", iqMain, QLatin1String(kListaProdukcyjna));
    dsFirma = firma(*this);
    ukladWbudowany(*this, "employee_production_list.xml");
}

TfrPrcPrdPrn::~TfrPrcPrdPrn() = default;

void TfrPrcPrdPrn::AfterCreate()
{
    TxfrFRWydrukBazowyPrn::AfterCreate();
}

// Puts the flag among the report variables before the base runs, as 0 when it was not given. The
// row filter was fixed in the constructor and is not touched here.
void TfrPrcPrdPrn::BeforePreview()
{
    (*Zmienne)[kNiezakonczona] = QString::number(AppLog::vynIntValue(Parametry, kNiezakonczona, 0));
    TxfrFRWydrukBazowyPrn::BeforePreview();
}
