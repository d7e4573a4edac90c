// SPDX-License-Identifier: GPL-3.0-or-later
#include "uImportExcellKolumny.h"

namespace {

using R = TRegulaImportu;

// Holds the import targets as constant tables and finds one by its table name. Small builders fill
// in what columns of the same rule share, and the run applies a target's columns to each row in
// the order listed, stopping at the first refusal. The code column stands first because its rule
// starts the row's log line and rejects a bad code before later columns can create dictionary
// entries. The initializers are positional, so their values must follow the member order of
// TKolumnaImportu and TCelImportu.
constexpr const char *kNullImportExcellKolumny = "_@NULL";
// Recipe for a new contractor, split at the semicolons: a cell with ABC gives KOD = ABC, as KOD
// has no equals sign, and ILOSC_KOPII_DOKUMENTOW = 1.
constexpr const char *kKontrahent = "KOD;ILOSC_KOPII_DOKUMENTOW=1";

// A contractor named by code, created when missing.
TKolumnaImportu kontrahent(const char *klucz, const char *podpis, const char *pole, const char *komunikat,
                           const char *domyslna = kNullImportExcellKolumny)
{
    // The message ends with an opening quote because the run appends the cell's value, a closing
    // quote and the words about the failure.
    return {klucz, podpis, R::Slownik, pole, 35, komunikat, domyslna, "MI_KNT", "KOD", kKontrahent};
}

// Builds a date column. The length is 0 because the date rule makes no length check; an empty cell
// takes the default, and text that does not read as a date refuses the row with the given message.
TKolumnaImportu data(const char *klucz, const char *podpis, const char *pole, const char *komunikat,
                     const char *domyslna = kNullImportExcellKolumny)
{
    return {klucz, podpis, R::Data, pole, 0, komunikat, domyslna};
}

// Builds a text column without a message or default: the length check words its own remark, and an
// empty cell is stored as empty text. The limit is an upper bound, so 100 against a database
// column of 50 characters is checked as 50.
TKolumnaImportu tekstImportExcellKolumny(const char *klucz, const char *podpis, const char *pole, int maks)
{
    return {klucz, podpis, R::Tekst, pole, maks};
}

// The code column every target begins with. It carries no message because the run takes the
// refusal text from the target's komunikatKodu.
TKolumnaImportu kod()
{
    return {"01_KOD", "Kod (35 znaków)", R::Kod, "KOD", 35};
}

// Each dictionary used by a column is also among the records moved to the run's back-end, so that
// entries created on the way are rolled back with a failed run; a new dictionary column needs its
// table there too. Key numbers have gaps, such as 13 to 15, and bindings are looked up by the
// whole key, so renumbering would detach them. An empty currency cell still looks up PLN, even
// when its amount is empty.
const TCelImportu kMaszynyImportExcellKolumny{
    "MASZYNY",
    "MI_MSZ",
    {"MI_MSZ", "MI_KNT", "MI_TMS", "MI_GMS", "MI_LMS", "MI_LNE", "MI_WLT"},
    "Pusty kod obiektu lub obiekt o takim kodzie już istnieje w bazie.",
    1,
    {{"UZT_ID", "0"}},
    {
        kod(),
        tekstImportExcellKolumny("02_NAZWA", "Nazwa (100 znaków)", "NAZWA", 100),
        kontrahent("03_PRODUCENT", "Producent (35 znaków)", "FK_KNT_PRODUCENT", "Próba utworzenia producenta '",
                   kDomyslnyKontrahent),
        tekstImportExcellKolumny("04_OPIS", "Opis (500 znaków)", "OPIS", 500),
        tekstImportExcellKolumny("05_NR_DEKLARACJI_ZGODNOSCI", "Numer deklaracji zgodności (100 znaków)",
                                 "NUMER_DEKLARACJI_ZGODNOSCI", 100),
        tekstImportExcellKolumny("06_NR_UDT", "Numer UDT (100 znaków)", "NUMER_UDT", 100),
        data("07_DATA_DOPUSZCZENIA", "Data dopuszczenia UDT", "DATA_DOPUSZCZENIA", "Nieprawidłowa data dopuszczenia."),
        data("08_DATA_ZAKUPU", "Data zakupu", "DATA_ZAKUPU", "Nieprawidłowa data zakupu."),
        data("09_DATA_ODBIORU", "Data odbioru", "DATA_ODBIORU", "Nieprawidłowa data odbioru."),
        tekstImportExcellKolumny("10_NUMER_INW", "Numer inwentarzowy (50 znaków)", "NUMER_INW", 50),
        tekstImportExcellKolumny("11_NUMER_FABRYCZNY", "Numer fabryczny (50 znaków)", "NUMER_FABRYCZNY", 50),
        data("12_ROK_PRODUKCJI", "Rok produkcji", "ROK_PRODUKCJI", "Nieprawidłowy rok produkcji."),
        {"13_TYP", "Typ obiektu (100 znaków)", R::Slownik, "FK_TMS", 100, "Próba utworzenia typu maszyn '",
         kNullImportExcellKolumny, "MI_TMS", "NAZWA", "NAZWA;UZT_ID=0"},
        {"15_GRUPA", "Grupa (100 znaków)", R::Slownik, "FK_GMS", 100, "Próba utworzenia grupy maszyn '",
         kNullImportExcellKolumny, "MI_GMS", "NAZWA", "NAZWA;UZT_ID=0"},
        {"16_RODZAJ", "Rodzaj obiektu (lista zamknięta)", R::Rodzaj, "RODZAJ"},
        data("17_DATA_GWARANCJI", "Data gwarancji", "DATA_GWARANCJI", "Nieprawidłowa data gwarancji."),
        data("18_DATA_WYCOFANIA", "Data wycofania", "DATA_WYCOFANIA", "Nieprawidłowa data wycofania."),
        {"19_KOD_KRESKOWY", "Kod kreskowy (20 znaków)", R::KodKreskowy, "KOD_KRESKOWY", 20,
         "Pusty kod kreskowy obiektu lub obiekt o takim kodzie kreskowym już istnieje w bazie."},
        {"20_PRIORYTET", "Priorytet (Liczba całkowita)", R::Calkowita, "PRIORYTET", 0,
         "Nieprawidłowa wartość pola Priorytet."},
        {"21_LOKALIZACJA", "Lokalizacja (35 znaków)", R::Slownik, "FK_MSZ_LMS", 35, "Próba utworzenia lokalizacji '",
         kNullImportExcellKolumny, "MI_LMS", "KOD", "KOD"},
        {"22_LINIA", "Linia produkcyjna (35 znaków)", R::Slownik, "FK_MSZ_LNE", 35,
         "Próba utworzenia linii produkcyjnej '", kNullImportExcellKolumny, "MI_LNE", "KOD", "KOD"},
        {"23_WARTOSC", "Wartość", R::Liczba, "WARTOSC", 0, "Nieprawidłowa kwota dla pola Wartość."},
        {"24_WALUTA_WARTOSC", "Waluta wartości (3 znaki)", R::Waluta, "FK_MSZ_WLT_WARTOSC", 3,
         "Próba utworzenia waluty '", "PLN", "MI_WLT", "KOD", "KOD;UZT_ID=0"},
        {"25_CENA_ZAKUPU", "Cena zakupu", R::Liczba, "CENA_ZAKUPU", 0, "Nieprawidłowa kwota dla pola Cena zakupu."},
        {"26_WALUTA_CENA_ZAKUPU", "Waluta ceny zakupu (3 znaki)", R::Waluta, "FK_MSZ_WLT_CENA_ZAKUPU", 3,
         "Próba utworzenia waluty '", "PLN", "MI_WLT", "KOD", "KOD;UZT_ID=0"},
        kontrahent("27_SERWISANT", "Serwisant (35 znaków)", "FK_MSZ_KNT_SERWISANT", "Próba utworzenia serwisanta '"),
        kontrahent("28_SPRZEDAWCA", "Sprzedawca (35 znaków)", "FK_MSZ_KNT_SPRZEDAWCA", "Próba utworzenia sprzedawcy '"),
        tekstImportExcellKolumny("29_KLASYFIKACJA_KSIEGOWA", "Klasyfikacja księgowa", "KLASYFIKACJA_KSIEGOWA", 100),
        kontrahent("38_WLASCICIEL", "Właściciel (35 znaków)", "FK_MSZ_KNT_WLASCICIEL",
                   "Próba utworzenia właściciela '"),
        tekstImportExcellKolumny("39_DOD_MSZ_1", "Pole dodatkowe 1 (200 znaków)", "DOD_MSZ_1", 200),
        tekstImportExcellKolumny("40_DOD_MSZ_2", "Pole dodatkowe 2 (200 znaków)", "DOD_MSZ_2", 200),
        tekstImportExcellKolumny("41_DOD_MSZ_3", "Pole dodatkowe 3 (200 znaków)", "DOD_MSZ_3", 200),
        tekstImportExcellKolumny("42_DOD_MSZ_4", "Pole dodatkowe 4 (200 znaków)", "DOD_MSZ_4", 200),
        tekstImportExcellKolumny("43_DOD_MSZ_5", "Pole dodatkowe 5 (200 znaków)", "DOD_MSZ_5", 200),
    },
};

// MI_KNT2PRD belongs to no column but is moved as well, because a row with a supplier also saves a
// link record. An empty unit or group leaves its field out of the record, so the table's default
// applies. A new unit takes the cell's text twice: szt gives SYMBOL = szt and KOD = szt. The last
// value of the group column limits the lookup to groups whose FK_GPU is null. Log numbers start at
// 0 here, at 1 in the other targets.
const TCelImportu kProdukty{
    "PRODUKTY",
    "MI_PRD",
    {"MI_PRD", "MI_KNT", "MI_JM", "MI_GPU", "MI_KNT2PRD"},
    "Pusty kod części lub część o takim kodzie już istnieje w bazie.",
    0,
    {{"NOWY", "0"}, {"DO_SPRZEDAZY", "0"}, {"UZT_ID", "0"}},
    {
        kod(),
        {"02_NAZWA", "Nazwa (100 znaków)", R::NazwaProduktu, "NAZWA", 100},
        tekstImportExcellKolumny("03_KOD_KRESKOWY", "Kod kreskowy (20 znaków)", "KOD_KRESKOWY", 20),
        tekstImportExcellKolumny("04_NR_KATALOGOWY", "Nr katalogowy (50 znaków)", "NR_KATALOGOWY", 50),
        tekstImportExcellKolumny("05_NR_HANDLOWY", "Nr handlowy (20 znaków)", "NR_HANDLOWY", 20),
        tekstImportExcellKolumny("06_PKWIU", "PKWiU (20 znaków)", "PKWIU", 20),
        {"09_JM", "Jm (7 znaków)", R::Slownik, "FK_JM", 7, "Próba utworzenia jednostki miary '", kDomyslnaTabeli,
         "MI_JM", "SYMBOL", "SYMBOL;KOD;UZT_ID=0"},
        {"10_STAN_MIN", "Stan minimalny (Liczba)", R::Liczba, "STAN_MIN", 0,
         "Nieprawidłowa wartość pola 'Stan minimalny'."},
        {"11_STAN_MAX", "Stan maksymalny (Liczba)", R::Liczba, "STAN_MAX", 0,
         "Nieprawidłowa wartość pola 'Stan maksymalny'."},
        {"12_DOSTAWCA", "Dostawca (35 znaków)", R::Dostawca, "FK_KNT_DOSTAWCA", 35, "Próba utworzenia dostawcy '",
         kDomyslnyKontrahent, "MI_KNT", "KOD", kKontrahent},
        tekstImportExcellKolumny("13_UWAGI", "Uwagi (500 znaków)", "UWAGI", 500),
        tekstImportExcellKolumny("14_OPIS", "Opis (1000 znaków)", "OPIS", 1000),
        {"15_GRUPA", "Grupa (35 znaków)", R::Slownik, "FK_GPU", 35, "Próba utworzenia grupy magazynowej '",
         kDomyslnaTabeli, "MI_GPU", "KOD", "KOD;UZT_ID=0", "FK_GPU"},
    },
};

// No column uses a dictionary, so only the target's own table is moved. The fixed copy count
// equals the one in kKontrahent, which keeps contractors imported here and those created from a
// column alike; change both together. A repeated NIP adds its message to the log line and the row
// is still saved.
const TCelImportu kKontrahenci{
    "KONTRAHENCI",
    "MI_KNT",
    {"MI_KNT"},
    "Pusty kod kontrahenta lub kontrahent o takim kodzie już istnieje w bazie.",
    1,
    {{"ILOSC_KOPII_DOKUMENTOW", "1"}},
    {
        kod(),
        tekstImportExcellKolumny("02_NAZWA", "Nazwa (100 znaków)", "NAZWA", 100),
        tekstImportExcellKolumny("03_NAZWA2", "Nazwa2 (100 znaków)", "NAZWA2", 100),
        tekstImportExcellKolumny("04_ADRES", "Adres (50 znaków)", "ADRES", 50),
        tekstImportExcellKolumny("05_KOD_POCZTOWY", "Kod pocztowy", "KOD_POCZTOWY", 10),
        tekstImportExcellKolumny("06_MIASTO", "Miasto (50 znaków)", "MIASTO", 50),
        tekstImportExcellKolumny("07_KRAJ", "Kraj (50 znaków)", "KRAJ", 50),
        {"08_NIP", "Nip (20 znaków)", R::Nip, "NIP", 20, "Nip tego kontrahenta już występuje w bazie."},
        tekstImportExcellKolumny("09_TEL", "Telefon (50 znaków)", "TEL", 50),
        tekstImportExcellKolumny("10_EMAIL", "Email (100 znaków)", "EMAIL", 100),
        tekstImportExcellKolumny("11_UWAGI", "Uwagi (500 znaków)", "UWAGI", 500),
    },
};

// An empty birth date becomes 30 December 1899 through kDzienZero, not null. PESEL and NIP are
// plain text here, without the check for repeats that the contractors' NIP gets.
const TCelImportu kPracownicy{
    "PRACOWNICY",
    "MI_PRC",
    {"MI_PRC"},
    "Pusty kod pracownika lub pracownik o takim kodzie już istnieje w bazie.",
    1,
    {{"UZT_ID", "0"}, {"CZAS_PRACY", "8"}},
    {
        kod(),
        tekstImportExcellKolumny("02_IMIE", "Imie (50 znaków)", "IMIE", 50),
        tekstImportExcellKolumny("03_NAZWISKO", "Nazwisko (100 znaków)", "NAZWISKO", 100),
        tekstImportExcellKolumny("04_PESEL", "Pesel", "PESEL", 50),
        tekstImportExcellKolumny("05_NR_DOWODU", "Numer dowodu", "NR_DOWODU", 50),
        tekstImportExcellKolumny("06_NIP", "NIP", "NIP", 50),
        tekstImportExcellKolumny("07_NUMER_SERYJNY", "ID (50 znaków)", "NUMER_SERYJNY", 50),
        tekstImportExcellKolumny("08_KOD_POCZTOWY", "Kod pocztowy", "KOD_POCZTOWY", 10),
        tekstImportExcellKolumny("09_MIEJSCOWOSC", "Miejscowość (50 znaków)", "MIEJSCOWOSC", 50),
        tekstImportExcellKolumny("10_ADRES", "Adres (50 znaków)", "ADRES", 50),
        data("11_DATA_URODZENIA", "Data urodzenia", "DATA_URODZENIA", "Nieprawidłowa data urodzenia.", kDzienZero),
        tekstImportExcellKolumny("12_TEL", "Telefon (50 znaków)", "TEL", 50),
        tekstImportExcellKolumny("13_TEL_KOM", "Telefon komórkowy (50 znaków)", "TEL_KOM", 50),
        tekstImportExcellKolumny("14_EMAIL", "Email  (100 znaków)", "EMAIL", 100),
        tekstImportExcellKolumny("15_UWAGI", "Uwagi  (500 znaków)", "UWAGI", 500),
    },
};

}   // namespace

// Compares the name exactly, case included: MASZYNY is found, maszyny gives null. The result
// points to a static table, so the caller must not delete it. The tables hold vectors built at
// program start, so static initializers elsewhere must not rely on this function.
const TCelImportu *CelImportu(const QString &tabela)
{
    // A new target must be added to this list to be found.
    for (const TCelImportu *cel : {&kMaszynyImportExcellKolumny, &kProdukty, &kKontrahenci, &kPracownicy})
        if (tabela == QLatin1String(cel->tabela))
            return cel;
    return nullptr;
}
