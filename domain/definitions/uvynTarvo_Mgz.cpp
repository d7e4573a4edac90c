// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynTarvo_Mgz.h"

#include "uvynDefinicje.h"

#include <array>

namespace {

// Describes the warehouse part of the registry as constant tables and has the constructor at the
// end pass them to the vynZbuduj functions. Definitions refer to one another by text: relation
// strings and join rows name tables, list rows name a table and a field, and the price expression
// uses a table symbol. A renamed table, symbol or field therefore has to be changed in each of
// those strings, because the compiler sees no link between them. The constructor builds the tables
// ahead of the views that join them, and each view ahead of the list that reads it.
const vynPoleDef kProdukty[] = {
    {"ID", nullptr, " TYP=FT_INT, OPIS=ID, DEFAULT=, GENERATOR=G_PRD_ID,", " NIEDOSTEPNE,AUTOINCREMENT, REQ,"},
    {"KOD", nullptr, " TYP=FT_STR, OPIS=Kod, DEFAULT=, WIDTH=150, REPOSITORY=erFrTextEdit", " VISIBLE,"},
    {"NAZWA", nullptr, " TYP=FT_STR, OPIS=Nazwa, DEFAULT=, WIDTH=150, REPOSITORY=erFrTextEdit", " VISIBLE,"},
    {"KOD_KRESKOWY", nullptr, " TYP=FT_STR, OPIS=Kod kreskowy, WIDTH=150, DEFAULT=, REPOSITORY=erFrTextEdit",
     " VISIBLE,"},
    {"NR_KATALOGOWY", nullptr, " TYP=FT_STR, OPIS=Numer katalogowy, WIDTH=150, DEFAULT=,REPOSITORY=erFrTextEdit",
     " VISIBLE,"},
    {"NR_HANDLOWY", nullptr, " TYP=FT_STR, OPIS=Numer handlowy, WIDTH=150, DEFAULT=,REPOSITORY=erFrTextEdit",
     " VISIBLE,"},
    {"KOD_U_DOSTAWCY", nullptr, " TYP=FT_STR, OPIS=Kod u dostawcy, WIDTH=150, DEFAULT=,REPOSITORY=erFrTextEdit",
     " VISIBLE,"},
    {"PKWIU", nullptr, " TYP=FT_STR, OPIS=PKWIU, WIDTH=150, DEFAULT=,REPOSITORY=erFrTextEdit", " VISIBLE,"},
    {"FK_SVT_SPRZEDAZ", nullptr, " TYP=FT_INT, WIDTH=150, OPIS=FK_SVT_SPRZEDAZ, DEFAULT=,", " VISIBLE,"},
    {"RD_SVT_SPRZEDAZ_KOD", nullptr,
     " TYP=FT_STR, WIDTH=150, OPIS=RD_SVT_SPRZEDAZ_KOD, DEFAULT=,REPOSITORY=erFrTextEdit", " VISIBLE,"},
    {"FK_SVT_ZAKUP", nullptr, " TYP=FT_INT, OPIS=FK_SVT_ZAKUP, WIDTH=150, DEFAULT=,", " VISIBLE,"},
    {"RD_SVT_ZAKUP_KOD", nullptr, " TYP=FT_STR, WIDTH=150, OPIS=RD_SVT_ZAKUP_KOD, DEFAULT=,REPOSITORY=erFrTextEdit",
     " VISIBLE,"},
    {"FK_JM", nullptr, " TYP=FT_INT, OPIS=Jm, WIDTH=100, DEFAULT=, REPOSITORY=LCOMBO_JM,", " VISIBLE,"},
    {"RD_JM_SYMBOL", nullptr, " TYP=FT_STR, OPIS=RD_JM_SYMBOL, WIDTH=150, DEFAULT=, REPOSITORY=erFrTextEdit",
     " VISIBLE,"},
    {"WAGA_JM", nullptr, " TYP=FT_FLOAT, OPIS=WAGA_JM, WIDTH=150, DEFAULT=, REPOSITORY=erFrCalcEdit", " VISIBLE,"},
    {"STAN_MIN", nullptr, " TYP=FT_FLOAT, OPIS=STAN_MIN, WIDTH=150, DEFAULT=, REPOSITORY=erFrCalcEdit", " VISIBLE,"},
    {"STAN_MAX", nullptr, " TYP=FT_FLOAT, OPIS=STAN_MAX, WIDTH=150, DEFAULT=, REPOSITORY=erFrCalcEdit", " VISIBLE,"},
    {"SPRZEDAWAC_PO", nullptr,
     " TYP=FT_FLOAT, OPIS=SPRZEDAWAC_PO, WIDTH=150, DEFAULT=, REPOSITORY=cxerFrCena_Sprzedazy", " VISIBLE,"},
    {"ZAMAWIAC_PO", nullptr, " TYP=FT_FLOAT, OPIS=ZAMAWIAC_PO, WIDTH=150, DEFAULT=, REPOSITORY=cxerFrCena_Zakupu",
     " VISIBLE,"},
    {"FK_KNT_DOSTAWCA", nullptr, " TYP=FT_INT, OPIS=Dostawca, WIDTH=150, DEFAULT=, REPOSITORY=erFrButtonEditNull",
     " VISIBLE,"},
    {"NOWY", nullptr, " TYP=FT_INT, OPIS=NOWY, DEFAULT=, WIDTH=150, REPOSITORY=erFrIloscCalkowita,", " VISIBLE,"},
    {"UWAGI", nullptr, " TYP=FT_STR, OPIS=Uwagi, DEFAULT=, WIDTH=150, REPOSITORY=erFrMemo", " VISIBLE,"},
    {"USLUGA", nullptr, " TYP=FT_INT, OPIS=USLUGA, DEFAULT=, WIDTH=150, REPOSITORY=erFrIloscCalkowita,", " VISIBLE,"},
    {"DO_SPRZEDAZY", nullptr, " TYP=FT_INT, OPIS=DO_SPRZEDAZY, WIDTH=150, DEFAULT=, REPOSITORY=erFrIloscCalkowita,",
     " VISIBLE,"},
    {"KONTROLUJ_STAN", nullptr, " TYP=FT_INT, OPIS=KONTROLUJ_STAN, WIDTH=150, DEFAULT=, REPOSITORY=erFrIloscCalkowita,",
     " VISIBLE,"},
    {"FK_GPR", nullptr, " TYP=FT_INT, OPIS=FK_GPR, WIDTH=150, DEFAULT=,", " VISIBLE,"},
    {"WYMIAROWANY", nullptr, " TYP=FT_INT, OPIS=WYMIAROWANY, WIDTH=150, DEFAULT=, REPOSITORY=erFrCheckBox,",
     " VISIBLE,"},
    {"PRODUKT_KONCOWY", nullptr, " TYP=FT_INT, OPIS=PRODUKT_KONCOWY, WIDTH=150, DEFAULT=, REPOSITORY=erFrCheckBox,",
     " VISIBLE,"},
    {"TERMIN_WAZNOSCI", nullptr, " TYP=FT_INT, OPIS=TERMIN_WAZNOSCI, WIDTH=150, DEFAULT=, REPOSITORY=erFrCheckBox,",
     " VISIBLE,"},
    {"FK_KPR", nullptr, " TYP=FT_INT, OPIS=FK_KPR, WIDTH=150, DEFAULT=,", " VISIBLE,"},
    {"SYSTEMOWY", nullptr, " TYP=FT_INT, OPIS=SYSTEMOWY, WIDTH=150, DEFAULT=, REPOSITORY=erFrCheckBox,", " VISIBLE,"},
    {"UZT_ID", nullptr, " TYP=FT_INT, WIDTH=150, OPIS=UZT_ID, DEFAULT=0,", " VISIBLE,"},
    {"RD_REZERWACJA", nullptr, " TYP=FT_INT, WIDTH=150, OPIS=RD_REZERWACJA, DEFAULT=, REPOSITORY=erFrCheckBox,",
     " VISIBLE,"},
    {"RD_FK_RAR_", nullptr, " TYP=FT_INT, WIDTH=150, OPIS=RD_FK_RAR_, DEFAULT=,", " VISIBLE,"},
    {"PRODUKT_DEFINIOWALNY_SZABLON", nullptr,
     " TYP=FT_INT, WIDTH=150, OPIS=PRODUKT_DEFINIOWALNY_SZABLON, DEFAULT=, REPOSITORY=erFrIloscCalkowita,",
     " VISIBLE,"},
    {"PRODUKT_DEFINIOWALNY_EGZEMPLARZ", nullptr,
     " TYP=FT_INT, WIDTH=150, OPIS=PRODUKT_DEFINIOWALNY_EGZEMPLARZ, DEFAULT=, REPOSITORY=erFrIloscCalkowita,",
     " VISIBLE,"},
    {"WSPOLCZYNNIK_WYPELNIENIA", nullptr,
     " TYP=FT_FLOAT, WIDTH=150, OPIS=WSPOLCZYNNIK_WYPELNIENIA, DEFAULT=, REPOSITORY=erFrCalcEdit", " VISIBLE,"},
    {"CENA_SPRZEDAZY_AKTUALIZOWANA", nullptr,
     " TYP=FT_INT, WIDTH=150, OPIS=CENA_SPRZEDAZY_AKTUALIZOWANA, DEFAULT=, REPOSITORY=erFrCheckBox,", " VISIBLE,"},
    {"ZMIANA_CENY_ZATWIERDZANA", nullptr,
     " TYP=FT_INT, WIDTH=150, OPIS=ZMIANA_CENY_ZATWIERDZANA, DEFAULT=, REPOSITORY=erFrCheckBox,", " VISIBLE,"},
    {"CENA_SPRZEDAZY_JEDNOLITA", nullptr,
     " TYP=FT_INT, WIDTH=150, OPIS=CENA_SPRZEDAZY_JEDNOLITA, DEFAULT=, REPOSITORY=erFrCheckBox,", " VISIBLE,"},
    {"FK_MGZ", nullptr, " TYP=FT_INT, OPIS=FK_MGZ, WIDTH=150, DEFAULT=,", " VISIBLE,"},
    {"FK_MGZ_PRODUKCJA", nullptr, " TYP=FT_INT, WIDTH=150, OPIS=FK_MGZ_PRODUKCJA, DEFAULT=,", " VISIBLE,"},
    {"FK_GPU", nullptr, " TYP=FT_INT, OPIS=FK_GPU, WIDTH=150, DEFAULT=,", " VISIBLE,"},
    {"TRUDNE_DO_ZDOBYCIA", nullptr,
     " TYP=FT_INT, WIDTH=150, OPIS=TRUDNE_DO_ZDOBYCIA, DEFAULT=, REPOSITORY=erFrCheckBox", " VISIBLE,"},
    {"FK_RDZ", nullptr, " TYP=FT_INT, WIDTH=150, OPIS=FK_RDZ, DEFAULT=,", " VISIBLE,"},
    {"FK_REL", nullptr, " TYP=FT_INT, WIDTH=150, OPIS=FK_REL, DEFAULT=,", " VISIBLE,"},
    {"BAZOWA_CENA_ZAKUPU", nullptr,
     " TYP=FT_FLOAT, WIDTH=150, OPIS=BAZOWA_CENA_ZAKUPU, DEFAULT=, REPOSITORY=cxerFrCena_Zakupu", " VISIBLE,"},
    {"MARZA_MINIMALNA", nullptr, " TYP=FT_FLOAT, WIDTH=150, OPIS=MARZA_MINIMALNA, DEFAULT=, REPOSITORY=erFrCalcEdit",
     " VISIBLE,"},
    {"FK_PRD_BAZOWY", nullptr, " TYP=FT_INT, WIDTH=150, OPIS=FK_PRD_BAZOWY, DEFAULT=,", " VISIBLE,"},
    {"OPIS", nullptr, " TYP=FT_STR, OPIS=Opis, WIDTH=150, DEFAULT=, REPOSITORY=erFrMemo", " VISIBLE,"},
    {"FK_GCNAS", nullptr, " TYP=FT_INT, OPIS=FK_GCNAS, WIDTH=150, DEFAULT=,", " VISIBLE,"},
    {"RD_GRUPY_CENOWE", nullptr, " TYP=FT_INT, WIDTH=150, OPIS=RD_GRUPY_CENOWE, DEFAULT=, REPOSITORY=erFrCheckBox",
     " VISIBLE,"},
    {"GCNAS_ZABLOKUJ", nullptr, " TYP=FT_INT, WIDTH=150, OPIS=GCNAS_ZABLOKUJ, DEFAULT=, REPOSITORY=erFrCheckBox",
     " VISIBLE,"},
    {"FK_GCNPR", nullptr, " TYP=FT_INT, OPIS=FK_GCNPR, WIDTH=150, DEFAULT=, REPOSITORY=erFrIloscCalkowita",
     " VISIBLE,"},
    {"MODULY", nullptr, " TYP=FT_INT, OPIS=MODULY, WIDTH=150, DEFAULT=, REPOSITORY=erFrCheckBox", " VISIBLE,"},
    {"WAGA_JM_NETTO", nullptr, " TYP=FT_FLOAT, WIDTH=150, OPIS=WAGA_JM_NETTO, DEFAULT=, REPOSITORY=erFrCalcEdit",
     " VISIBLE,"},
    {"NIEAKTYWNY", nullptr, " TYP=FT_INT, WIDTH=150, OPIS=NIEAKTYWNY, DEFAULT=, REPOSITORY=erFrCheckBox", " VISIBLE,"},
    {"POZIOM_CECHY", nullptr, " TYP=FT_INT, OPIS=POZIOM_CECHY, WIDTH=150, DEFAULT=, REPOSITORY=erFrIloscCalkowita",
     " VISIBLE,"},
    {"FK_CGR", nullptr, " TYP=FT_INT, OPIS=FK_CGR, WIDTH=150, DEFAULT=,", " VISIBLE,"},
    {"KRAJ_POCHODZENIA", nullptr, " TYP=FT_STR, WIDTH=150, OPIS=KRAJ_POCHODZENIA, DEFAULT=, REPOSITORY=erFrTextEdit",
     " VISIBLE,"},
    {"FK_KCN", nullptr, " TYP=FT_INT, OPIS=FK_KCN, WIDTH=150, DEFAULT=,", " VISIBLE,"},
    {"NAZWA_FISKALNA", nullptr, " TYP=FT_STR, WIDTH=150, OPIS=NAZWA_FISKALNA, DEFAULT=, REPOSITORY=erFrMemo",
     " VISIBLE,"},
    {"VYN_KOLOR", nullptr, " TYP=FT_INT, OPIS=VYN_KOLOR, WIDTH=150, DEFAULT=,", " VISIBLE,"},
    {"REZERWACJA_PARTII", nullptr,
     " TYP=FT_INT, WIDTH=150, OPIS=REZERWACJA_PARTII, DEFAULT=, REPOSITORY=erFrIloscCalkowita", " VISIBLE,"},
    {"TYLKO_1_PARTIA", nullptr, " TYP=FT_INT, WIDTH=150, OPIS=TYLKO_1_PARTIA, DEFAULT=, REPOSITORY=erFrCheckBox",
     " VISIBLE,"},
    {"OPAKOWANIE", nullptr, " TYP=FT_INT, OPIS=OPAKOWANIE, WIDTH=150, DEFAULT=, REPOSITORY=erFrCheckBox", " VISIBLE,"},
    {"PARTIE_MAGAZYNOWE", nullptr,
     " TYP=FT_INT, WIDTH=150, OPIS=PARTIE_MAGAZYNOWE, DEFAULT=, REPOSITORY=erFrIloscCalkowita", " VISIBLE,"},
    {"KONTROLA_JAKOSCI", nullptr,
     " TYP=FT_INT, WIDTH=150, OPIS=KONTROLA_JAKOSCI, DEFAULT=, REPOSITORY=erFrIloscCalkowita", " VISIBLE,"},
    {"FK_WKG", nullptr, " TYP=FT_INT, OPIS=FK_WKG, WIDTH=150, DEFAULT=,", " VISIBLE,"},
    {"KONTROLA_JAKOSCI_PRODUKCJA", nullptr,
     " TYP=FT_INT, WIDTH=150, OPIS=KONTROLA_JAKOSCI_PRODUKCJA, DEFAULT=, REPOSITORY=erFrIloscCalkowita", " VISIBLE,"},
    {"SPOSOB_WYCENY", nullptr, " TYP=FT_INT, OPIS=SPOSOB_WYCENY, WIDTH=150, DEFAULT=, REPOSITORY=erFrIloscCalkowita",
     " VISIBLE,"},
    {"CENA_EWIDENCYJNA", nullptr, " TYP=FT_FLOAT, OPIS=CENA_EWIDENCYJNA, WIDTH=150, DEFAULT=, REPOSITORY=erFrKwota",
     " VISIBLE,"},
    {"PRD_EXPORT", nullptr, " TYP=FT_INT, OPIS=PRD_EXPORT, DEFAULT=, WIDTH=150, REPOSITORY=erFrIloscCalkowita",
     " VISIBLE,"},
    {"REZERWACJA_PARTII_AUTOMAT", nullptr,
     " TYP=FT_INT, WIDTH=150, OPIS=REZERWACJA_PARTII_AUTOMAT, DEFAULT=, REPOSITORY=erFrCheckBox", " VISIBLE,"},
    {"MINIMALNA_WIELKOSC_DOSTAWY", nullptr,
     " TYP=FT_FLOAT, WIDTH=150, OPIS=MINIMALNA_WIELKOSC_DOSTAWY, DEFAULT=, REPOSITORY=erFrIlosc", " VISIBLE,"},
    {"CZAS_REALIZACJI_DOSTAWY", nullptr,
     " TYP=FT_INT, WIDTH=150, OPIS=CZAS_REALIZACJI_DOSTAWY, DEFAULT=, REPOSITORY=erFrIloscCalkowita", " VISIBLE,"},
    {"DOMYSLNA_WIELKOSC_PARTII", nullptr,
     " TYP=FT_FLOAT, WIDTH=150, OPIS=DOMYSLNA_WIELKOSC_PARTII, DEFAULT=, REPOSITORY=erFrIlosc", " VISIBLE,"},
    {"CZESC", "D_BOOL", "OPIS=CZESC, TYP=FT_INT, WIDTH=150, REPOSITORY=erFrCheckBox", ""},
};

// These rows describe a field by a D_ domain in the second value and leave TYP out of the text,
// while kProdukty passes nullptr and writes TYP=FT_..., apart from CZESC, which gives both. A new
// row needs one of the two forms, otherwise nothing in it states the field's type. FK_GPU has the
// same name as the key by which PRODUKTY refers to this table, but the constructor declares no
// relation for it here.
const vynPoleDef kGrupyProduktowUzytkownika[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_GPU_ID,", " AUTOINCREMENT,"},
    {"KOD", " D_KOD", " OPIS=Kod,", ""},
    {"OPIS", " D_EXTRA_L", " OPIS=Opis,", ""},
    {"SYSTEMOWY", " D_BOOL", " OPIS=SYSTEMOWY,", ""},
    {"UZT_ID", " D_ID", " OPIS=UZT_ID,", ""},
    {"TYP", " D_STATUS", " OPIS=Typ,", ""},
    {"FK_GPU", " D_IDN", " OPIS=FK_GPU,", ""},
};

// This is a different grouping from the one above: PRODUKTY reaches this table through FK_GPR and
// the user groups through FK_GPU, and the family tables carry an FK_GPR as well.
// DOMYSLNA_WIELKOSC_PARTII exists both here, as D_ILOSC, and in kProdukty, as FT_FLOAT. They are
// separate fields, so a change to one row does not reach the other.
const vynPoleDef kGrupaProduktowa[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_GPR_ID,", " AUTOINCREMENT,"},
    {"KOD", " D_KOD", " OPIS=Kod,", ""},
    {"OPIS", " D_EXTRA_L", " OPIS=Opis,", ""},
    {"SYSTEMOWY", " D_BOOL", " OPIS=SYSTEMOWY,", ""},
    {"PELNA_PRODUKCJA", " D_BOOL", " OPIS=Produkcja pełna,", ""},
    {"NIEAKTYWNY", " D_BOOL", " OPIS=Nieaktywna,", ""},
    {"UZT_ID", " D_ID", " OPIS=UZT_ID,", ""},
    {"PRODUKT_DEFINIOWALNY", " D_BOOL", " OPIS=Produkty definiowalne,", ""},
    {"FK_JM", " D_ID", " OPIS=FK_JM,", ""},
    {"RODZINY", " D_BOOL", " OPIS=Rodziny,", ""},
    {"KOMPLETY", " D_BOOL", " OPIS=Komplety,", ""},
    {"NOWY", " D_BOOL", " OPIS=NOWY,", ""},
    {"OPIS_EGZEMPLARZA", " D_STATUS", " OPIS=OPIS_EGZEMPLARZA,", ""},
    {"GRUPY_CENOWE", " D_BOOL", " OPIS=Grupy cenowe,", ""},
    {"PRODUKT", " D_BOOL", " OPIS=PRODUKT,", ""},
    {"OPIS_EGZEMPLARZA_PRZEZNACZENIE", " D_BOOL", " OPIS=OPIS_EGZEMPLARZA_PRZEZNACZENIE,", ""},
    {"RODZAJ_PRODUKCJI", " D_STATUS", " OPIS=Rodzaj produkcji,", ""},
    {"GPR_DOMYSLNY", " D_BOOL", " OPIS=Domyślna na zamówieniu,", ""},
    {"NAZWA_NA_ZO", " D_STATUS", " OPIS=NAZWA_NA_ZO,", ""},
    {"ZGODNOSC_PARTII", " D_STATUS", " OPIS=Zgodność partii,", ""},
    {"DOMYSLNA_WIELKOSC_PARTII", " D_ILOSC", " OPIS=Domyślna wielkość partii,", ""},
};

// Families and family elements: the same fields after ID, which names each table's generator.
constexpr vynPoleDef kRodzinaPola[] = {
    {"FK_GPR", " D_ID", " OPIS=FK_GPR,", ""},  {"KOD", " D_KOD", " OPIS=Kod,", ""},
    {"NAZWA", " D_NAZWA", " OPIS=Nazwa,", ""}, {"OPIS", " D_UWAGI", " OPIS=Opis,", ""},
    {"UZT_ID", " D_ID", " OPIS=UZT_ID,", ""},  {"SYSTEMOWY", " D_BOOL", " OPIS=SYSTEMOWY,", ""},
};

// Puts a key row in front of a shared list of fields and returns the joined list by value. Taking
// the list by reference to an array lets the compiler deduce N, so the result grows by itself when
// a field is added: the six rows of kRodzinaPola give an array of seven. Being constexpr, it runs
// at compile time for the two constants below, which is why kRodzinaPola has to be constexpr too.
template <std::size_t N>
constexpr std::array<vynPoleDef, N + 1> zKluczem(const vynPoleDef &id, const vynPoleDef (&pola)[N])
{
    // The braces matter: before C++20 a constexpr function may not declare a variable without
    // initialising it, and each element is assigned over afterwards.
    std::array<vynPoleDef, N + 1> wynik{};
    // The key takes index 0, so ID comes first here as it does in the field lists written out by
    // hand.
    wynik[0] = id;
    // Shifts each shared field by one to make room for the key: pola[0], FK_GPR, lands in wynik[1]
    // and pola[5], SYSTEMOWY, in wynik[6]. The largest index written is N, the last of the N + 1
    // elements.
    for (std::size_t i = 0; i < N; ++i)
        wynik[i + 1] = pola[i];
    // Returned as a std::array because a function cannot return a built-in array by value.
    return wynik;
}

// Families and their elements differ just in the generator named in the ID row, G_RDZ_ID here. A
// field added to kRodzinaPola appears in both tables; one meant for a single table has to be kept
// out of the shared list.
constexpr auto kRodzina = zKluczem({"ID", " D_ID", " OPIS=ID, GENERATOR=G_RDZ_ID,", " AUTOINCREMENT,"}, kRodzinaPola);
// Names its own generator, G_REL_ID, so that element numbers are drawn separately from family
// numbers. Copying the line above without changing that name would make both tables draw from one
// sequence.
constexpr auto kRodzinaElementy =
    zKluczem({"ID", " D_ID", " OPIS=ID, GENERATOR=G_REL_ID,", " AUTOINCREMENT,"}, kRodzinaPola);

// One row links a product (FK_PRD) with a contractor (FK_KNT) and holds that supplier's code,
// prices and delivery terms. CENA_ZAKUPU is an amount in the currency FK_WLT points to, so prices
// of two links compare only after conversion, which kKnt2PrdPola provides. The unit ratio is kept
// as numerator and denominator, both with DEFAULT=1, so a link starts from 1/1 = 1. WLT_KOD is a
// field of the link itself, while the supplier list takes its currency code from WALUTY.
const vynPoleDef kKnt2Prd[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_KNT2PRD_ID, REPOSITORY=erFrTextEdit,", " AUTOINCREMENT, NIEDOSTEPNE, REQ"},
    {"FK_PRD", " D_IDN", " OPIS=FK_PRD, REPOSITORY=erLookupComboBox,", ""},
    {"FK_KNT", " D_IDN", " OPIS=FK_KNT, REPOSITORY=LCOMBO_KONTRAHENCI,", ""},
    {"KOD_U_DOSTAWCY", " D_EXTRA_M", " OPIS=KOD_U_DOSTAWCY, REPOSITORY=erFrTextEdit,", ""},
    {"ZAMAWIAC_PO", " D_ILOSC_DODATNIA", " OPIS=ZAMAWIAC_PO, REPOSITORY=erFrIloscCalkowita, DEFAULT=1, ", ""},
    {"MINIMALNA_WIELKOSC_DOSTAWY", " D_ILOSC", " OPIS=MINIMALNA_WIELKOSC_DOSTAWY, REPOSITORY=erFrIlosc,", ""},
    {"CZAS_REALIZACJI_DOSTAWY", " D_ILOSC_C", " OPIS=CZAS_REALIZACJI_DOSTAWY, REPOSITORY=erFrIloscCalkowita,", ""},
    {"CENA_ZAKUPU", " D_KWOTA", " OPIS=CENA_ZAKUPU, REPOSITORY=erFrKwota,", ""},
    {"DATA_WPROWADZENIA_CENY", " D_DATA", " OPIS=DATA_WPROWADZENIA_CENY, REPOSITORY=erFrData,", ""},
    {"JM_KOD", " D_KOD_JM", " OPIS=JM_KOD, REPOSITORY=erFrTextEdit,", ""},
    {"JM_PRZELICZNIK_LICZNIK", " D_ILOSC", " OPIS=JM_PRZELICZNIK_LICZNIK, REPOSITORY=erFrIlosc, DEFAULT=1,", ""},
    {"JM_PRZELICZNIK_MIANOWNIK", " D_ILOSC", " OPIS=JM_PRZELICZNIK_MIANOWNIK, REPOSITORY=erFrIlosc, DEFAULT=1,", ""},
    {"FK_WLT", " D_ID", " OPIS=FK_WLT, REPOSITORY=LCOMBO_WALUTY,", ""},
    {"WLT_KOD", " D_KOD_", " OPIS=WLT_KOD, REPOSITORY=erFrTextEdit,", ""},
    {"DOMYSLNY", " D_BOOL", " OPIS=Domyślny dostawca, REPOSITORY=erFrCheckBox,", ""},
    {"CENA_KATALOGOWA", " D_KWOTA", " OPIS=CENA_KATALOGOWA, REPOSITORY=erFrKwota,", ""},
    {"KOD_KRESKOWY_U_DOSTAWCY", " D_KOD_KRESKOWY", " OPIS=KOD_KRESKOWY_U_DOSTAWCY, REPOSITORY=erFrTextEdit,", ""},
    {"UWAGI", " D_UWAGI", " OPIS=Uwagi, REPOSITORY=erFrMemo,", ""},
    {"DATA_WPROWADZENIA_CENY_KATALOG", " D_DATAN", " OPIS=DATA_WPROWADZENIA_CENY_KATALOG, REPOSITORY=erFrData,", ""},
    {"ULAMEK_DZIESIETNY", " D_STATUS", " OPIS=Typ ułamka, REPOSITORY=erFrUlamekDziesietny, DEFAULT=0, ", ""},
};

// Customers and suppliers share this table: ODBIORCA and DOSTAWCA are two separate flags, so one
// row can be both. PRODUKTY refers to it through FK_KNT_DOSTAWCA and KNT_2_PRD through FK_KNT. The
// table also holds LOGIN and HASLO; PRES_KONTRAHENCI_MAIN names its eight columns one by one and
// so does not include them. Keep that in mind when adding names to that list.
const vynPoleDef kKontrahenci[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_KNT_ID, REPOSITORY=erFrTextEdit", " AUTOINCREMENT,"},
    {"KOD", " D_KOD", " OPIS=Kontrahent, REPOSITORY=erFrTextEdit, WIDTH=200", ""},
    {"NAZWA", " D_NAZWA", " OPIS=NAZWA, REPOSITORY=erFrTextEdit", ""},
    {"NAZWA2", " D_NAZWA", " OPIS=NAZWA2, REPOSITORY=erFrTextEdit", ""},
    {"KOD_POCZTOWY", " D_EXTRA_XS", " OPIS=KOD_POCZTOWY, REPOSITORY=erFrTextEdit", ""},
    {"MIASTO", " D_EXTRA_M", " OPIS=MIASTO, REPOSITORY=erFrTextEdit", ""},
    {"ADRES", " D_EXTRA_M", " OPIS=ADRES, REPOSITORY=erFrTextEdit", ""},
    {"KRAJ", " D_EXTRA_M", " OPIS=KRAJ, REPOSITORY=erFrTextEdit", ""},
    {"WOJEWODZTWO", " D_EXTRA_S", " OPIS=WOJEWODZTWO, REPOSITORY=erFrTextEdit", ""},
    {"REGION", " D_EXTRA_S", " OPIS=REGION, REPOSITORY=erFrTextEdit", ""},
    {"TEL", " D_EXTRA_M", " OPIS=TEL, REPOSITORY=erFrTextEdit", ""},
    {"FAX", " D_EXTRA_M", " OPIS=FAX, REPOSITORY=erFrTextEdit", ""},
    {"EMAIL", " D_EXTRA_L", " OPIS=EMAIL, REPOSITORY=erFrTextEdit", ""},
    {"URL", " D_EXTRA_L", " OPIS=URL, REPOSITORY=erFrTextEdit", ""},
    {"GRUPA", " D_GRUPA", " OPIS=GRUPA,", ""},
    {"NIP_KRAJ", " D_SYGNATURA_", " OPIS=NIP_KRAJ, REPOSITORY=erFrTextEdit", ""},
    {"NIP", " D_EXTRA_S", " OPIS=NIP, REPOSITORY=erFrTextEdit", ""},
    {"STATUS", " D_STATUS", " OPIS=STATUS,", ""},
    {"VAT", " D_BOOL", " OPIS=VAT,", ""},
    {"EXPORT", " D_BOOL", " OPIS=EXPORT,", ""},
    {"REGON", " D_EXTRA_S", " OPIS=REGON, REPOSITORY=erFrTextEdit", ""},
    {"PESEL", " D_EXTRA_S", " OPIS=PESEL, REPOSITORY=erFrTextEdit", ""},
    {"PRZEDSTAWICIEL", " D_EXTRA_M", " OPIS=PRZEDSTAWICIEL, REPOSITORY=erFrTextEdit", ""},
    {"PRZEDSTAWICIEL_TEL", " D_EXTRA_M", " OPIS=PRZEDSTAWICIEL_TEL, REPOSITORY=erFrTextEdit", ""},
    {"FK_SZP", " D_ID", " OPIS=FK_SZP,", ""},
    {"TERMIN_ZAPLATY", " D_TERMIN", " OPIS=TERMIN_ZAPLATY,REPOSITORY=erFrData,", ""},
    {"MAX_KREDYT", " D_KWOTA", " OPIS=MAX_KREDYT, REPOSITORY=erFrKwota,", ""},
    {"FK_CNN", " D_ID", " OPIS=FK_CNN,", ""},
    {"RABAT", " D_PROCENT", " OPIS=RABAT, REPOSITORY=erFrProcent,", ""},
    {"TERMIN_REALIZACJI_ZAMOWIEN", " D_TERMIN", " OPIS=TERMIN_REALIZACJI_ZAMOWIEN, REPOSITORY=erFrCalcEdit,", ""},
    {"FK_MGZ_", " D_ID", " OPIS=FK_MGZ_,", ""},
    {"UWAGI", " D_UWAGI", " OPIS=UWAGI, REPOSITORY=erFrMemo,", ""},
    {"SYSTEMOWY", " D_BOOL", " OPIS=SYSTEMOWY,", ""},
    {"FIRMA", " D_BOOL", " OPIS=FIRMA,", ""},
    {"FIRMA_FK_MGZ_", " D_ID", " OPIS=FIRMA_FK_MGZ_,", ""},
    {"NOWY", " D_BOOL", " OPIS=NOWY,", ""},
    {"UZT_ID", " D_IDN", " OPIS=UZT_ID,", ""},
    {"DOPUSZCZALNA_ZWLOKA", " D_TERMIN", " OPIS=DOPUSZCZALNA_ZWLOKA,", ""},
    {"KRAJ_STATUS", " D_STATUS", " OPIS=KRAJ_STATUS,", ""},
    {"INTERNET", " D_BOOL", " OPIS=INTERNET,", ""},
    {"HASLO", " D_HASLO", " OPIS=HASLO, REPOSITORY=erFrHaslo,", ""},
    {"ODBIORCA", " D_BOOL", " OPIS=ODBIORCA,", ""},
    {"DOSTAWCA", " D_BOOL", " OPIS=DOSTAWCA,", ""},
    {"FK_TRS", " D_ID", " OPIS=FK_TRS,", ""},
    {"LOGIN", " D_NAZWA", " OPIS=LOGIN, REPOSITORY=erFrTextEdit,", ""},
    {"DEALER", " D_NAZWA", " OPIS=DEALER, REPOSITORY=erFrTextEdit", ""},
    {"VYN_KOLOR", " D_KOLOR", " OPIS=VYN_KOLOR,", ""},
    {"FK_UZT", " D_IDN", " OPIS=FK_UZT,", ""},
    {"NIEAKTYWNY", " D_BOOL", " OPIS=NIEAKTYWNY,", ""},
    {"ILOSC_KOPII_DOKUMENTOW", " D_STATUS", " OPIS=ILOSC_KOPII_DOKUMENTOW,", ""},
    {"KONTO_WN", " D_EXTRA_XS", " OPIS=KONTO_WN, REPOSITORY=erFrTextEdit,", ""},
    {"KONTO_MA", " D_EXTRA_XS", " OPIS=KONTO_MA, REPOSITORY=erFrTextEdit,", ""},
    {"GRUPA_KAPITALOWA", " D_BOOL", " OPIS=Grupa kapitałowa,", ""},
    {"KNT_EXPORT", " D_STATUS", " OPIS=KNT_EXPORT,", ""},
};

// The right-hand table is PRODUKTY, so RIGHT JOIN keeps each product even when it has no matching
// contractor; its KNT_ fields are then null. With a plain JOIN a product without a supplier would
// vanish from the parts list. Swapping the two names would turn the rule round and keep
// contractors without products instead.
const vynPolaczenieDef kCzesciPolaczenia[] = {
    {"KONTRAHENCI", "PRODUKTY", "RIGHT JOIN"},
};

// The two joins treat a missing partner differently. RIGHT JOIN keeps a supplier link whose
// contractor is not found, whereas the plain JOIN to WALUTY drops a link with no matching
// currency. FK_WLT therefore has to point to an existing currency for the link to show up in
// DOSTAWCY_ASORTYMENTU.
const vynPolaczenieDef kKnt2PrdPolaczenia[] = {
    {"KONTRAHENCI", "KNT_2_PRD", "RIGHT JOIN"},
    {"WALUTY", "KNT_2_PRD", "JOIN"},
};

// Multiplies the purchase price by one rate of its currency. The subquery sorts the rates by date,
// newest first, and on equal dates prefers the default rate type and then the system one; FIRST 1
// keeps the top row. When the currency has no rate, COALESCE supplies 1, so the price passes
// through unchanged: 100 at a rate of 4.25 gives 425, and 100 without a rate gives 100. A null
// price stays null. K2P is the symbol given to KNT_2_PRD in the constructor, and both must change
// together.
const vynPoleDef kKnt2PrdPola[] = {
    {"CENA_ZAKUPU_PLN", nullptr, "OPIS=Cena zakupu, TYP=FT_FLOAT,", "POLE_DODATKOWE,",
     "K2P.CENA_ZAKUPU * COALESCE( CAST( ( SELECT  FIRST 1 KURS FROM    KURSY_WALUT KWL JOIN TYPY_KURSU TKR ON "
     "KWL.FK_TKR = TKR.ID WHERE   KWL.FK_WLT = K2P.FK_WLT ORDER   BY KWL.DATA DESC, TKR.DOMYSLNY DESC , "
     "TKR.SYSTEMOWY DESC) AS NUMERIC( 18, 6 ) ) , CAST( 1 AS NUMERIC( 18, 6 ) ) ) "},
};

// Each row names the table that owns the field, then the field. The converted price is listed
// under V_KNT_2_PRD because it exists in the view alone, while the other fields come from the
// joined tables. Both KONTRAHENCI and WALUTY contribute a field called KOD; the alias WLT_KOD
// keeps the currency code apart from the supplier code.
const vynWpisDef kDostawcyAsortymentu[] = {
    {"KNT_2_PRD", "ID", "WIDTH=10, OPIS=Id"},
    {"KONTRAHENCI", "KOD", "WIDTH=150, OPIS=Dostawca"},
    {"KNT_2_PRD", "KOD_U_DOSTAWCY", "WIDTH=150, OPIS=Kod asortymentu u dostawcy"},
    {"KNT_2_PRD", "KOD_KRESKOWY_U_DOSTAWCY", "WIDTH=150, OPIS=Kod kreskowy asortymentu u dostawcy"},
    {"KNT_2_PRD", "CENA_ZAKUPU", "WIDTH=150, OPIS=Cena zakupu"},
    {"WALUTY", "KOD", "WIDTH=150, OPIS=Waluta, ALIAS=WLT_KOD"},
    {"V_KNT_2_PRD", "CENA_ZAKUPU_PLN", "WIDTH=150, OPIS=Cena zakupu w PLN"},
    {"KNT_2_PRD", "DATA_WPROWADZENIA_CENY", "WIDTH=150, OPIS=Data wprowadzenia ceny"},
    {"KNT_2_PRD", "CENA_KATALOGOWA", "WIDTH=150, OPIS=Cena z katalogu"},
    {"KNT_2_PRD", "DATA_WPROWADZENIA_CENY_KATALOG", "WIDTH=150, OPIS=Data wprowadzenia ceny z katalogu"},
    {"KNT_2_PRD", "CZAS_REALIZACJI_DOSTAWY", "WIDTH=150, OPIS=Czas realizacji dostawy"},
    {"KNT_2_PRD", "JM_KOD", "WIDTH=150, OPIS=Jm"},
    {"KNT_2_PRD", "UWAGI", "WIDTH=150, OPIS=Uwagi"},
};

}   // namespace

// Registers everything in one pass, in an order that matters for the views: KONTRAHENCI, PRODUKTY
// and KNT_2_PRD come before V_CZESCI and V_KNT_2_PRD. WALUTY is not built here and has to be in
// the registry already. The lists follow the table or view they read.
TvynTarvo_Mgz::TvynTarvo_Mgz(TvynInterface *registry)
{
    // The symbol PRD returns as the prefix of product fields in V_CZESCI, for example KOD as
    // PRD_KOD. The last string pairs a target table with the key field in this table. It names
    // five tables that are built further down, and PRODUKTY itself through FK_PRD_BAZOWY, so a
    // target need not be registered at this point.
    vynZbudujTabele(registry,
                    {"PRODUKTY", "PRD", kProdukty,
                     "PRODUKTY=FK_PRD_BAZOWY,GRUPA_PRODUKTOWA=FK_GPR,GRUPY_PRODUKTOW_UZYTKOWNIKA=FK_GPU,"
                     "RODZINA=FK_RDZ,RODZINA_ELEMENTY=FK_REL,KONTRAHENCI=FK_KNT_DOSTAWCA,"});
    // The table name has to match the one used in the relation text of PRODUKTY letter by letter,
    // since that text is what ties FK_GPU to it.
    vynZbudujTabele(registry, {"GRUPY_PRODUKTOW_UZYTKOWNIKA", "GPRUZ", kGrupyProduktowUzytkownika});
    // Target of FK_GPR in PRODUKTY. The fields RD_GRUPY_CENOWE there and GRUPY_CENOWE here have
    // similar names but are declared independently.
    vynZbudujTabele(registry, {"GRUPA_PRODUKTOWA", "GPR", kGrupaProduktowa});
    // Uses the joined array of seven fields, not kRodzinaPola, which has no ID and so no
    // generator.
    vynZbudujTabele(registry, {"RODZINA", "RDZ", kRodzina});
    // PRODUKTY holds keys to both a family and an element (FK_RDZ and FK_REL), and each needs a
    // table of its own even though the fields are the same.
    vynZbudujTabele(registry, {"RODZINA_ELEMENTY", "REL", kRodzinaElementy});
    // Declares relations for the contractor and the currency, the two tables V_KNT_2_PRD joins to
    // this one. FK_PRD stays an ordinary field as far as the relation text is concerned.
    vynZbudujTabele(registry, {"KNT_2_PRD", "K2P", kKnt2Prd, "KONTRAHENCI=FK_KNT,WALUTY=FK_WLT,"});
    // Has to stand above both views, since each of them joins KONTRAHENCI. Its symbol KNT gives
    // the prefix in KNT_KOD, the supplier column of the parts list.
    vynZbudujTabele(registry, {"KONTRAHENCI", "KNT", kKontrahenci});
    // The type is spelled out because vynZbudujZestaw is called with two kinds of definition. This
    // kind gives the source once and the columns as one comma-separated string, with no width or
    // caption for a column. Names are bare, such as KOD, because the source is a table and not a
    // view.
    vynZbudujZestaw(registry,
                    vynZestawGenerowanyDef{"PRES_KONTRAHENCI_MAIN", "KONTRAHENCI",
                                           "ID,KOD,NAZWA,ADRES,MIASTO,KOD_POCZTOWY,WOJEWODZTWO,KRAJ", true});
    // The empty braces mean that the view adds no computed fields; everything in it comes from the
    // two joined tables.
    vynZbudujWidok(registry, {"V_CZESCI", kCzesciPolaczenia, {}});
    // Columns carry the symbol of their table: nine start with PRD_ and KNT_KOD alone comes from
    // the contractor. PRD_KOD_U_DOSTAWCY is the code stored on the product itself, not the one in
    // KNT_2_PRD, so a product with several supplier links still shows its own single code here.
    vynZbudujZestaw(registry,
                    vynZestawGenerowanyDef{"PRES_CZESCI_EWIDENCJA", "V_CZESCI",
                                           "PRD_ID,PRD_KOD,PRD_NAZWA,PRD_KOD_KRESKOWY,PRD_NR_KATALOGOWY,"
                                           "PRD_NR_HANDLOWY,PRD_FK_JM,PRD_KOD_U_DOSTAWCY,KNT_KOD,PRD_UWAGI",
                                           true, "PRODUKTY", true});
    // The third value adds CENA_ZAKUPU_PLN to the joined fields. The view must be built before the
    // list below, which asks for that field by the name V_KNT_2_PRD.
    vynZbudujWidok(registry, {"V_KNT_2_PRD", kKnt2PrdPolaczenia, kKnt2PrdPola});
    // This kind of definition lists its columns as rows, which lets each have its own width,
    // caption and alias, and lets one list mix fields of several tables with a field of the view.
    vynZbudujZestaw(registry, vynZestawDef{"DOSTAWCY_ASORTYMENTU", kDostawcyAsortymentu});
}
