// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrdEdc.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "uCatEdytory.h"
#include "uCatPola.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <functional>

using vyn::widgets::LayoutGroup;
using vyn::widgets::LayoutItem;
namespace w = vyn::widgets;

namespace {

// Passed as the description of each column in PrzypiszKontrolki except KOD and ALGORYTM_WYCENY,
// which get their own texts there.
const QString kOpisPrdEdc = QStringLiteral("opis...");

using K_PRDEDC = cat::Rodzaj;

// Where a field lies: a group of the layout by its name, or the hidden carriers.
// One binding: column, control kind, control name, the group it lies in, the caption of its
// layout item, the default for a new record, maximum length, editable on an existing product.
struct PolePrdEdc
{
    // The column name is the key for the rest of the form: Kontrolka, Wybor, Lista and zaznaczony
    // look the control up by it, and kZrodla is matched against it. Renaming it here means
    // changing those string literals too.
    const char *kolumna;
    K_PRDEDC rodzaj;
    // The first two letters are a prefix that zbudujUklad cuts off to name the layout item, so
    // "edFk_Kpr" gives "lciFk_Kpr" and "meStan_Min" gives "lciStan_Min". The rules that show and
    // hide fields use these derived names, and kJednostki is matched on the full name.
    const char *kontrolka;
    // An empty name puts the control on the hidden panel. Any other name must be a group that
    // zbudujUklad has registered through its dodaj helper, because the lookup is done with at(),
    // which throws on an unknown key.
    const char *grupa;
    // The text goes to the control itself as well as to its layout item. For check boxes and radio
    // groups the item's caption is switched off, so the text is not shown twice.
    const char *etykieta;
    const char *domyslna;
    int dlugosc;
    bool edytowalne;
};

// "=NAME" as a default: the system value of that name.
const PolePrdEdc kPolaPrdEdc[] = {
    {"KOD", K_PRDEDC::Tekst, "edKod", "lcgNaglowek1", "Kod", "", 35, true},
    {"USLUGA", K_PRDEDC::Ck, "ckUsluga", "", "Usluga", "0", 0, true},
    {"NAZWA", K_PRDEDC::Tekst, "edNazwa", "lcgNazwy", "Pełna nazwa", "", 100, true},
    {"FK_GPU", K_PRDEDC::Wybor, "edFk_Gpu", "lcgSzczegolyGora", "Grupa magazynowa", "=GPU_PRODUKTY_DOMYSLNIE", 0, true},
    {"KOD_KRESKOWY", K_PRDEDC::Tekst, "edKod_Kreskowy", "lcgSzczegoly1", "Kod kreskowy", "", 20, true},
    {"NR_KATALOGOWY", K_PRDEDC::Tekst, "edNr_Katalogowy", "lcgSzczegoly1", "Nr katalogowy", "", 50, true},
    {"NR_HANDLOWY", K_PRDEDC::Tekst, "edNr_Handlowy", "lcgSzczegoly1", "Nr handlowy", "", 20, true},
    {"PKWIU", K_PRDEDC::Tekst, "edPkwiu", "lcgSzczegoly2", "PKWiU", "", 20, true},
    {"FK_SVT_SPRZEDAZ", K_PRDEDC::Combo, "cbFk_Svt_Sprzedaz", "lcgStawkaVat", "Przy sprzedaży", "0", 0, true},
    {"FK_SVT_ZAKUP", K_PRDEDC::Combo, "cbFk_Svt_Zakup", "lcgStawkaVat", "Przy zakupie", "0", 0, true},
    {"FK_JM", K_PRDEDC::Combo, "cbFk_Jm", "lcgNaglowek2", "Jm", "=JM_PODSTAWOWA", 0, false},
    {"WAGA_JM", K_PRDEDC::Liczba, "meWaga_Jm", "lcgHandloweP", "Masa brutto jm", "0", 12, true},
    {"STAN_MIN", K_PRDEDC::Liczba, "meStan_Min", "lcgHandloweP", "Stan min.", "0", 12, true},
    {"STAN_MAX", K_PRDEDC::Liczba, "meStan_Max", "lcgHandloweP", "Stan maks.", "0", 12, true},
    {"SPRZEDAWAC_PO", K_PRDEDC::Liczba, "meSprzedawac_Po", "lcgHandloweP", "Sprzedawać po", "1", 12, true},
    {"NOWY", K_PRDEDC::Ck, "ckNowy_", "", "Nowy", "1", 0, true},
    {"UWAGI", K_PRDEDC::Memo, "meUwagi", "lcgInne", "Uwagi", "", 500, true},
    {"CZESC", K_PRDEDC::Ck, "ckCzesc", "", "Część", "0", 0, true},
    {"OPAKOWANIE", K_PRDEDC::Ck, "ckOpakowanie", "", "Opakowanie", "0", 0, true},
    {"DO_SPRZEDAZY", K_PRDEDC::Ck, "ckDo_Sprzedazy", "lcgHandloweL", "Asortyment oferowany do sprzedaży", "1", 0, true},
    {"DO_SPRZEDAZY_INTERNET", K_PRDEDC::Ck, "ckDo_Sprzedazy_Internet", "lcgHandloweL", "Asortyment oferowany w Lumenu",
     "1", 0, true},
    {"KONTROLUJ_STAN", K_PRDEDC::CkOdwr, "ckKontroluj_Stan", "lcgNaglowek2", "Asortyment niestanowy", "1", 0, false},
    {"FK_GPR", K_PRDEDC::Wybor, "edFk_Gpr", "lcgSzczegolyGora", "Grupa produkcyjna", "=GPR_ND", 0, true},
    {"PRODUKT_KONCOWY", K_PRDEDC::Ck, "ckProdukt_Koncowy", "", "Produkt", "0", 0, true},
    {"TERMIN_WAZNOSCI", K_PRDEDC::Ck, "ckTermin_Waznosci", "lcgWyrozniki", "Rejestruj termin ważności partii", "1", 0,
     true},
    {"FK_KPR", K_PRDEDC::Wybor, "edFk_Kpr", "lcgSzczegolyGora", "Grupa produkcyjna", "=KPR_INNE", 0, true},
    {"PRODUKT_DEFINIOWALNY_SZABLON", K_PRDEDC::Ck, "ckProdukt_Definiowalny_Szablon", "", "Produkt Szablon", "1", 0,
     false},
    {"ZMIANA_CENY_ZATWIERDZANA", K_PRDEDC::Ck, "ckZmiana_Ceny_Zatwierdzana", "lcgCeny",
     "Zmiana cen sprzedaży aktualizowanych automatycznie wymaga potwierdzenia", "1", 0, true},
    {"FK_MGZ", K_PRDEDC::Combo, "cbFk_Mgz", "lcgSzczegolyGora", "Magazyn składowania", "=MGZ_GLOWNY", 0, true},
    {"TRUDNE_DO_ZDOBYCIA", K_PRDEDC::Ck, "ckTrudne_Do_Zdobycia", "lcgHandloweP", "Trudny do zdobycia", "0", 0, true},
    {"FK_MGZ_PRODUKCJA", K_PRDEDC::Combo, "cbFk_Mgz_Produkcja", "", "", "=MGZ_PRODUKCYJNY", 0, true},
    {"BAZOWA_CENA_ZAKUPU", K_PRDEDC::Liczba, "meBazowa_Cena_Zakupu", "lcgHandloweL", "Bazowa cena zakupu", "0", 12,
     true},
    {"MARZA_MINIMALNA", K_PRDEDC::Liczba, "meMarza_Minimalna", "lcgHandloweL", "Marża minimalna", "0", 18, true},
    {"FK_PRD_BAZOWY", K_PRDEDC::Etykieta, "laFk_Prd_Bazowy", "", "", "", 0, true},
    {"OPIS", K_PRDEDC::Memo, "meOpis", "lcgInne", "Opis", "", 1000, true},
    {"FK_GCNAS", K_PRDEDC::Combo, "cbFk_Gcnas", "lcgGrupy_Cenowe", "Grupa cenowa", "0", 0, true},
    {"RD_GRUPY_CENOWE", K_PRDEDC::Ck, "ckGrupy_Cenowe", "", "Grupy cenowe", "0", 0, true},
    {"GCNAS_ZABLOKUJ", K_PRDEDC::Ck, "ckGcnas_Zablokuj", "lcgGrupy_Cenowe", "Nie zmieniaj automatycznie", "0", 0, true},
    {"MODULY", K_PRDEDC::Ck, "ckModuly", "", "Produkt złożony z modułów", "0", 0, false},
    {"WAGA_JM_NETTO", K_PRDEDC::Liczba, "meWaga_Jm_Netto", "lcgHandloweP", "Masa netto jm", "0", 18, true},
    {"NIEAKTYWNY", K_PRDEDC::Ck, "ckNieaktywny", "lcgNaglowek2", "Asortyment nieaktywny", "0", 0, true},
    {"FK_CGR", K_PRDEDC::Wybor, "edFk_Cgr", "lcgSzczegoly2", "Grupa cech", "0", 0, true},
    {"KRAJ_POCHODZENIA", K_PRDEDC::Tekst, "edKraj_Pochodzenia", "lcgSzczegoly2", "Kraj pochodzenia", "PL", 3, true},
    {"FK_KCN", K_PRDEDC::Combo, "cbFk_Kcn", "lcgSzczegoly2", "Kod CN", "0", 0, true},
    {"NAZWA_FISKALNA", K_PRDEDC::Tekst, "edNazwa_Fiskalna", "lcgNazwy", "Nazwa fiskalna", "", 40, true},
    {"REZERWACJA_PARTII", K_PRDEDC::Radio, "rgRezerwacja_Partii", "lcgPartie", " Rezerwacje ", "0", 0, true},
    {"TYLKO_1_PARTIA", K_PRDEDC::Ck, "ckTylko_1_Partia", "lcgPartie",
     "Rezerwacja wymagana w całości z jednej partii magazynowej", "1", 0, true},
    {"PARTIE_MAGAZYNOWE", K_PRDEDC::Ck, "ckPartie", "lcgWyrozniki", "Rejestruj numery partii", "0", 0, true},
    {"KONTROLA_JAKOSCI", K_PRDEDC::Ck, "ckKontrola_Jakosci", "lcgKontrolaJakosci",
     "Kontrola jakości wymagana przy przyjęciu asortymentu", "1", 0, true},
    {"FK_WKG", K_PRDEDC::Wybor, "edFk_Wkg", "lcgKontrolaJakosci", "Grupa", "0", 0, true},
    {"KONTROLA_JAKOSCI_PRODUKCJA", K_PRDEDC::Ck, "ckKontrola_Jakosci_Produkcja", "lcgKontrolaJakosci",
     "Kontrola jakości produkcji wymagana", "1", 0, true},
    {"REZERWACJA_PARTII_AUTOMAT", K_PRDEDC::Ck, "ckRezerwacja_Partii_Automat", "lcgPartie",
     "Automatyczny wybór partii do rezerwacji w momencie utworzenia dokumentu", "1", 0, true},
    {"WSPOLCZYNNIK_WYPELNIENIA", K_PRDEDC::Liczba, "meWspolczynnik_Wypelnienia", "lcgHandloweP",
     "Współczynnik wypełnienia", "0", 12, true},
    {"OBJETOSC", K_PRDEDC::Liczba, "meObjetosc", "lcgHandloweP", "Objętość", "0", 12, true},
    {"SERWIS", K_PRDEDC::Ck, "ckSerwis", "lcgSerwis", "Obsługa serwisowa", "1", 0, true},
    {"ALGORYTM_WYCENY", K_PRDEDC::Radio, "rgAlgorytm_Wyceny", "lcgWycena", " Algorytm wyceny ", "1", 0, true},
    {"ZYWOTNOSC", K_PRDEDC::Liczba, "edZywotnosc", "lcgZywotnosc", "Żywotność", "0", 18, true},
    {"ZYWOTNOSC_RBH", K_PRDEDC::Liczba, "edZywotnoscRbh", "lcgZywotnosc", "Żywotność", "0", 18, true},
    {"TYLKO_DLA_ODBIORCOW", K_PRDEDC::Ck, "ckTylkoDlaOdbiorcow", "lcgOdbiorcy",
     "Asortyment dostęny tylko dla wybranych odbiorców", "0", 0, true},
};

// Unit labels beside fields: the field's editor, the label's name and its fixed text (a unit
// label that follows the unit combo is set by showing). Life span: months beside ZYWOTNOSC,
// working hours beside ZYWOTNOSC_RBH.
const std::pair<const char *, std::pair<const char *, const char *>> kJednostki[] = {
    {"meMarza_Minimalna", {"lclProcent", "%"}},
    {"meBazowa_Cena_Zakupu", {"lclPln", "PLN / opak"}},
    {"meWaga_Jm_Netto", {"lclKg1", "kg"}},
    {"meWaga_Jm", {"lclKg2", "kg"}},
    {"meStan_Min", {"lclJm1", ""}},
    {"meStan_Max", {"lclJm2", ""}},
    {"meSprzedawac_Po", {"lclJm4", ""}},
    {"meObjetosc", {"lclM3", "m3"}},
    {"edZywotnosc", {"lclMiesiecy", "miesięcy"}},
    {"edZywotnoscRbh", {"lclRbh", "Rbh"}},
};

// The radio groups' items: value and text.
const std::vector<std::pair<int, const char *>> kRezerwacje = {
    {0, "Rezerwacja tylko z ilości całkowitej"},
    {1, "Wymagana rezerwacja z partii w momencie zatwierdzenia dokumentu (lub zakończenia produkcji)"},
    {2, "Wymagana rezerwacja z partii w momencie tworzenia dokumentu (lub rozpoczęcia produkcji)"},
};
// These items serve the ALGORYTM_WYCENY radio group. The values start at 1, and the column's
// default in kPolaPrdEdc is "1", so a new product starts on FIFO.
const std::vector<std::pair<int, const char *>> kAlgorytmy = {
    {1, "FIFO ( najpierw najstarsze dostawy )"},
    {2, "LIFO ( najpierw najmłodsze dostawy )"},
    {3, "Szczegółowa identyfikacja cen rzeczywistych"},
};

using cat::Zrodlo;
// Sources of the combos and pickers, handed over as a whole in ustawZrodla. The last number of a
// row is the button count that przyciski() reads. FK_MGZ and FK_MGZ_PRODUKCJA share one table, but
// the second is narrowed to PRODUKCJA = 1. FK_GCNAS names no display column here, since
// ustawGrupyCenowe gives it its view once the product's group is known.
const Zrodlo kZrodla[] = {
    {"FK_SVT_ZAKUP", IDX("MI_SVT"), true, "KOD", "WARTOSC DESC", cat::kWarianty, "", 0},
    {"FK_SVT_SPRZEDAZ", IDX("MI_SVT"), true, "KOD", "WARTOSC DESC", cat::kWarianty, "", 0},
    {"FK_JM", IDX("MI_JM"), false, "SYMBOL", "", "", "", 0},
    {"FK_MGZ", IDX("MI_MGZ"), false, "KOD", "", "", "", 0},
    {"FK_MGZ_PRODUKCJA", IDX("MI_MGZ"), false, "KOD", "", "PRODUKCJA", "1", 0},
    {"FK_GPR", IDX("MI_GPR"), false, "KOD", "", "", "", 1},
    {"FK_KPR", IDX("MI_KPR"), false, "SYMBOL", "", "", "", 1},
    {"FK_CGR", IDX("MI_CGR"), false, "NAZWA", "", "", "", 1},
    {"FK_KCN", IDX("MI_KCN"), false, "KOD", "", "SYSTEMOWY", "0", 0},
    {"FK_GPU", IDX("MI_GPU"), false, "KOD", "", "", "", 1},
    {"FK_WKG", IDX("MI_WKG"), false, "KOD", "", "", "", 2},
    // the price group: its source is set by showing
    {"FK_GCNAS", IDX("MI_GCNAS"), false, "", "SYSTEMOWY DESC, KOD", "", "", 0},
};

// The tabs of "Szczegóły" in their order: the page (a group or an item) and its caption.
struct ZakladkaPrdEdc
{
    const char *nazwa;
    const char *etykieta;
    // True means that the page is a group already built and registered in zbudujUklad, which gets
    // its caption from this table. False means that a new, empty layout item is made as the page
    // and a dependent list is placed into it later.
    bool grupa;
};
// The order of the rows is the order of the tabs. Two pages carry the caption "Ceny": lcgCeny
// holds the list of sale prices and lciGrupy_Cenowe the list of price groups. regulyCen decides
// which of them the product uses and keeps the choice in m_listaGrupCenowych.
const ZakladkaPrdEdc kZakladkiKarty[] = {
    {"lcMainGroup3", "Szczegóły", true},
    {"lcMainGroup9", "Handlowe", true},
    {"lcgReceptury", "Receptury", true},
    {"lcgCeny", "Ceny", true},
    {"lciGrupy_Cenowe", "Ceny", false},
    {"lcgPartie", "Partie", true},
    {"lciJm", "Jm", false},
    {"lciLokalizacje", "Lokalizacje", false},
    {"lciZamienniki", "Zamienniki", false},
    {"lcgProdukcja", "Produkcja", true},
    {"lciOscPrd", "Opakowania", false},
    {"lcgInne", "Inne", true},
    {"lciDostawcy", "Dostawcy", false},
    {"lcgOdbiorcy", "Odbiorcy", true},
    {"lcgMaszyny", "Obiekty", true},
    {"lcgWycena", "Wycena", true},
    {"lcgSerwis", "Serwis", true},
};

// The dependent lists: layout item, the page it lies on, frame, logic and view identifiers, the
// key column, the extra parameters, and when it is made: at creation by a condition, or in showing.
enum class WarunekPrdEdc { GrupaCeny, Widoczny, Receptury, Produkcja, Serwis, Pokazanie };
// One dependent list of the product card. The rows drive three steps: zbudujUklad makes the layout
// items, parametryRamki builds the parameters, and rejestrujListe ties the list to its tab.
struct RamkaProduktu
{
    const char *element;
    // When this equals element, the list fills the whole page and zbudujUklad adds no separate
    // item for it. When it differs, as with "lciReceptury" on "lcgReceptury", an item is added
    // inside that group.
    const char *strona;
    // The identifier under which the list's creator is looked up. It can differ from logika and
    // widok: the customers list is created as MI_PODPRD but works with the logic and view of
    // MI_POD.
    int glowny;
    int logika;
    int widok;
    const char *pole;
    // Extra parameters written after the common ones in parametryRamki, so a key repeated here
    // would replace the common value.
    std::vector<std::pair<const char *, const char *>> dodatki;
    // Decides in RamkiZalezne whether the list is registered there. Rows marked Pokazanie are
    // skipped by that method and registered through rejestrujPoPokazaniu, because they depend on
    // the kind of product, which BeforeShow works out.
    WarunekPrdEdc warunek;
};
const RamkaProduktu kRamki[] = {
    {"lciCeny_Sprzedazy",
     "lcgCeny",
     IDX("MI_CEN"),
     IDX("MI_CEN"),
     IDX("MI_CEN"),
     "FK_PRD",
     {},
     WarunekPrdEdc::GrupaCeny},
    {"lciJm", "lciJm", IDX("MI_PRD2JM"), IDX("MI_PRD2JM"), IDX("MI_PRD2JM"), "FK_PRD", {}, WarunekPrdEdc::Widoczny},
    {"lciLokalizacje",
     "lciLokalizacje",
     IDX("MI_PLK"),
     IDX("MI_PLK"),
     IDX("MI_PLK"),
     "FK_PLK_PRD",
     {{"_@TITLE", " · LOKALIZACJE · "}},
     WarunekPrdEdc::Widoczny},
    {"lciDostawcy",
     "lciDostawcy",
     IDX("MI_KNT2PRD"),
     IDX("MI_KNT2PRD"),
     IDX("MI_KNT2PRD"),
     "FK_PRD",
     {{"_@HIDE_TITLE", "1"}},
     WarunekPrdEdc::Widoczny},
    {"lciReceptury",
     "lcgReceptury",
     IDX("MI_RCP"),
     IDX("MI_RCP"),
     IDX("MI_RCP"),
     "FK_PRD",
     {{"BRAK_TRANSAKCJI", "1"}, {"_@EDYCJA_ASORTYMENTU", "1"}, {"_@HIDE_TITLE", "1"}},
     WarunekPrdEdc::Receptury},
    {"lciGridCenyEwidencyjne",
     "lcgWycena",
     IDX("MI_CEW"),
     IDX("MI_CEW"),
     IDX("MI_CEW"),
     "FK_CEW_PRD",
     {{"BRAK_TRANSAKCJI", "1"}, {"_@EDYCJA_ASORTYMENTU", "1"}},
     WarunekPrdEdc::Produkcja},
    {"lciMaszyny",
     "lcgMaszyny",
     IDX("MI_M2PMSZ"),
     IDX("MI_M2P"),
     IDX("MI_M2PMSZ"),
     "FK_M2P_PRD",
     {{"_@HIDE_TITLE", "1"}},
     WarunekPrdEdc::Widoczny},
    {"lciDzialania",
     "lcgSerwis",
     IDX("MI_PDZ"),
     IDX("MI_PDZ"),
     IDX("MI_PDZ"),
     "FK_PDZ_PRD",
     {{"_@TITLE", " · CZYNNOŚCI · "}},
     WarunekPrdEdc::Serwis},
    {"lciOdbiorcy",
     "lcgOdbiorcy",
     IDX("MI_PODPRD"),
     IDX("MI_POD"),
     IDX("MI_POD"),
     "FK_POD_PRD",
     {{"_@HIDE_TITLE", "1"}},
     WarunekPrdEdc::Widoczny},
    // registered while showing
    {"lciGrupy_Cenowe",
     "lciGrupy_Cenowe",
     IDX("MI_GCNPR"),
     IDX("MI_GCNPR"),
     IDX("MI_GCNPR"),
     "FK_PRD",
     {},
     WarunekPrdEdc::Pokazanie},
    {"lciZamienniki",
     "lciZamienniki",
     IDX("MI_ZMN"),
     IDX("MI_ZMN"),
     IDX("MI_ZMN"),
     "FK_PRD",
     {},
     WarunekPrdEdc::Pokazanie},
    {"lciOpakowania",
     "lciOpakowania",
     IDX("MI_PPC"),
     IDX("MI_PPC"),
     IDX("MI_PPC"),
     "FK_PRD",
     {{"_@TITLE", " · KODY PACZEK · "}},
     WarunekPrdEdc::Pokazanie},
    {"lciOscPrd",
     "lciOscPrd",
     IDX("MI_OSCPRD2"),
     IDX("MI_OSCPRD"),
     IDX("MI_OSCPRD"),
     "FK_PRD",
     {},
     WarunekPrdEdc::Pokazanie},
};


// The name must be present in kRamki, because the search result is dereferenced directly. The
// callers pass literals copied from the table, so a renamed element has to be changed in both
// places.
const RamkaProduktu &ramka(const char *element)
{
    return *std::find_if(std::begin(kRamki), std::end(kRamki),
                         [&](const RamkaProduktu &r) { return qstrcmp(r.element, element) == 0; });
}

// Resolves the default of a column at the time the controls are bound. "=JM_PODSTAWOWA" loses its
// first character, and the system value JM_PODSTAWOWA is returned as a number in text form. "PL"
// has no such mark and comes back unchanged.
QString domyslna(const PolePrdEdc &p)
{
    const QString d = cat::Tekst(p.domyslna);
    return d.startsWith(u'=') ? QString::number(AppLog::System(d.mid(1))) : d;
}

// The radio items of a column and the buttons of a picker.
std::vector<std::pair<int, QString>> pozycje(const PolePrdEdc &p)
{
    std::vector<std::pair<int, QString>> wynik;
    // Controls other than radio groups get an empty list. A radio column that is not
    // REZERWACJA_PARTII takes the pricing algorithms, so a third radio column would need its own
    // branch here.
    if (p.rodzaj == K_PRDEDC::Radio)
        for (const auto &[wartosc, opis] : qstrcmp(p.kolumna, "REZERWACJA_PARTII") == 0 ? kRezerwacje : kAlgorytmy)
            wynik.emplace_back(wartosc, cat::Tekst(opis));
    return wynik;
}

// The button count comes from the row of kZrodla with the same column: FK_WKG gives 2, FK_GPU
// gives 1, FK_JM gives 0. A column with no row there, such as KOD, gives 1.
int przyciski(const PolePrdEdc &p)
{
    const auto z = std::find_if(std::begin(kZrodla), std::end(kZrodla),
                                [&](const Zrodlo &x) { return qstrcmp(x.kolumna, p.kolumna) == 0; });
    return z == std::end(kZrodla) ? 1 : z->przyciski;
}


}   // namespace

const QString TfrPrdEdc::PytanieOPrzeliczenie = QStringLiteral("Czy na pewno zaktualizować ceny sprzedaży? ");

// The controls of the form beyond what cat::Pola keeps by column. The pointers are filled by
// zbudujUklad and do not own their widgets, so destroying this structure deletes none of them.
struct TfrPrdEdc::Edytory : cat::Pola
{
    // Filled only for fields listed in kJednostki. regulyCen reads it with at(), so the labels
    // lclJm1, lclJm2, lclJm4 and lclPln must keep their names and their rows in that table.
    std::map<QString, QLabel *> jednostki;   // unit labels by name
    w::TextEdit *edTyp = nullptr;
    LayoutGroup *zakladki = nullptr;
    // The inner tab set of the "Produkcja" page. It has its own tab register, m_produkcja,
    // separate from Zakladki, which serves the outer tabs.
    LayoutGroup *produkcja = nullptr;
    QWidget *btObliczCeny = nullptr;
    QLabel *laPartie_Info = nullptr;
};

// m_edytory is created in the initialiser list because zbudujUklad, called in the body, writes to
// it from its first tabs on.
TfrPrdEdc::TfrPrdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_edytory(std::make_unique<Edytory>())
{
    zbudujUklad();
}

TfrPrdEdc::~TfrPrdEdc()
{
    // Releases the register of the inner tabs while the widgets it was given still exist. The body
    // of a destructor runs before the members are destroyed and before the base classes delete the
    // child widgets.
    m_produkcja.reset();
}

// The raw material kind leaves the switch on purpose and takes the final return, so the function
// has a result on each path while the compiler can still warn about a kind that has no case.
QString TfrPrdEdc::TekstRodzaju(Rodzaj rodzaj)
{
    switch (rodzaj) {
    case Rodzaj::Produkt: return QStringLiteral("PRODUKT");
    case Rodzaj::Usluga: return QStringLiteral("USŁUGA");
    case Rodzaj::Czesc: return QStringLiteral("MATERIAŁ EKSPLOATACYJNY");
    case Rodzaj::Opakowanie: return QStringLiteral("OPAKOWANIE");
    case Rodzaj::Surowiec: break;
    }
    return QStringLiteral("SUROWIEC/TOWAR");
}

// Turns four independent flags into one kind by a fixed priority: final product, service, part,
// packaging. A record with both the product and the service flag set is therefore a Produkt, and a
// record with no flag set is a Surowiec.
TfrPrdEdc::Rodzaj TfrPrdEdc::RodzajZFlag(bool koncowy, bool usluga, bool czesc, bool opakowanie)
{
    const std::pair<bool, Rodzaj> kolejnosc[] = {
        {koncowy, Rodzaj::Produkt}, {usluga, Rodzaj::Usluga}, {czesc, Rodzaj::Czesc}, {opakowanie, Rodzaj::Opakowanie}};
    for (const auto &[flaga, rodzaj] : kolejnosc)
        if (flaga)
            return rodzaj;
    return Rodzaj::Surowiec;
}

// Builds the card in a fixed sequence: groups first, then the fields placed into them, then the
// blocks that must lie below the fields, then the tabs, and last the initial hiding and the signal
// handlers. The groups have to come first because each field looks up its target by name.
void TfrPrdEdc::zbudujUklad()
{
    std::map<QString, LayoutGroup *> grupy;
    // Registers a group under its object name so that the field table and the tab table can find
    // it. Groups made without this helper, like the one holding the two columns of details, cannot
    // be a target of those tables.
    const auto dodaj = [&](LayoutGroup *g) {
        grupy[g->objectName()] = g;
        return g;
    };
    auto *naglowek1 = dodaj(cat::Grupa("lcgNaglowek1", LayoutGroup::Horizontal));
    auto *naglowek2 = dodaj(cat::Grupa("lcgNaglowek2", LayoutGroup::Horizontal));
    lcgMainHeaderControls->addItem(naglowek1);
    lcgMainHeaderControls->addItem(naglowek2);
    auto *nazwy = dodaj(cat::Grupa("lcgNazwy", LayoutGroup::Vertical));
    lcgMainControls->addItem(nazwy);

    // Tabs.
    m_edytory->zakladki = cat::Grupa("lcgProdukt", LayoutGroup::Tabbed, "Szczegóły");
    auto *szczegoly = dodaj(cat::Grupa("lcMainGroup3", LayoutGroup::Vertical, "Szczegóły"));
    dodaj(cat::Grupa("lcgSzczegolyGora", LayoutGroup::Vertical));
    auto *kolumny = cat::Grupa("lcgSzczegolyKolumny", LayoutGroup::Horizontal);
    auto *k1 = dodaj(cat::Grupa("lcgSzczegoly1", LayoutGroup::Vertical));
    // The life span group is added before the fields, so it stays at the top of the left column
    // when regulyRodzaju shows it for a part.
    k1->addItem(dodaj(cat::Grupa("lcgZywotnosc", LayoutGroup::Vertical)));
    kolumny->addItem(k1, 1);
    kolumny->addItem(dodaj(cat::Grupa("lcgSzczegoly2", LayoutGroup::Vertical)), 1);
    szczegoly->addItem(grupy["lcgSzczegolyGora"]);
    szczegoly->addItem(kolumny);

    auto *handlowe = dodaj(cat::Grupa("lcMainGroup9", LayoutGroup::Horizontal, "Handlowe"));
    auto *lewa = dodaj(cat::Grupa("lcgHandloweL", LayoutGroup::Vertical));
    // The VAT and price group blocks are created here because fields are placed into them by the
    // loop below, but they join the left column only after that loop. This keeps them under the
    // commercial flags.
    auto *vat = dodaj(cat::Grupa("lcgStawkaVat", LayoutGroup::Vertical, "Stawka Vat"));
    auto *gcn = dodaj(cat::Grupa("lcgGrupy_Cenowe", LayoutGroup::Vertical, "Grupa cenowa"));
    handlowe->addItem(lewa, 1);
    handlowe->addItem(dodaj(cat::Grupa("lcgHandloweP", LayoutGroup::Vertical)), 1);

    auto *partie = dodaj(cat::Grupa("lcgPartie", LayoutGroup::Vertical, "Partie"));
    partie->addItem(dodaj(cat::Grupa("lcgWyrozniki", LayoutGroup::Vertical, "Wyróżniki partii")));
    for (const char *g : {"lcgReceptury", "lcgCeny", "lcgInne", "lcgOdbiorcy", "lcgMaszyny", "lcgWycena", "lcgSerwis"})
        dodaj(cat::Grupa(g, LayoutGroup::Vertical));
    auto *kontrola = dodaj(cat::Grupa("lcgKontrolaJakosci", LayoutGroup::Vertical, "Kontrola jakości"));
    m_edytory->produkcja = dodaj(cat::Grupa("lcgProdukcja", LayoutGroup::Tabbed, "Produkcja"));
    // The packet code list lies on the inner tabs of "Produkcja", so its item is made here and not
    // with the tabs of the whole card.
    m_edytory->produkcja->addItem(new LayoutItem(QStringLiteral("lciOpakowania"), QStringLiteral("Kody paczek")));

    // Fields into their groups, hidden carriers onto the hidden panel.
    auto *ukryte = new QWidget(paMain);
    ukryte->hide();
    for (const PolePrdEdc &p : kPolaPrdEdc) {
        QWidget *k = m_edytory->Utworz(QLatin1String(p.kolumna), p.rodzaj, QLatin1String(p.kontrolka),
                                       cat::Tekst(p.etykieta), pozycje(p), przyciski(p));
        if (!*p.grupa) {
            k->setParent(ukryte);
            continue;
        }
        const QString nazwa = QLatin1String(p.kontrolka);
        auto *element = new LayoutItem(QStringLiteral("lci") + nazwa.mid(2), cat::Tekst(p.etykieta), k);
        // Inside this condition only a memo keeps its caption. Check boxes and radio groups carry
        // the text themselves.
        if (p.rodzaj == K_PRDEDC::Ck || p.rodzaj == K_PRDEDC::CkOdwr || p.rodzaj == K_PRDEDC::Radio
            || p.rodzaj == K_PRDEDC::Memo)
            element->setCaptionVisible(p.rodzaj == K_PRDEDC::Memo);
        if (p.rodzaj == K_PRDEDC::Memo)
            element->setCaptionOnTop(true);
        LayoutGroup *cel = grupy.at(QLatin1String(p.grupa));
        // A field with a unit is wrapped in a horizontal row of its own. For meStan_Min the row is
        // lcgWierszStan_Min and holds lciStan_Min, which stretches, followed by the label lclJm1.
        // Fields without a unit go straight into their group.
        const auto jednostka = std::find_if(std::begin(kJednostki), std::end(kJednostki),
                                            [&](const auto &j) { return qstrcmp(j.first, p.kontrolka) == 0; });
        if (jednostka == std::end(kJednostki)) {
            // A memo takes the free vertical space of its group, while the other fields keep a
            // stretch of 0.
            cel->addItem(element, p.rodzaj == K_PRDEDC::Memo ? 1 : 0);
            continue;
        }
        auto *wiersz = new LayoutGroup(QStringLiteral("lcgWiersz") + nazwa.mid(2), LayoutGroup::Horizontal);
        auto *etykieta = new QLabel(cat::Tekst(jednostka->second.second));
        etykieta->setObjectName(QLatin1String(jednostka->second.first));
        m_edytory->jednostki[etykieta->objectName()] = etykieta;
        auto *elementJednostki = new LayoutItem(QLatin1String(jednostka->second.first), QString(), etykieta);
        elementJednostki->setCaptionVisible(false);
        wiersz->addItem(element, 1);
        wiersz->addItem(elementJednostki);
        cel->addItem(wiersz);
    }
    // The kind beside the code; "Przelicz ceny" beside the minimum margin; the price group and the
    // VAT rates below the commercial flags; the note of batch compliance.
    m_edytory->edTyp = vyn::views::Edytor<w::TextEdit>(QStringLiteral("edTyp"), w::EditKind::Text);
    // The kind is shown for information only: BeforeShow writes its text from the flags, and the
    // field is not in kPolaPrdEdc, so it is bound to no column.
    m_edytory->edTyp->setEnabled(false);
    naglowek1->addItem(new LayoutItem(QStringLiteral("lciTyp"), QStringLiteral("Typ"), m_edytory->edTyp));
    auto *przelicz = new QToolButton;
    przelicz->setObjectName(QStringLiteral("btObliczCeny"));
    przelicz->setText(QStringLiteral("Przelicz ceny"));
    connect(przelicz, &QToolButton::clicked, this, [this] { btObliczCenyClick(); });
    m_edytory->btObliczCeny = przelicz;
    auto *elementPrzelicz = new LayoutItem(QStringLiteral("lciObliczCeny"), QString(), przelicz);
    elementPrzelicz->setCaptionVisible(false);
    lewa->addItem(elementPrzelicz);
    lewa->addItem(vat);
    lewa->addItem(gcn);
    partie->addItem(kontrola);
    m_edytory->laPartie_Info = new QLabel(
        QStringLiteral("*) Z uwagi na włączoną kontrolę zgodności partii w grupie produktów opcja rezerwacji z ilości "
                       "całkowitej nie ma zastosowania na dokumentach zamówień od odbiorców"));
    m_edytory->laPartie_Info->setWordWrap(true);
    auto *info = new LayoutItem(QStringLiteral("lciPartie_Info"), QString(), m_edytory->laPartie_Info);
    info->setCaptionVisible(false);
    partie->addItem(info);

    // The list items into their pages, then the pages in their order.
    for (const RamkaProduktu &r : kRamki)
        if (qstrcmp(r.element, r.strona) != 0)
            grupy.at(QLatin1String(r.strona))->addItem(new LayoutItem(QLatin1String(r.element), QString()), 1);
    // Puts the pages into the tab set in table order. This has to follow the field loop's groups
    // being registered, since group pages are fetched with at(). For instance "lcgPartie" is taken
    // from the map and captioned, while "lciJm" becomes a new item.
    for (const ZakladkaPrdEdc &z : kZakladkiKarty) {
        const QString nazwa = QLatin1String(z.nazwa);
        if (z.grupa)
            grupy.at(nazwa)->setCaption(cat::Tekst(z.etykieta));
        m_edytory->zakladki->addItem(
            z.grupa ? static_cast<QWidget *>(grupy.at(nazwa)) : new LayoutItem(nazwa, cat::Tekst(z.etykieta)), 1);
    }
    lcgMainControls->addItem(m_edytory->zakladki, 1);
    // The card starts with its conditional parts hidden. regulyRodzaju shows the group pickers and
    // the life span, regulyCen the price button and the price groups, and BeforeShow the note on
    // batch compliance, each when its condition holds.
    for (const char *ukryty : {"lciFk_Kpr", "lciFk_Gpr", "lcgZywotnosc", "lciObliczCeny", "lcgGrupy_Cenowe",
                               "lciGrupy_Cenowe", "lciKontrola_Jakosci_Produkcja", "lciPartie_Info"})
        LayoutGroup::setItemVisible(this, QLatin1String(ukryty), false);
    // Locked until regulyCen decides, which happens on showing, when the price and the stock flag
    // can be read.
    if (auto *cena = Kontrolka(QStringLiteral("BAZOWA_CENA_ZAKUPU")))
        cena->setEnabled(false);

    // Handlers.
    const auto zWyjsciem = [this](const char *kolumna, int sekcja) {
        if (auto *e = qobject_cast<w::EditorWidget *>(Kontrolka(QLatin1String(kolumna))))
            connect(e, &w::EditorWidget::editingFinished, this, [this, sekcja] { ControlsDep(sekcja); });
    };
    for (const char *k : {"MARZA_MINIMALNA", "BAZOWA_CENA_ZAKUPU", "FK_SVT_SPRZEDAZ", "FK_GCNAS"})
        zWyjsciem(k, 5);
    for (const char *k :
         {"DO_SPRZEDAZY", "KONTROLA_JAKOSCI", "KONTROLA_JAKOSCI_PRODUKCJA", "TYLKO_1_PARTIA", "GCNAS_ZABLOKUJ"})
        if (auto *e = qobject_cast<w::EditorWidget *>(Kontrolka(QLatin1String(k))))
            connect(e, &w::EditorWidget::valueChanged, this, [this] {
                // Changes signalled before Utworzony is set are ignored. The starting state does
                // not depend on these signals, because BeforeShow runs the sections itself.
                if (Utworzony)
                    ControlsDep(2);
            });
    if (auto *e = qobject_cast<w::EditorWidget *>(Kontrolka(QStringLiteral("REZERWACJA_PARTII"))))
        connect(e, &w::EditorWidget::valueChanged, this, [this] {
            if (!Utworzony)
                return;
            // Both sections depend on the reservation mode: 6 governs the single batch and quality
            // control flags, 8 the automatic choice of a batch. Running only one would leave the
            // other flags in the state of the previous mode.
            ControlsDep(6);
            ControlsDep(8);
        });
    // Maps the picker columns to their handlers, which receive the index of the clicked button.
    // FK_GPU reacts to button 0 only, FK_WKG tells its buttons apart in the handler, and FK_KPR
    // treats them alike.
    const std::pair<const char *, std::function<void(int)>> przyciski[] = {
        {"FK_GPU",
         [this](int i) {
             if (i == 0)
                 ControlsDep(3);
         }},
        {"FK_WKG", [this](int i) { edFk_WkgPropertiesButtonClick(i); }},
        {"FK_KPR", [this](int i) { edFk_KprPropertiesButtonClick(i); }},
    };
    for (const auto &[kolumna, obsluga] : przyciski)
        if (auto *e = qobject_cast<w::EditorWidget *>(Kontrolka(QLatin1String(kolumna))))
            connect(e, &w::EditorWidget::buttonClicked, this, obsluga);
}

QWidget *TfrPrdEdc::Kontrolka(const QString &kolumna) const
{
    return m_edytory->Kontrolka(kolumna);
}

TvynEditId2 *TfrPrdEdc::Wybor(const QString &kolumna) const
{
    return m_edytory->Wybor(kolumna);
}

TvynComboBoxId2 *TfrPrdEdc::Lista(const QString &kolumna) const
{
    return m_edytory->Lista(kolumna);
}

// Builds one binding per row of kPolaPrdEdc and registers them together. The sources are set after
// the registration, which is also when the buttons of the restricted pickers are hidden.
void TfrPrdEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    for (const PolePrdEdc &p : kPolaPrdEdc) {
        const QString kolumna = QLatin1String(p.kolumna);
        TvynDbControl2 *wiazanie = m_edytory->Wiazanie(kolumna, p.rodzaj, domyslna(p));
        // The CN code is optional, so its combo gets a blank first position. WczytajWartosci is
        // the counterpart: an id of 0 or less is stored as null.
        if (kolumna == QLatin1String("FK_KCN"))
            wiazanie->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
        const bool wlasna = kolumna == QLatin1String("KOD") || kolumna == QLatin1String("ALGORYTM_WYCENY");
        m[kolumna] = {
            wiazanie,
            wlasna ? (kolumna == QLatin1String("KOD") ? QStringLiteral("Kod") : QStringLiteral("Algorytm wyceny"))
                   : kOpisPrdEdc,
            p.dlugosc, p.edytowalne};
    }
    RejestrujKontrolki(&m);
    ustawZrodla();
}

void TfrPrdEdc::ustawZrodla()
{
    // After the sources are set, the buttons of FK_KPR, FK_GPR and FK_CGR are hidden.
    // regulyRodzaju shows those of FK_KPR again for a raw material when sprawdzKategorie returns
    // 1.
    m_edytory->UstawZrodla(kZrodla, std::size(kZrodla), this);
    // The production group's and product group's pickers open nothing until allowed.
    for (const char *kolumna : {"FK_KPR", "FK_GPR", "FK_CGR"})
        if (auto *e = Kontrolka(QLatin1String(kolumna)))
            for (QToolButton *b : e->findChildren<QToolButton *>())
                b->hide();
}

bool TfrPrdEdc::zaznaczony(const QString &kolumna) const
{
    return cat::Zaznaczony(qobject_cast<w::CheckBoxEdit *>(Kontrolka(kolumna)));
}

void TfrPrdEdc::zaznacz(const QString &kolumna, bool stan)
{
    cat::Zaznacz(qobject_cast<w::CheckBoxEdit *>(Kontrolka(kolumna)), stan);
}

void TfrPrdEdc::wlacz(const QString &kolumna, bool stan)
{
    if (QWidget *k = Kontrolka(kolumna))
        k->setEnabled(stan);
}

bool TfrPrdEdc::widoczny(const char *element) const
{
    return Widoczny(QLatin1String(element));
}

// Climbs from the element to the form and stops at the first hidden ancestor. It tests isHidden
// and not isVisible, because the question is asked before the form is on screen, when isVisible
// would be false for each widget. An unknown name counts as not visible.
bool TfrPrdEdc::Widoczny(const QString &element) const
{
    // Not hidden itself nor by a group around it, whether or not its tab is the current one.
    const QWidget *w = findChild<QWidget *>(element);
    if (!w)
        return false;
    for (; w && w != this; w = w->parentWidget()) {
        // A page of a QTabWidget is a child of an internal stack, and the stack is a child of the
        // tab widget, hence the step over two parents.
        const QWidget *stos = w->parentWidget();
        auto *strony = stos ? qobject_cast<const QTabWidget *>(stos->parentWidget()) : nullptr;
        // The stack hides pages that are not current, so isHidden would reject a page merely lying
        // behind another tab. For a page the visibility of its tab is tested instead, and the
        // climb goes on from the tab widget itself.
        if (strony && strony->indexOf(const_cast<QWidget *>(w)) >= 0) {
            if (!strony->isTabVisible(strony->indexOf(const_cast<QWidget *>(w))))
                return false;
            w = strony;
        }
        if (w->isHidden())
            return false;
    }
    return true;
}

void TfrPrdEdc::pokaz(const char *element, bool stan)
{
    LayoutGroup::setItemVisible(this, QLatin1String(element), stan);
}

// Hides parts switched off in the settings. The flag DO_SPRZEDAZY keeps its control and its value
// when its item is hidden, so section 2 of ControlsDep can still read it.
void TfrPrdEdc::Ustawienia()
{
    if (AppLog::Ustawienia(QStringLiteral("PRD_CALY_ASORTYMENT_NA_SPRZEDAZ")) == 1)
        pokaz("lciDo_Sprzedazy", false);
    if (AppLog::Ustawienia(QStringLiteral("PRD_POMOCNICZE_JM")) == 0)
        pokaz("lciJm", false);
}

void TfrPrdEdc::AfterCreate()
{
    // The settings go first because RamkiZalezne takes the visibility of lciJm as its condition: a
    // tab hidden before that method runs gets no list.
    Ustawienia();
    TxfrEdycja::AfterCreate();
}

namespace {

// The parameters of a dependent list: the key column and value, the transaction and its extras.
TAppMapa parametryRamki(const RamkaProduktu &r, const QString &klucz, bool czesc, bool produkt)
{
    // For the suppliers list of product 57 the result is _@FK_FIELD = FK_PRD, _@FK_VALUE = 57,
    // _@TRANSACTION = 1 and, from the extras, _@HIDE_TITLE = 1.
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QLatin1String(r.pole)},
               {QStringLiteral("_@FK_VALUE"), klucz},
               {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
    for (const auto &[k, v] : r.dodatki)
        p[QLatin1String(k)] = cat::Tekst(v);
    // The locations list opened for a part gets two more parameters: the part mark and a request
    // not to save its filters.
    if (r.glowny == IDX("MI_PLK") && czesc) {
        p[QStringLiteral("CZESC")] = QStringLiteral("1");
        p[QStringLiteral("_@DONT_SAVE_FILTERS")] = QStringLiteral("1");
    }
    // The register price list gets the state of the final product flag as it stands when the list
    // is registered.
    if (r.glowny == IDX("MI_CEW"))
        p[QStringLiteral("CZY_PRODUKT")] = produkt ? QStringLiteral("1") : QStringLiteral("0");
    return p;
}

// Registers the list of the item with the tab set by the index of its page: made the first time
// the tab's list is asked for and placed into the item; an identifier without a creator leaves
// the tab empty with one log line.
void rejestrujListe(TvynZakladki *zakladki, QTabWidget *strony, QWidget *karta, const char *nazwaStrony,
                    const char *nazwaElementu, int glowny, int logika, int widok, const TAppMapa &params)
{
    auto *strona = karta->findChild<QWidget *>(QLatin1String(nazwaStrony));
    // The creator below runs later, on demand, so the item is held by a QPointer, which becomes
    // null if the item is deleted in the meantime. The creator then returns null and does not
    // touch it.
    QPointer<LayoutItem> element = karta->findChild<LayoutItem *>(QLatin1String(nazwaElementu));
    if (!strona || !element)
        return;
    const QString nazwa = QLatin1String(nazwaElementu);
    zakladki->RejestrujNaZadanie(
        nullptr,
        [glowny, logika, widok, params, element, nazwa]() -> TxfmListaZalezna * {
            if (!AppIF || !element)
                return nullptr;
            if (!AppIF->ListFrames.Exs(glowny)) {
                if (IF && IF->Log)
                    IF->Log->Warning(QStringLiteral("[TfrPrdEdc] brak listy %1 (identyfikator %2): zakładka pusta")
                                         .arg(nazwa)
                                         .arg(glowny));
                return nullptr;
            }
            // The captured map is constant inside the lambda, while fmLista takes a pointer to a
            // changeable one. A fresh copy also means that a repeated call starts from the same
            // parameters.
            TAppMapa p = params;
            auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(glowny, logika, widok, &p, element));
            if (lista) {
                element->setCaptionVisible(false);
                element->setFillsVertically(true);
                element->setControl(lista);
            }
            return lista;
        },
        strony->indexOf(strona), QString());
}

}   // namespace

// Creates the register of the outer tabs and registers the lists whose conditions hold now.
// Nothing is loaded here, as the lists are made on demand. The product key and the flags are read
// at this moment and fixed in the parameters of each list.
void TfrPrdEdc::RamkiZalezne()
{
    QTabWidget *strony = m_edytory->zakladki->tabs();
    Zakladki = std::make_unique<TvynZakladki>(strony);
    // The right is read once before the loop. Without it the recipe list is not registered even if
    // its tab is visible.
    const bool receptury = LogCommon::Uprawnienie(QStringLiteral("UPR_PRD_RCP"), QString());
    for (const RamkaProduktu &r : kRamki) {
        bool tworz = false;
        switch (r.warunek) {
        case WarunekPrdEdc::GrupaCeny: tworz = widoczny("lcgCeny"); break;
        case WarunekPrdEdc::Widoczny: tworz = widoczny(r.element); break;
        case WarunekPrdEdc::Receptury: tworz = receptury && widoczny("lcgReceptury"); break;
        case WarunekPrdEdc::Produkcja: tworz = widoczny("lcgProdukcja"); break;
        case WarunekPrdEdc::Serwis: tworz = widoczny("lcgSerwis"); break;
        case WarunekPrdEdc::Pokazanie: break;
        }
        if (tworz)
            rejestrujListe(
                Zakladki.get(), strony, this, r.strona, r.element, r.glowny, r.logika, r.widok,
                parametryRamki(r, PkValue, czescWParametrach(), zaznaczony(QStringLiteral("PRODUKT_KONCOWY"))));
    }
}

// Tells whether the card was opened with the part parameter. This differs from the CZESC flag of
// the record, which zaznaczony reads from the control.
bool TfrPrdEdc::czescWParametrach() const
{
    return parametrWlaczony(QStringLiteral("CZESC"));
}

// Asks the database about the category of the current product. Both callers treat 1 as leave to
// change FK_KPR and any other result as refusal.
int TfrPrdEdc::sprawdzKategorie() const
{
    TAppMapa we{{QStringLiteral("PI_PRD_ID"), PkValue}};
    return AppLog::SPExecute(IDX("SPI_P_PRD_SPRAWDZ_KPR"), &we);
}

// Registers one of the lists left out by RamkiZalezne. The packet codes go to the inner register
// and the other lists to the outer one. If the register does not exist nothing happens, so
// m_produkcja must be created before the packet codes are registered.
void TfrPrdEdc::rejestrujPoPokazaniu(const char *element)
{
    const RamkaProduktu &r = ramka(element);
    TvynZakladki *zakladki = r.glowny == IDX("MI_PPC") ? m_produkcja.get() : Zakladki.get();
    QTabWidget *strony = r.glowny == IDX("MI_PPC") ? m_edytory->produkcja->tabs() : m_edytory->zakladki->tabs();
    if (zakladki)
        rejestrujListe(zakladki, strony, this, r.strona, r.element, r.glowny, r.logika, r.widok,
                       parametryRamki(r, PkValue, czescWParametrach(), zaznaczony(QStringLiteral("PRODUKT_KONCOWY"))));
}

// Applies the rules in order of growing detail: kind, tabs, prices, then the exceptions and the
// sections of ControlsDep. Later steps override earlier ones, so moving them changes what the user
// sees. For example, regulyZakladek may show lciOscPrd, and the service rule below hides it again.
void TfrPrdEdc::BeforeShow()
{
    stxTytul->setText(Nowy ? QStringLiteral(" · NOWY ASORTYMENT · ") : QStringLiteral(" · EDYCJA ASORTYMENTU · "));
    stxTytul->adjustSize();
    TxfrEdycja::BeforeShow();

    // Read after the base class step. m_rodzaj must be set before regulyRodzaju and regulyCen,
    // which both branch on it.
    m_rodzaj = RodzajZFlag(zaznaczony(QStringLiteral("PRODUKT_KONCOWY")), zaznaczony(QStringLiteral("USLUGA")),
                           zaznaczony(QStringLiteral("CZESC")), zaznaczony(QStringLiteral("OPAKOWANIE")));
    m_edytory->edTyp->setText(TekstRodzaju(m_rodzaj));
    regulyRodzaju();
    TvynEditId2 *grupaProduktow = Wybor(QStringLiteral("FK_GPR"));
    // A final product counts as a production one if it is a template or if its group has
    // PRODUKT_DEFINIOWALNY equal to 0. A final product that is no template, in a group with the
    // value 1, is not counted, and loses the production, service and recipe tabs.
    const bool produkcyjny = zaznaczony(QStringLiteral("PRODUKT_KONCOWY"))
        && (zaznaczony(QStringLiteral("PRODUKT_DEFINIOWALNY_SZABLON"))
            || (grupaProduktow && grupaProduktow->GetValue(QStringLiteral("PRODUKT_DEFINIOWALNY")) == u'0'));
    regulyZakladek(produkcyjny);
    regulyCen();

    const bool usluga = zaznaczony(QStringLiteral("USLUGA"));
    if (m_rodzaj == Rodzaj::Surowiec)
        rejestrujPoPokazaniu("lciZamienniki");
    else
        pokaz("lciZamienniki", false);
    if (m_rodzaj != Rodzaj::Usluga)
        rejestrujPoPokazaniu("lciOscPrd");
    else
        pokaz("lciOscPrd", false);
    pokaz("lcgKontrolaJakosci", m_rodzaj == Rodzaj::Surowiec);
    if (usluga) {
        pokaz("lciJm", false);
        pokaz("lcgPartie", false);
    }
    // Section 2 needs m_listaGrupCenowych, so it runs after regulyCen. Section 9 comes last
    // because for a part it hides the price tab that section 2 may just have shown.
    for (const int sekcja : {2, 6, 8, 9})
        ControlsDep(sekcja);

    // With batch compliance switched on in the product group, the first reservation option gets an
    // asterisk that refers to the note beginning with "*)", and that note is shown.
    if (grupaProduktow && grupaProduktow->GetValue(QStringLiteral("ZGODNOSC_PARTII")) == u'1') {
        const auto przyciski = Kontrolka(QStringLiteral("REZERWACJA_PARTII"))->findChildren<QAbstractButton *>();
        if (!przyciski.isEmpty())
            przyciski.first()->setText(przyciski.first()->text() + u'*');
        pokaz("lciPartie_Info", true);
    }
    wlacz(QStringLiteral("KONTROLUJ_STAN"), false);
    // The pricing algorithm can be chosen only while the product is being added.
    wlacz(QStringLiteral("ALGORYTM_WYCENY"), Nowy);
    TvynRecord zapisany;
    if (LogicObject && LogicObject->Tabela() && PkValue != QLatin1String("0"))
        LogicObject->Tabela()->SelectRecordPk(&zapisany, PkValue, true);
    // The customers tab is shown for a saved product that is its own base. Product 120 with
    // FK_PRD_BAZOWY 120 has the tab, and with 95 it does not. For a new product the key is "0", no
    // record is read, and the tab stays hidden.
    pokaz("lcgOdbiorcy", !zapisany.empty() && zapisany[QStringLiteral("FK_PRD_BAZOWY")].trimmed() == PkValue);
    SetFormWeightAndHeight();
}

// Shows the fields particular to a kind, which zbudujUklad has hidden. Services and packaging need
// nothing here; BeforeShow handles the tabs that a service does without.
void TfrPrdEdc::regulyRodzaju()
{
    switch (m_rodzaj) {
    case Rodzaj::Produkt:
        pokaz("lciFk_Gpr", true);
        wlacz(QStringLiteral("PARTIE_MAGAZYNOWE"), false);
        break;
    case Rodzaj::Czesc: pokaz("lcgZywotnosc", true); break;
    case Rodzaj::Surowiec:
        pokaz("lciFk_Kpr", true);
        // The picker itself is shown for each raw material, but its buttons only when the database
        // allows the category to be changed. Otherwise the group can be seen and not picked.
        if (sprawdzKategorie() == 1)
            if (auto *e = Kontrolka(QStringLiteral("FK_KPR")))
                for (QToolButton *b : e->findChildren<QToolButton *>())
                    b->show();
        break;
    case Rodzaj::Usluga:
    case Rodzaj::Opakowanie: break;
    }
}

void TfrPrdEdc::regulyZakladek(bool produkcyjny)
{
    // The control of KONTROLUJ_STAN is captioned as the non-stock mark, so a ticked box means that
    // stock is not kept. The negation gives the stock-kept state.
    const bool stanowy = !zaznaczony(QStringLiteral("KONTROLUJ_STAN"));
    QString opakowania;
    if (TvynTable *knf = vyn::views::Tabela(IDX("MI_KNF")))
        knf->SelectFieldPk(opakowania, QStringLiteral("OPAKOWANIA"), QStringLiteral("1"));
    // The pricing tab stays for any stock-kept product, but the register price list inside it is
    // meant for production ones. lciMaszyny is set here as an item, and its page is settled just
    // after the loop.
    const std::pair<const char *, bool> zakladki[] = {
        {"lcgProdukcja", produkcyjny},
        {"lcgWycena", produkcyjny || stanowy},
        {"lciGridCenyEwidencyjne", produkcyjny},
        {"lcgReceptury", produkcyjny && LogCommon::Uprawnienie(QStringLiteral("UPR_PRD_RCP"), QString())},
        {"lciOscPrd", opakowania.trimmed() == u'1'},
        {"lcgSerwis", produkcyjny},
        {"lciMaszyny", LogCommon::Uprawnienie(QStringLiteral("UPR_MSZ_URZ"), QString())},
    };
    for (const auto &[element, stan] : zakladki)
        pokaz(element, stan);
    // The page follows its single list, so without the right to machines no empty tab remains. The
    // test also looks at the page itself, so a page hidden earlier stays hidden.
    pokaz("lcgMaszyny", widoczny("lciMaszyny"));
    if (produkcyjny) {
        // The inner register exists only for production items. It is created before the packet
        // codes are registered in it, and the first tab is selected once they are there.
        m_produkcja = std::make_unique<TvynZakladki>(m_edytory->produkcja->tabs());
        rejestrujPoPokazaniu("lciOpakowania");
        m_produkcja->UstawPierwszaZakladke();
    }
}

// Settles the unit labels, the base price and the way sale prices are offered. It ends by setting
// m_listaGrupCenowych, which section 2 of ControlsDep uses each time the sale flag changes.
void TfrPrdEdc::regulyCen()
{
    const bool usluga = zaznaczony(QStringLiteral("USLUGA"));
    wlacz(QStringLiteral("FK_JM"), usluga);
    TvynComboBoxId2 *jm = Lista(QStringLiteral("FK_JM"));
    const QString jednostka = jm ? jm->GetValue(QStringLiteral("SYMBOL")) : QString();
    for (const char *etykieta : {"lclJm1", "lclJm2", "lclJm4"})
        m_edytory->jednostki.at(QLatin1String(etykieta))->setText(jednostka);
    const QString cena = Kontrolki ? Kontrolki->GetValueFromControl(QStringLiteral("BAZOWA_CENA_ZAKUPU")) : QString();
    const bool niestanowy = zaznaczony(QStringLiteral("KONTROLUJ_STAN"));
    // The base price can be typed for a new product, for a non-stock one, or when it is still
    // zero. An existing stock-kept product with the price 12.50 therefore has it locked.
    wlacz(QStringLiteral("BAZOWA_CENA_ZAKUPU"), Nowy || niestanowy || AppLog::vynStrToDouble(cena, 0) == 0);
    if (auto *element = findChild<LayoutItem *>(QStringLiteral("lciBazowa_Cena_Zakupu")))
        element->setCaption(usluga ? QStringLiteral("Koszt własny usługi") : QStringLiteral("Bazowa cena zakupu"));
    m_edytory->jednostki.at(QStringLiteral("lclPln"))->setText(QStringLiteral("PLN / ") + jednostka);
    const bool prawoCen = LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_CSP_IMD"), QString());
    pokaz("lciObliczCeny", prawoCen);
    if (niestanowy)
        for (const char *k : {"WAGA_JM", "STAN_MIN", "STAN_MAX"})
            wlacz(QLatin1String(k), false);

    // Hidden first, so that the visibility read at the end of the method reflects only the
    // decision made below.
    pokaz("lciGrupy_Cenowe", false);
    // Price groups come in two forms. A product template shows a whole list on its own tab, given
    // the right to sale prices. A raw material gets a single combo on the commercial page.
    if (zaznaczony(QStringLiteral("RD_GRUPY_CENOWE"))) {
        if (m_rodzaj == Rodzaj::Produkt && zaznaczony(QStringLiteral("PRODUKT_DEFINIOWALNY_SZABLON")) && prawoCen) {
            rejestrujPoPokazaniu("lciGrupy_Cenowe");
            pokaz("lciGrupy_Cenowe", true);
        } else if (m_rodzaj == Rodzaj::Surowiec) {
            pokaz("lcgGrupy_Cenowe", true);
            TvynEditId2 *kpr = Wybor(QStringLiteral("FK_KPR"));
            // The combo offers groups of the product's own category and of the general one. With
            // category 7 and KPR_INNE equal to 3, the condition is FK_KPR IN (7, 3) AND RD_GPR =
            // 0.
            ustawGrupyCenowe(QStringLiteral(" WHERE FK_KPR IN (%1, %2) AND RD_GPR = 0")
                                 .arg(kpr ? kpr->GetId() : 0)
                                 .arg(AppLog::System(QStringLiteral("KPR_INNE"))));
        }
    }
    // From here on the flag names the price tab in use: the list of price groups when it is
    // visible, otherwise the plain sale prices.
    m_listaGrupCenowych = widoczny("lciGrupy_Cenowe");
    pokaz("lcgCeny", !m_listaGrupCenowych && prawoCen);
}

// Gives the price group combo its view with the condition, then reads the stored value of that one
// column again, so that the selection matches the new content. Limiting the read to FK_GCNAS
// leaves unsaved changes in other fields alone. A new product has no stored value to read.
void TfrPrdEdc::ustawGrupyCenowe(const QString &warunek)
{
    TvynComboBoxId2 *lista = Lista(QStringLiteral("FK_GCNAS"));
    TvynTable *grupy = vyn::views::Tabela(IDX("MI_GCNAS"));
    if (!lista || !grupy)
        return;
    lista->SetView(grupy, QStringLiteral("KOD"), warunek, QStringLiteral("SYSTEMOWY DESC, KOD"));
    const std::set<QString> pole{QStringLiteral("FK_GCNAS")};
    if (Kontrolki && PkValue != QLatin1String("0"))
        Kontrolki->SetFromDatabasePk(PkValue, &pole);
}

// The dependencies between controls, by section number: 2 sale, 3 product group picker, 5
// immediate save, 6 and 8 batch reservation, 9 parts. BeforeShow runs the ones that set a state,
// and the signal handlers repeat them on change. An unknown number reports an error to the user.
void TfrPrdEdc::ControlsDep(int sekcja)
{
    const auto tryb = [this] {
        auto *rg = qobject_cast<w::RadioGroupEdit *>(Kontrolka(QStringLiteral("REZERWACJA_PARTII")));
        return rg ? rg->value().toInt() : 0;
    };
    // A switched-off flag is also cleared, so no ticked value stays behind a disabled box.
    // Switching it on again does not bring the tick back.
    const auto wlaczLubOdznacz = [this](const char *kolumna, bool stan) {
        wlacz(QLatin1String(kolumna), stan);
        if (!stan)
            zaznacz(QLatin1String(kolumna), false);
    };
    switch (sekcja) {
    case 2: {
        const bool handlowy = zaznaczony(QStringLiteral("DO_SPRZEDAZY"));
        const bool sprzedaz = handlowy && LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_CSP_IMD"), QString());
        // Only the tab chosen by regulyCen is shown or hidden. It needs both the sale flag and the
        // right to sale prices, whereas the VAT rate, margin and sale quantity depend on the flag
        // alone.
        pokaz(m_listaGrupCenowych ? "lciGrupy_Cenowe" : "lcgCeny", sprzedaz);
        for (const char *k : {"FK_SVT_SPRZEDAZ", "MARZA_MINIMALNA", "SPRZEDAWAC_PO"})
            wlacz(QLatin1String(k), handlowy);
        break;
    }
    case 3: {
        TvynEditId2 *gpu = Wybor(QStringLiteral("FK_GPU"));
        wybierz(QStringLiteral("FK_GPU"), IDX("MI_GPU"),
                {{QStringLiteral("_@LOCATE"), QString::number(gpu ? gpu->GetId() : 0)},
                 {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}});
        break;
    }
    case 5: ZapiszZmiany(); break;
    case 6: {
        // In mode 0 both flags are disabled and cleared. In modes 1 and 2 the single batch flag is
        // available, and quality control too unless the product is non-stock.
        const int t = tryb();
        wlaczLubOdznacz("TYLKO_1_PARTIA", t > 0);
        wlaczLubOdznacz("KONTROLA_JAKOSCI", t != 0 && !zaznaczony(QStringLiteral("KONTROLUJ_STAN")));
        break;
    }
    // The automatic choice needs mode 2, the reservation made when the document is created. In
    // mode 1 the flag is cleared.
    case 8: wlaczLubOdznacz("REZERWACJA_PARTII_AUTOMAT", tryb() > 1); break;
    case 9: {
        // The part mark can come from the initial values of the record or from the opening
        // parameters, so both are tested. The first also unlocks the unit of measure, which
        // regulyCen leaves open for services only.
        if (AppLog::vynValue(Wartosci, QStringLiteral("CZESC"), QStringLiteral("0")) == u'1') {
            wlacz(QStringLiteral("FK_JM"), true);
            wlacz(QStringLiteral("FK_MGZ"), false);
            pokaz("lcgCeny", false);
        }
        if (czescWParametrach()) {
            wlacz(QStringLiteral("FK_MGZ"), false);
            pokaz("lcgCeny", false);
        }
        break;
    }
    default:
        if (AppIF)
            AppIF->Kom(QStringLiteral("Próba wywołania nieistniejącej sekcji ") + QString::number(sekcja)
                           + QStringLiteral("!"),
                       vynKmn::kmnBlad, 0);
    }
}

// Opens the list for picking and passes the result to the field. The parameters are taken by value
// because fmLista needs the address of a changeable map.
void TfrPrdEdc::wybierz(const QString &kolumna, int identyfikator, TMapa params)
{
    TvynEditId2 *wybor = Wybor(kolumna);
    if (!wybor || !AppIF)
        return;
    wybor->ChangeId(AppIF->fmLista(identyfikator, true, identyfikator, identyfikator, &params, this));
}

void TfrPrdEdc::edFk_WkgPropertiesButtonClick(int przycisk)
{
    TvynEditId2 *wkg = Wybor(QStringLiteral("FK_WKG"));
    if (!wkg)
        return;
    // Button 1 clears the group, and any other button opens the list positioned on the current
    // one.
    if (przycisk == 1) {
        wkg->SetNullId(QString());
        return;
    }
    wybierz(QStringLiteral("FK_WKG"), IDX("MI_WKG"),
            {{QStringLiteral("_@LOCATE"), QString::number(wkg->GetId())},
             {QStringLiteral("_@TITLE"), QStringLiteral("GRUPY KONTROLI JAKOŚCI")}});
}

void TfrPrdEdc::edFk_KprPropertiesButtonClick(int)
{
    TvynEditId2 *kpr = Wybor(QStringLiteral("FK_KPR"));
    if (!kpr || !AppIF)
        return;
    TAppMapa params{{QStringLiteral("_@LOCATE"), QString::number(kpr->GetId())},
                    {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
                    {QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    const int id = AppIF->fmLista(IDX("MI_KPR"), true, IDX("MI_KPR"), IDX("MI_KPR"), &params, this);
    // A result of 0 or less leaves the field as it was and, as it is tested first, spares the call
    // to the database. The permission is asked for after the list closes, just before the change
    // is applied.
    if (id <= 0 || sprawdzKategorie() != 1)
        return;
    kpr->ChangeId(id);
    // After a change of category the combo is narrowed to groups of the general category and then
    // locked, so a group cannot be picked by hand on this card until it is opened again.
    ustawGrupyCenowe(
        QStringLiteral(" WHERE FK_KPR = %1 AND RD_GPR = 0").arg(AppLog::System(QStringLiteral("KPR_INNE"))));
    wlacz(QStringLiteral("FK_GCNAS"), false);
}

// Stores just the pricing fields of an existing product, without waiting for the card to be
// accepted. PrzeliczCenySprzedazy passes only keys to its procedure, so a new margin or VAT rate
// has to be in the database to count. A new product has the key "0" and is left for the full save.
void TfrPrdEdc::ZapiszZmiany()
{
    if (!LogicObject || !Kontrolki || PkValue == QLatin1String("0"))
        return;
    TvynComboBoxId2 *vat = Lista(QStringLiteral("FK_SVT_SPRZEDAZ"));
    TAppMapa zmiany{
        {QStringLiteral("MARZA_MINIMALNA"), Kontrolki->GetValueFromControl(QStringLiteral("MARZA_MINIMALNA"))},
        {QStringLiteral("FK_SVT_SPRZEDAZ"), QString::number(vat ? vat->GetId() : 0)}};
    // The base price joins the changes only when its row is really visible on the card, so a
    // hidden field does not overwrite the stored price.
    if (widoczny("lciBazowa_Cena_Zakupu"))
        zmiany[QStringLiteral("BAZOWA_CENA_ZAKUPU")] =
            Kontrolki->GetValueFromControl(QStringLiteral("BAZOWA_CENA_ZAKUPU"));
    QString pole;
    LogicObject->Zapisz(true, PkValue, pole, &zmiany, false, false);
}

void TfrPrdEdc::btObliczCenyClick()
{
    if (AppIF && AppIF->Kom(PytanieOPrzeliczenie, vynKmn::kmnZapytanie, 0) == vynKmn::odpTak)
        PrzeliczCenySprzedazy();
}

// Recalculates the sale prices of a saved product: it reads the product's price rows, ordered by
// FK_CNN, and calls the procedure once for each row. A product with rows for price lists 1 and 4
// gives two calls; one without rows gives none.
void TfrPrdEdc::PrzeliczCenySprzedazy()
{
    TvynTable *ceny = vyn::views::Tabela(IDX("MI_CEN"));
    if (!ceny || PkValue == QLatin1String("0"))
        return;
    const TvynRecord produkt{{QStringLiteral("FK_PRD"), PkValue}};
    TvynRecordSet wiersze;
    ceny->SelectRecordSet(&wiersze, ceny->MakeWhere(&produkt, QString()), QStringLiteral("FK_CNN"), true);
    for (TvynRecord &w : wiersze) {
        TAppMapa we{{QStringLiteral("PI_PRD_ID"), PkValue}, {QStringLiteral("PI_CNN_ID"), w[QStringLiteral("FK_CNN")]}};
        AppLog::SPExecute(IDX("SPI_P_CEN_OBLICZ_CENE_SPRZEDAZY"), &we);
    }
    // The price tab is refreshed by its position in the outer tab set, so the list shows the
    // recalculated values.
    if (Zakladki)
        if (auto *strona = findChild<QWidget *>(QStringLiteral("lcgCeny")))
            Zakladki->Odswiez(m_edytory->zakladki->tabs()->indexOf(strona));
}

// Collects the values through the base class into a local map, corrects them and then replaces the
// caller's map as a whole, so entries the caller had there do not survive. A null pointer is
// ignored.
void TfrPrdEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    TMapa m;
    TxfrEdycja::WczytajWartosci(&m);
    m[QStringLiteral("NOWY")] = QStringLiteral("0");
    // The feature group is passed on through the parameters under its own key. This must stay
    // above the loop, which removes FK_CGR from the values.
    if (Params)
        (*Params)[QStringLiteral("__FK_CGR")] = m[QStringLiteral("FK_CGR")];
    // These columns are taken out of the result, so the caller gets no value for them from this
    // card.
    for (const char *k : {"USLUGA", "PRODUKT_KONCOWY", "KONTROLUJ_STAN", "FK_GPR", "FK_CGR"})
        m.erase(QLatin1String(k));
    // A product that is not final has no production warehouse of its own and gets the main one,
    // whatever the hidden combo holds.
    if (!zaznaczony(QStringLiteral("PRODUKT_KONCOWY")))
        m[QStringLiteral("FK_MGZ_PRODUKCJA")] = QString::number(AppLog::System(QStringLiteral("MGZ_GLOWNY")));
    // For a stock-kept product the base price is not passed on, even if the field was open for
    // editing.
    if (!zaznaczony(QStringLiteral("KONTROLUJ_STAN")))
        m.erase(QStringLiteral("BAZOWA_CENA_ZAKUPU"));
    // A disabled unit is left out, so the rules of regulyCen and section 9 also decide whether it
    // is passed on.
    if (QWidget *jm = Kontrolka(QStringLiteral("FK_JM")); jm && jm->testAttribute(Qt::WA_Disabled))
        m.erase(QStringLiteral("FK_JM"));
    // The price group counts only when its block is shown, which regulyCen does for raw materials
    // with price groups switched on. In other cases neither the group nor its lock is passed on.
    if (!widoczny("lcgGrupy_Cenowe")) {
        m.erase(QStringLiteral("FK_GCNAS"));
        m.erase(QStringLiteral("GCNAS_ZABLOKUJ"));
    }
    if (TvynComboBoxId2 *kcn = Lista(QStringLiteral("FK_KCN")); kcn && kcn->GetId() <= 0)
        m[QStringLiteral("FK_KCN")] = AppLog::kNull;
    // Zero means that no quality control group is chosen. It becomes null, as with the CN code
    // above, because 0 is not the key of a group.
    if (m[QStringLiteral("FK_WKG")] == u'0')
        m[QStringLiteral("FK_WKG")] = AppLog::kNull;
    *wartosci = m;
}
