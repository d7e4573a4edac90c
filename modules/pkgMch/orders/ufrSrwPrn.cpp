// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSrwPrn.h"

#include "Report.h"

namespace {

using namespace vyn::report;
using mch::TPoleWydruku;

// The names stored templates read: a contract, changed only by adding rows.
const TPoleWydruku kSerwis[] = {
    {"ID", "ID", true},
    {"TYP", "TYP", true},
    {"NUMER", "numer"},
    {"DATA_PRZYJECIA", "data_przyjecia"},
    {"DATA_PLANOWANA", "data_planowana"},
    {"DATA_WYKONANIA", "data_wykonania"},
    {"ZAKRES", "zakres"},
    {"UWAGI", "uwagi"},
    {"UZT_ID", "UZT_ID", true},
    {"PRC_ODEBRAL_KOD", "pracownik_odebral_kod"},
    {"PRC_ODEBRAL_IMIE_NAZWISKO", "pracownik_odebral_imie_i_nazwisko"},
    {"TYP_TXT", "zlecenie"},
    {"GPRD_KOD", "gniazdo_produkcyjne_kod"},
    {"MSZ_KOD", "obiekt_kod"},
    {"MSZ_NAZWA", "obiekt_nazwa"},
    {"MSZ_NUMER_INW", "obiekt_numer_inw"},
    {"MSZ_NUMER_FABRYCZNY", "obiekt_numer_fabryczny"},
    {"SRD_KOD", "serwis_rodzaj_kod"},
    {"SZG_NUMER", "serwis_zgloszenia_numer"},
    {"SZG_DATA", "serwis_zgloszenia_data"},
    {"SZG_OPIS", "serwis_zgloszenia_opis"},
    {"PRC_KOD_ZGLOSIL", "pracownik_zglosil_kod"},
    {"KOSZT", "koszt_rzeczywisty"},
    {"KOSZT_PLAN_WYDRUKU", "koszt_planowany"},
    {"KOSZT_PLAN", "KOSZT_PLAN", true},
    {"CZAS", "czas_rzeczywisty"},
    {"CZAS_PLAN", "czas_planowany"},
    {"KNT_KOD", "kontrahent_kod"},
    {"KNT_NAZWA", "kontrahent_nazwa"},
    {"STATUS_TXT", "status"},
    {"LNE_KOD", "linia_produkcyjna_kod"},
    {"LNE_NAZWA", "linia_produkcyjna_nazwa"},
    {"SRW_ZRODLO_NR", "nr_zlecenia_zrodlowego"},
    {"DATA_WYSTAWIENIA", "data_wystawienia"},
    {"CZAS_PRZESTOJU_PLANOWANY", "czas_przestoju_planowany"},
    {"CZAS_PRZESTOJU_RZECZYWISTY", "czas_przestoju_rzeczywisty"},
    {"LMS_KOD", "obiekt_lokalizacja"},
    {"SAW_NAZWA", "skutek_awarii"},
    {"PAW_NAZWA", "przyczyna_awarii"},
};

// Aliases of the dataset serwis_czynnosci. Unlike the staff, parts and cost tables it lists no ID.
// czynnosc_kod and czynnosc_opis recur in the other detail tables, so an alias is unique only
// inside its own dataset; a template names both, as in [serwis."numer"].
const TPoleWydruku kCzynnosci[] = {
    {"WYKONANO", "wykonano"},
    {"DATA", "data"},
    {"DZL_KOD", "czynnosc_kod"},
    {"DZL_OPIS", "czynnosc_opis"},
    {"DATA_PLANOWANA", "data_planowana"},
    {"CZAS_PLANOWANY", "czas_planowany"},
    {"STAN_LICZNIKA", "stan_licznika"},
    {"PRACOWNICY_PRZYDZIELENI", "pracownicy_przydzieleni"},
    {"CZAS_RZECZYWISTY", "czas_wykonania"},
    {"KOSZT_PRACOWNIKOW", "koszt_pracownikow"},
    {"GDZ_NAZWA", "grupa_czynnosci"},
    {"SDZ_TXT", "wynik_czynnosci"},
};

// ID and STATUS carry true and keep their column names as aliases, as such rows do in the other
// tables too; the remaining rows get a lower-case alias for templates.
const TPoleWydruku kWykonawcy[] = {
    {"ID", "ID", true},         {"PRC_KOD", "pracownik_kod"}, {"PRC_IMIE_NAZWISKO", "pracownik_imie_nazwisko"},
    {"STATUS", "STATUS", true}, {"DZL_KOD", "czynnosc_kod"},  {"DZL_OPIS", "czynnosc_opis"},
};

// The activity's code and description carry the same aliases here as in kCzynnosci, because each
// part row names the activity it is meant for.
const TPoleWydruku kCzesci[] = {
    {"ID", "ID", true},
    {"ILOSC", "ilosc"},
    {"ILOSC_WYKONANA", "ilosc_wykonana"},
    {"PRD_KOD", "czesc_kod"},
    {"PRD_NAZWA", "czesc_nazwa"},
    {"PRD_NR_KATALOGOWY", "czesc_nr_katalogowy"},
    {"JM_SYMBOL", "jednostka_miary_symbol"},
    {"STN_ILOSC", "stan_dyspozycyjny"},
    {"DZL_OPIS", "czynnosc_opis"},
    {"DZL_KOD", "czynnosc_kod"},
};

// The planned and the real costs name the part's name differently; templates rely on both.
const TPoleWydruku kKosztyPlanowane[] = {
    {"ID", "ID", true},
    {"KOSZT", "koszt"},
    {"PRC_KOD", "pracownik_kod"},
    {"PRC_IMIE_NAZWISKO", "pracownik_imie_nazwisko"},
    {"SST_KOD", "typ"},
    {"DZL_KOD", "czynnosc_kod"},
    {"DZL_OPIS", "czynnosc_opis"},
    {"PRD_KOD", "czesc_kod"},
    {"PRD_NAZWA", "czesc_nazwa"},
};
// The same columns as kKosztyPlanowane, read from the same view V_SERWIS_SZCZEGOLY; the two
// datasets are told apart only by RZECZYWISTY = 1 or 0 in their SQL. The last alias is the one
// difference (czesc_opis here, czesc_nazwa there), so the two tables cannot be merged into one.
const TPoleWydruku kKosztyRzeczywiste[] = {
    {"ID", "ID", true},
    {"KOSZT", "koszt"},
    {"PRC_KOD", "pracownik_kod"},
    {"PRC_IMIE_NAZWISKO", "pracownik_imie_nazwisko"},
    {"SST_KOD", "typ"},
    {"DZL_KOD", "czynnosc_kod"},
    {"DZL_OPIS", "czynnosc_opis"},
    {"PRD_KOD", "czesc_kod"},
    {"PRD_NAZWA", "czesc_opis"},
};

// The order's row as the print shows it: the planned cost counts the cost of its activities beside
// the planned cost rows (the list's planned cost, V_SERWIS, stays the cost rows alone).
const char *const kSerwisSql =
    "select S.*, COALESCE(S.KOSZT_PLAN, 0) + COALESCE((select sum(D.DZL_KOSZT) from V_SERWIS_DZIALANIA D "
    "where D.FK_SDZ_SRW = S.ID), 0) AS KOSZT_PLAN_WYDRUKU from V_SERWIS S WHERE S.ID = :ID";

// One detail dataset of the print. The constructor gives zapytanie and sql to m_szczegoly as a
// named query, and komponent, nazwa and aliasy to ZbiorWydruku as the dataset over that query. The
// pointers refer to string literals, so a row needs no clean-up.
struct Szczegol
{
    const char *zapytanie;
    const char *komponent;
    const char *nazwa;
    // Takes the order through the parameter :ID; a new detail has to use the same parameter name,
    // as kSerwisSql does.
    const char *sql;
    QString aliasy;
};

// The single list behind both the constructor and Aliasy, so the names and the order a template
// author sees match those of the form. A detail added here reaches both.
const std::vector<Szczegol> &szczegoly()
{
    // Built on the first call and kept for the life of the program. As a local static it runs
    // AliasyWydruku only when a print or its alias list is first needed, not during the start-up
    // initialisation of globals, whose order between source files is not fixed.
    static const std::vector<Szczegol> lista = {
        {"iqCzynnosci", "dsSerwisCzynnosci", "serwis_czynnosci",
         "select * from V_SERWIS_DZIALANIA WHERE FK_SDZ_SRW = :ID", mch::AliasyWydruku(kCzynnosci)},
        {"iqWykonawcy", "dsSerwisWykonawcy", "serwis_wykonawcy",
         "select * from V_SERWIS_PRACOWNICY WHERE FK_SPC_SRW = :ID ORDER BY PRC_KOD", mch::AliasyWydruku(kWykonawcy)},
        {"iqCzesci", "dsSerwisCzesci", "serwis_czesci", "SELECT * FROM V_SERWIS_CZESCI WHERE FK_SCZ_SRW = :ID",
         mch::AliasyWydruku(kCzesci)},
        {"iqKosztyPlanowane", "dsKosztyPlanowane", "koszty_planowane",
         "select * from V_SERWIS_SZCZEGOLY WHERE RZECZYWISTY = 0 AND FK_SSZ_SRW = :ID",
         mch::AliasyWydruku(kKosztyPlanowane)},
        {"iqKosztyRzeczywiste", "dsKosztyRzeczywiste", "koszty_rzeczywiste",
         "select * from V_SERWIS_SZCZEGOLY WHERE RZECZYWISTY = 1 AND FK_SSZ_SRW = :ID",
         mch::AliasyWydruku(kKosztyRzeczywiste)},
    };
    return lista;
}

// The constructor writes it into the parameter _@WSC_GRUPA, replacing a value that is already
// there.
const QString kGrupaSrwPrn = QStringLiteral("40");

}   // namespace

// iqMain belongs to the base class, which is constructed before the members, so m_szczegoly can
// take it in the initialiser list.
TfrSrwPrn::TfrSrwPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne),
      m_szczegoly(iqMain)
{
    setObjectName(QStringLiteral("frSrwPrn"));
    (*Parametry)[QStringLiteral("_@WSC_GRUPA")] = kGrupaSrwPrn;
    // The order is read a second time, by its own query, because iqMain lacks KOSZT_PLAN_WYDRUKU.
    // With planned cost rows of 100 and activities of 30 and 20, koszt_planowany prints 150 while
    // KOSZT_PLAN stays 100. COALESCE makes a missing part count as 0, so an order with activities
    // alone still prints their 50 and not a null.
    dsSerwis = mch::ZbiorWydruku(*this, "dsSerwis", "serwis", m_szczegoly.Dodaj("iqSerwis", QLatin1String(kSerwisSql)),
                                 mch::AliasyWydruku(kSerwis));
    Design &d = frxReport1->design();
    // Assigned, not appended, so the list starts afresh with the order; the five details follow in
    // the order of szczegoly() and the firm comes last.
    d.dataSets = {QStringLiteral("serwis")};
    for (const Szczegol &s : szczegoly()) {
        mch::ZbiorWydruku(*this, s.komponent, s.nazwa, m_szczegoly.Dodaj(s.zapytanie, QLatin1String(s.sql)), s.aliasy);
        d.dataSets << QLatin1String(s.nazwa);
    }
    dsFirma = mch::FirmaWydruku(*this);
    d.dataSets << QStringLiteral("firma");

    d.options.twoPass = true;
    // The title and the data text are report expressions over kSerwis's aliases zlecenie, numer
    // and obiekt_kod, so renaming one of those rows breaks them along with the stored templates.
    // pages.first() needs the design to have a page by now.
    mch::TytulIDane(d.pages.first(), QStringLiteral("serwis"),
                    QStringLiteral("[serwis.\"zlecenie\"] nr [serwis.\"numer\"]: [serwis.\"obiekt_kod\"]"),
                    QStringLiteral("[serwis.\"numer\"]"));
}

TfrSrwPrn::~TfrSrwPrn() = default;

// Static, so the names can be listed without creating the form or opening a query. The result has
// six pairs, the order and its five details; the dataset firma is not among them.
std::vector<std::pair<QString, QString>> TfrSrwPrn::Aliasy()
{
    std::vector<std::pair<QString, QString>> wynik{{QStringLiteral("serwis"), mch::AliasyWydruku(kSerwis)}};
    for (const Szczegol &s : szczegoly())
        wynik.emplace_back(QLatin1String(s.nazwa), s.aliasy);
    return wynik;
}

void TfrSrwPrn::AfterCreate()
{
    TxfrFRWydrukBazowyPrn::AfterCreate();
}

void TfrSrwPrn::BeforePreview()
{
    // The constructor only hands over the SQL; the detail queries are opened here, before the base
    // method goes on to the preview that reads them.
    m_szczegoly.Otworz();
    TxfrFRWydrukBazowyPrn::BeforePreview();
}

#include "moc_ufrSrwPrn.cpp"
