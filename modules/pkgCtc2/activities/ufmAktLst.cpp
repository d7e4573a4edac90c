// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmAktLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uxfmKolumny.h"
#include "uxfmListaBazowa.h"

namespace {

// Names of shared editors, looked up as text: a misspelt one isn't caught at compile time.
constexpr const char *kKwota = "cxerKwota";
constexpr const char *kPostep = "cxerPostep";
constexpr const char *kKierunek = "erAktKierunek";
constexpr const char *kGodzina = "cxerCzas";   // hours and minutes

// The rights of the lists, each only where the opener named none.
void PrawaAktywnosci(TAppMapa *params)
{
    // A list opened without params has no map to add rights to.
    if (!params)
        return;
    // The first element is spelled as std::pair to fix the type of the list; the other braces
    // convert to it. Since emplace leaves an existing key alone, an opener that passed its own
    // "_@UR_DELETE" keeps it, while the two absent keys still get the activity rights.
    for (const auto &[klucz, prawo] : {std::pair{"_@UR_INSERT", "UPR_CRM_AKT_DDW"},
                                       {"_@UR_UPDATE", "UPR_CRM_AKT_EDC"},
                                       {"_@UR_DELETE", "UPR_CRM_AKT_USW"}})
        params->emplace(QLatin1String(klucz), QLatin1String(prawo));
}

// The dependent lists sum the costs, in the group footers too; the columns take the data module's
// editors (direction, amounts, progress bars).
void SumaKosztow(TxfmListaBazowa &lista)
{
    // Runs after DodajKolumny in each dependent layout, because the editors and the footer work on
    // columns that must already exist.
    ZastosujEdytory(lista, {});
    // KOSZT is named here by its field, so a dependent list that uses this helper needs a KOSZT
    // column in its table; the three below have one.
    StopkaListy(*lista.tvMain, nullptr, {"KOSZT"}, {true, false});
}

// The list's name and its grid shown.
void przygotuj(TxfmListaBazowa &l, const char *nazwa)
{
    // The object name differs for each list, which keeps the four layouts distinguishable to code
    // that looks objects up by name.
    l.setObjectName(QLatin1String(nazwa));
    l.cxgrMain->show();
}

void kolumnyGlownej(TxfmListaBazowa &l)
{
    przygotuj(l, "fmAktLst");
    // The order of the rows is the order in which the columns are handed over. A row may stop
    // early and take the defaults for the rest, but an editor name comes fifth, so rows with an
    // editor must spell out both flags before it: PRJ_KOD needs two values, KIERUNEK five.
    DodajKolumny(l,
                 {{"ID", 20, false, false},
                  {"DATA_KONTAKTU", 80},
                  {"CZAS_KONTAKTU", 70},
                  {"OKN_IMIE_NAZWISKO", 150},
                  {"OKN_STANOWISKO", 100, false},
                  {"KNT_KOD", 100},
                  {"KNT_NAZWA", 150, false},
                  {"RODZAJ_KONTAKTU", 90},
                  {"KIERUNEK", 100, true, true, kKierunek},
                  {"KOSZT", 80, false, true, kKwota},
                  {"PRJ_KOD", 100},
                  {"PRJ_NAZWA", 150, false},
                  {"OPIS", 200},
                  {"UZT_KOD", 80},
                  {"UZT_NAZWA", 120},
                  {"AKT_SZANSE_SPRZEDAZY", 100, true, true, kPostep},
                  {"AKT_POZIOM_ZADOWOLENIA", 100, true, true, kPostep},
                  {"AKT_NASTEPNY_KONTAKT", 110}});
    ZastosujEdytory(l, {});
    // Unlike the dependent lists, this footer is tied to DATA_KONTAKTU and gets an empty list of
    // fields to sum, so costs aren't totalled here.
    StopkaListy(*l.tvMain, "DATA_KONTAKTU", {}, {true, false});
}

void kolumnyKontrahenta(TxfmListaBazowa &l)
{
    przygotuj(l, "fmAkt2KntLst");
    // The contractor's own code and name are left out, since the rows all belong to the one
    // contractor the list hangs on.
    DodajKolumny(l,
                 {{"DATA_KONTAKTU", 80},
                  {"CZAS_KONTAKTU", 70},
                  {"OKN_IMIE_NAZWISKO", 150},
                  {"OKN_STANOWISKO", 100, false},
                  {"KIERUNEK", 100, true, true, kKierunek},
                  {"PRJ_KOD", 100},
                  {"PRJ_NAZWA", 150, false},
                  {"UZT_KOD", 80},
                  {"UZT_NAZWA", 120, false},
                  {"KOSZT", 80, true, true, kKwota},
                  {"OPIS", 200, false},
                  {"RODZAJ_KONTAKTU", 90},
                  {"AKT_SZANSE_SPRZEDAZY", 100, true, true, kPostep},
                  {"AKT_POZIOM_ZADOWOLENIA", 100, true, true, kPostep},
                  {"AKT_NASTEPNY_KONTAKT", 110}});
    // The keys are looked up by field name, so this has to follow DodajKolumny. Date goes first
    // and time breaks ties: two contacts on one day at 09:15 and 14:00 appear in that order, after
    // those of earlier days.
    l.tvMain->setSortKeys({{l.ZnajdzKolumne(QStringLiteral("DATA_KONTAKTU")), Qt::AscendingOrder},
                           {l.ZnajdzKolumne(QStringLiteral("CZAS_KONTAKTU")), Qt::AscendingOrder}});
    SumaKosztow(l);
}

void kolumnyOsoby(TxfmListaBazowa &l)
{
    przygotuj(l, "fmAkt2OknLst");
    // Neither the person nor the contractor has a column here, because the master record already
    // fixes the person.
    DodajKolumny(l,
                 {{"DATA_KONTAKTU", 80},
                  {"CZAS_KONTAKTU", 70, true, true, kGodzina},
                  {"PRJ_KOD", 100},
                  {"PRJ_NAZWA", 150},
                  {"KOSZT", 80, true, true, kKwota},
                  {"RODZAJ_KONTAKTU", 90},
                  {"OPIS", 200},
                  {"AKT_SZANSE_SPRZEDAZY", 100, true, true, kPostep},
                  {"AKT_POZIOM_ZADOWOLENIA", 100, true, true, kPostep},
                  {"AKT_NASTEPNY_KONTAKT", 110}});
    SumaKosztow(l);
}

void kolumnyProjektu(TxfmListaBazowa &l)
{
    przygotuj(l, "fmAkt2PrjLst");
    // The project columns are dropped as the master gives the project; person and contractor stay,
    // because one project can involve several of them.
    DodajKolumny(l,
                 {{"DATA_KONTAKTU", 80},
                  {"CZAS_KONTAKTU", 70, true, true, kGodzina},
                  {"OKN_IMIE_NAZWISKO", 150},
                  {"KOSZT", 80, true, true, kKwota},
                  {"RODZAJ_KONTAKTU", 90},
                  {"OPIS", 200},
                  {"KNT_KOD", 100},
                  {"KNT_NAZWA", 150},
                  {"AKT_SZANSE_SPRZEDAZY", 100, true, true, kPostep},
                  {"AKT_POZIOM_ZADOWOLENIA", 100, true, true, kPostep},
                  {"AKT_NASTEPNY_KONTAKT", 110}});
    SumaKosztow(l);
}

}   // namespace

// Each list: the constructors forward and lay out the grid by its table; AfterCreate adds the
// rights (and the main list its title) before the base's.
#define AKT_LISTA(Klasa, Baza, kolumny)                                                                                \
    Klasa::Klasa(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)                                         \
        : Baza(logIndex, sqlIndex, params, owner)                                                                      \
    {                                                                                                                  \
        kolumny(*this);                                                                                                \
    }                                                                                                                  \
    Klasa::Klasa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)                                  \
        : Baza(std::move(params), std::move(objects), owner)                                                           \
    {                                                                                                                  \
        kolumny(*this);                                                                                                \
    }                                                                                                                  \
    Klasa::~Klasa() = default;

// Both constructors of a class run the same column function, so a list looks alike whichever way
// it is opened. The base constructor has finished by then, which is why the function may use the
// grid. A new list needs its class in the header, a column function above and a line here.
AKT_LISTA(TfmAktLst, TxfmLista, kolumnyGlownej)
AKT_LISTA(TfmAkt2KntLst, TfmAktZaleznaLst, kolumnyKontrahenta)
AKT_LISTA(TfmAkt2OknLst, TfmAktZaleznaLst, kolumnyOsoby)
AKT_LISTA(TfmAkt2PrjLst, TfmAktZaleznaLst, kolumnyProjektu)

#undef AKT_LISTA

void TfmAktLst::AfterCreate()
{
    // An opener's own title wins, because emplace doesn't replace an existing key.
    if (Params)
        Params->emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · AKTYWNOŚĆ · "));
    // The defaults must be in the map before the base's AfterCreate runs; added later, they would
    // come too late for whatever the base does with them.
    PrawaAktywnosci(Params);
    TxfmLista::AfterCreate();
}

// The title isn't set here, so a dependent list keeps what its master passed. Derived lists
// inherit this step and don't need their own AfterCreate.
void TfmAktZaleznaLst::AfterCreate()
{
    PrawaAktywnosci(Params);
    TxfmListaZalezna::AfterCreate();
}
