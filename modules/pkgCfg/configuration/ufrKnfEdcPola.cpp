// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKnfEdcPola.h"

#include <QByteArray>
#include <QString>

namespace knfedc {

namespace {

// The Part's "number" of an INTEGER column is shown as a whole number.
const std::vector<Pole> &pola()
{
    using R = Rodzaj;
    // The rows fill Pole by position, so a new field in the struct must go last or every row
    // shifts. Rows with options pass nullptr for opis just to reach opcje, the ninth member. The
    // default is text even for numbers and choices. For R::Opcje it is a zero-based index: "1" for
    // NAZWA_NA_ZO picks "Nazwę produktu", the second of its four options. Reordering a list of
    // options therefore changes the meaning of values already stored. The date and time rows carry
    // 0 as their maximum length.
    static const std::vector<Pole> p = {
        {2, "", "Agregacja pozycji na dokumentach", "SPR_AGREGACJA_POZYCJI", R::Flaga, "1", 10},
        {2, "", "Pokazuj wszystkie sposoby zapłaty dla sprzedaży detalicznej", "POKAZUJ_WSZYSTKIE_SZP", R::Flaga, "1",
         10},
        {10, "", "Stosuj ujednolicone dane w szablonach wydruków", "ZAMIEN_PROPDATA", R::Flaga, "1", 10},
        {9, "", "Ustaw status terminu realizacji jako 'Wymagane' gdy zostało … lub mniej dni do terminu",
         "TERMIN_ZAM_PRZYPOMNIENIE", R::Calkowita, "0", 10},
        {9, "Dokumenty PW/RW", "Generuj autoamtycznie po zakończeniu ostatniego etapu", "PDK_ZAKONCZENIE_PRODUKCJI",
         R::Flaga, "1", 10},
        {9, "Serie dokumentów generowanych po zakończeniu produkcji", "RW", "SERIA_PRODUKCJA_RW", R::Tekst, "", 6},
        {9, "Serie dokumentów generowanych po zakończeniu produkcji", "PW", "SERIA_PRODUKCJA_PW", R::Tekst, "", 6},
        {9, "Seria dokumentów generowanych przez funkcję kompletacji", "RW", "SERIA_KOMPLETACJA_RW", R::Tekst, "", 6},
        {9, "Seria dokumentów generowanych przez funkcję kompletacji", "PW", "SERIA_KOMPLETACJA_PW", R::Tekst, "", 6},
        {9, "Seria dokumentów generowanych przez funkcję dekompletacji", "RW", "SERIA_DEKOMPLETACJA_RW", R::Tekst, "",
         6},
        {9, "Seria dokumentów generowanych przez funkcję dekompletacji", "PW", "SERIA_DEKOMPLETACJA_PW", R::Tekst, "",
         6},
        {9, "", "Produkty mogą być zamiennikami", "PRODUKT_JAKO_ZAMIENNIK", R::Flaga, "1", 10},
        {6, "Zakupy / przyjęcia", "Filtruj asortyment wg dostawcy", "KNT_DOSTAWA_FILTR", R::Flaga, "1", 10},
        {6, "Zakupy / przyjęcia", "Precyzja cen zakupu", "CENY_ZAKUPU_PRECYZJA", R::Calkowita, "2", 10},
        {6, "Wydania", "Usługi wliczane do wartości dokumentów wydań i widoczne na wydrukach",
         "MGZ_USLUGI_NA_WYDANIACH", R::Flaga, "1", 10},
        {6, "Wydania", "Precyzja cen sprzedaży", "CENY_SPRZEDAZY_PRECYZJA", R::Calkowita, "2", 10},
        {6, "Opakowania", "Obsługa opakowań", "OPAKOWANIA", R::Flaga, "1", 10},
        {6, "Opakowania", "Agregacja opakowań na dokumentach magazynowych", "OPAKOWANIA_AGREGACJA", R::Flaga, "1", 10},
        {6, "Słowniki", "Wyświetlaj również nieobowiązujące stawki VAT", "SVT_POKAZUJ_NIEOBOWIAZUJACE", R::Flaga, "1",
         10},
        {3, "", "System lojalnościowy jest aktywny", "PLJ_AKTYWNY", R::Flaga, "1", 10},
        {3, "plj", "Rejestracja punktów w opraciu o karty", "PLJ_KARTY_WYMAGANE", R::Flaga, "0", 10},
        {3, "plj", "Karta lojalnościowa zawsze przypisana do kontrahenta ", "PLJ_KONTRAHENT_WYMAGANY", R::Flaga, "1",
         10},
        {3, "plj", "Maksymalna liczba kart dla jednego kontrahenta", "PLJ_MAKSYMALNA_LICZBA_KART", R::Calkowita, "1",
         10},
        {3, "plj/Naliczanie punktów", "Naliczaj 1 punkt za każde … PLN wartości dokumentu", "PLJ_PRZELICZNIK", R::Kwota,
         "0", 18},
        {3,
         "plj/Naliczanie punktów",
         " Naliczaj punkty od ",
         "PLJ_BRUTTO",
         R::Opcje,
         "0",
         10,
         nullptr,
         {"Wartości NETTO dokumentu", "Wartości BRUTTO dokumentu"}},
        {3, "plj/Uznawanie punktów", "Maksymalny rabat … %", "PLJ_MAKSYMALNY_RABAT", R::Procent, "0", 12},
        {7, "Konfiguracja serwera", "Nazwa serwera SMTP", "SMTP_SERVER", R::Tekst, "", 100},
        {7, "Konfiguracja serwera", "Adres e-mail nadawcy", "SMTP_EMAIL", R::Tekst, "", 100},
        {7, "Konfiguracja serwera", "Użytkownik", "SMTP_LOGIN", R::Tekst, "", 100},
        {7, "Konfiguracja serwera", "Hasło", "SMTP_PASSWORD", R::Haslo, "", 100},
        {7, "Konfiguracja serwera", "Numer portu", "SMTP_PORT_NUMBER", R::Calkowita, "0", 10},
        {7,
         "Konfiguracja serwera",
         " Bezpieczne połączenie ",
         "SMTP_SECURE_CONNECTION",
         R::Opcje,
         "0",
         10,
         nullptr,
         {"Nie", "SSL", "TLS"}},
        {5, "", "Wyloguj kasjera po okresie bezczynności … min", "KSJ_CZAS_BEZCZYNNOSCI", R::Calkowita, "0", 10},
        {4, "", "Przed zatwierdzeniem dokumentu zlecenia produkcyjnego wyświetl komunikat",
         "ZPR_ZATWIERDZ_POTWIERDZENIE", R::Flaga, "1", 10},
        {4,
         "",
         " Skok paska postępu produkcji ",
         "PODWOJNY_POSTEP",
         R::Opcje,
         "0",
         10,
         nullptr,
         {"Tylko po zakończeniu etapu", "Po rozpoczęciu i zakończeniu etapu"}},
        {8,
         "",
         " Rozliczenie pracownika ",
         "PRC_ROZLICZENIE_PRACOWNIKA",
         R::Opcje,
         "0",
         10,
         nullptr,
         {"po zakończeniu produkcji", "po zakończeniu etapu"}},
        {1, "", "Domyślny kod transakcji", "IEW_KOD_TRANSAKCJI", R::KodTransakcji, "0", 10},
        {1, "", "Kod izby celnej", "IEW_KOD_IZBY_CELNEJ", R::Tekst, "", 10},
        {1, "", "Wartość pozycji dla kodu CN 9950 00 00 … EUR", "IEW_WARTOSC_CN99500000", R::Kwota, "0", 18},
        {12, "", "Numer umowy", "WYS_UMOWA1_NUMER", R::Tekst, "", 50},
        {12, "", "Data umowy", "WYS_UMOWA1_DATA", R::Data, "", 0},
        {12, "", "Zawarta z", "WYS_UMOWA1_Z", R::Tekst, "", 50},
        {12, "", "Nr początkowy dla paczek", "WYS_NUMER_OD", R::NumerPaczki, "0", 17},
        {12, "", "Nr końcowy dla paczek", "WYS_NUMER_DO", R::NumerPaczki, "0", 17},
        {12, "", "Nr kolejnej paczki", "WYS_NUMER", R::NumerPaczki, "0", 17},
        {12, "", "Nr początkowy dla przesyłek pobraniowych", "WYS_NUMERPOB_OD", R::NumerPaczki, "0", 17},
        {12, "", "Nr końcowy dla przesyłek pobraniowych", "WYS_NUMERPOB_DO", R::NumerPaczki, "0", 17},
        {12, "", "Nr kolejnej przesyłki pobraniowej", "WYS_NUMERPOB", R::NumerPaczki, "0", 17},
        {11, "", "Serwer", "MYSQL_SERVER", R::Tekst, "", 100},
        {11, "", "Port", "MYSQL_PORT", R::Calkowita, "0", 10},
        {11, "", "Nazwa bazy danych", "MYSQL_DATABASE", R::Tekst, "", 100},
        {11, "", "Nazwa użytkownika", "MYSQL_USERNAME", R::Tekst, "", 100},
        {11, "", "Hasło", "MYSQL_PASSWORD", R::Haslo, "", 100},
        {11, "", "Seria", "SERIA_IMPORT", R::Tekst, "", 100},
        {11, "", "Cennik", "FK_CNN_IMPORT", R::Cennik, "0", 10},
        {13, "", "Nazwa użytkownika(login)", "HOL_LOGIN", R::Tekst, "", 100},
        {13, "", "Hasło", "HOL_HASLO", R::Haslo, "", 100},
        {14,
         "",
         "Pokaż podczas dodawania pozycji do zamówienia",
         "NAZWA_NA_ZO",
         R::Opcje,
         "1",
         10,
         nullptr,
         {"Kod produktu", "Nazwę produktu", "Kod i nazwę produktu", "Nazwę i kod produktu"}},
        {15,
         "",
         " Opis produktów końcowych ( wariantów ) ",
         "OPIS_EGZEMPLARZA",
         R::Opcje,
         "0",
         10,
         nullptr,
         {"Nie generuj opisów", "Tylko kody surowców", "Tylko nazwy surowców", "Kody i nazwy surowców",
          "Według ustawień grup surowców"}},
        {15, "", "Dołącz do opisu przeznaczenie", "OPIS_EGZEMPLARZA_PRZEZNACZENIE", R::Flaga, "1", 10},
        {16, "", "Domyślny czas pracy", "PRC_CZAS_PRACY", R::Liczba, "8", 50, "domyslny czas pracy"},
        {16, "", "Pracuje od", "PRC_GODZ_PRACY_OD", R::Czas, "08:00", 0, "Czas"},
        {16, "", "do", "PRC_GODZ_PRACY_DO", R::Czas, "16:00", 0, "Czas"},
    };
    // Panels 17 and 18 have no row in this table; theirs are made by polaGenerowane() and joined
    // on in wszystkie(). Rows of one panel need not follow the order of the panels, as that order
    // is held by kPanele.
    return p;
}

// The panels in the order laid out, with their captions.
const std::vector<std::pair<int, const char *>> kPanele = {
    {14, "ZAMÓWIENIA Dokumenty"},
    {6, "MAGAZYN Dokumenty"},
    {1, "MAGAZYN Intrastat"},
    {9, "PRODUKCJA Planowanie i przebieg"},
    {4, "PRODUKCJA Zlecenia produkcyjne"},
    {8, "PRODUKCJA Pracownicy"},
    {15, "PRODUKCJA Warianty"},
    {17, "Zmienne"},
    {2, "SPRZEDAŻ Dokumenty"},
    {3, "SYSTEM Program lojalnościowy"},
    {5, "SPRZEDAŻ Szybka sprzedaż"},
    {16, "PRACOWNICY Ustawienia"},
    {18, "UTRZYMANIE RUCHU Pola dodatkowe"},
    {7, "SYSTEM Poczta"},
    {10, "SYSTEM Drukowanie"},
    {11, "SYSTEM eTarvo"},
    {12, "SYSTEM Wysyłka"},
    {13, "SYSTEM Pomoc On-Line"},
};


// The panel numbers are the link between this tree, kPanele and Pole::panel. Both lists now name
// the same 18 numbers in the same order, so a new panel needs an entry in each, and its rows need
// the same number.
const std::vector<GrupaNawigacji> &nawigacjaGrup()
{
    // The item pairs are (caption, panel), the reverse of the (panel, caption) pairs in kPanele.
    // The item captions are also shorter than the panel captions: panel 9 is "Planowanie/przebieg"
    // here and "PRODUKCJA Planowanie i przebieg" there.
    static const std::vector<GrupaNawigacji> g = {
        {"nbgZamowienia", "ZAMÓWIENIA", {{"Dokumenty", 14}}},
        {"nbgMagazyn", "MAGAZYN", {{"Ustawienia", 6}, {"Intrastat", 1}}},
        {"nbgProdukcja",
         "PRODUKCJA",
         {{"Planowanie/przebieg", 9},
          {"Zlecenia produkcyjne", 4},
          {"Pracownicy", 8},
          {"Warianty", 15},
          {"Zmienne", 17}}},
        {"nbgSprzedaz", "SPRZEDAŻ", {{"Dokumenty", 2}, {"Sys. Lojalnościowy", 3}, {"Szybka sprzedaż", 5}}},
        {"nbgPracownicy", "PRACOWNICY", {{"Ustawienia", 16}}},
        {"nbgEam", "EAM", {{"Pola dodatkowe", 18}}},
        {"nbgSystem",
         "SYSTEM",
         {{"Poczta", 7}, {"Drukowanie", 10}, {"eTarvo", 11}, {"Wysyłka", 12}, {"Pomoc On-Line", 13}}},
    };
    return g;
}

// Builds the 25 rows whose names differ only by a number: a name and a description for each of ten
// variables, then five extra machine fields. It first fills a lasting store of texts, then makes
// rows that point into it.
std::vector<Pole> polaGenerowane()
{
    std::vector<Pole> p;
    // Pole holds bare const char pointers and owns no text. With a local store the pointers would
    // dangle as soon as the function returned, so nothing may clear or change these byte arrays
    // once rows exist.
    static std::vector<QByteArray> teksty;   // the texts the rows point to, kept for the process
    // Without this check a second call would append the 50 texts again. With it, a repeated call
    // gives rows that point to the same texts.
    if (teksty.empty()) {
        // Each variable takes four neighbouring slots in the order column, caption, description
        // column, description caption. The rows below pick them by position, so the order of the
        // patterns must not change on its own. Ten variables fill slots 0 to 39.
        for (int n = 1; n <= 10; ++n)
            for (const char *wzor : {"ZM%1", "Zmienna %1", "ZM%1_OPIS", "Opis zmiennej %1"})
                teksty.push_back(QString::fromLatin1(wzor).arg(n).toUtf8());
        // The machine fields follow with two slots each, column then caption, in slots 40 to 49.
        for (int n = 1; n <= 5; ++n)
            for (const char *wzor : {"DOD_MSZ_NAZWA_%1", "Pole dodatkowe %1"})
                teksty.push_back(QString::fromLatin1(wzor).arg(n).toUtf8());
    }
    // This index starts at 0 while the numbers in the texts start at 1: n = 1 reads slots 4 to 7,
    // which hold "ZM2", "Zmienna 2", "ZM2_OPIS" and "Opis zmiennej 2".
    for (int n = 0; n < 10; ++n) {
        const QByteArray *t = &teksty[std::size_t(n) * 4];
        // The caption t[1] comes before the column t[0] because Pole lists etykieta before
        // kolumna. The caption also serves as the description, so opis is not null in these rows.
        p.push_back(
            {kPanelZmiennych, "zm", t[1].constData(), t[0].constData(), Rodzaj::Tekst, "", 4, t[1].constData()});
        // The length of 35 is also the one TfrKnfZmEdc registers for the same ZMn_OPIS columns, so
        // a change here has to be made there too.
        p.push_back(
            {kPanelZmiennych, "zm", t[3].constData(), t[2].constData(), Rodzaj::Tekst, "", 35, t[3].constData()});
    }
    // The name and description rows of the variables alternate in the result, ZM1, ZM1_OPIS, ZM2
    // and so on, and the machine fields come after all twenty of them.
    for (int n = 0; n < 5; ++n) {
        // The offset 40 is ten variables times four texts, and must change if either number does.
        // For n = 2 the pair starts at slot 44: "DOD_MSZ_NAZWA_3" and "Pole dodatkowe 3".
        const QByteArray *t = &teksty[40 + std::size_t(n) * 2];
        p.push_back({kPanelEam, "", t[1].constData(), t[0].constData(), Rodzaj::Tekst, "", 200, t[1].constData()});
    }
    // The rows go out by value, which copies pointers and not texts; they stay valid because the
    // store is static.
    return p;
}

// Joins the fixed and the generated rows into one list that is built on the first call and then
// shared by all callers.
const std::vector<Pole> &wszystkie()
{
    // The lambda is the initialiser of a function-local static, so C++ runs it once even when
    // several threads make the first call together. It is the sole caller of polaGenerowane(),
    // whose own fill check has no lock and relies on this.
    static const std::vector<Pole> p = [] {
        // A copy is needed because pola() returns a const list that cannot be extended.
        std::vector<Pole> wynik = pola();
        // The temporary vector lives until the loop ends, so its rows can be moved out. The
        // generated rows thus come after all the fixed ones.
        for (Pole &g : polaGenerowane())
            wynik.push_back(std::move(g));
        return wynik;
    }();
    return p;
}

}   // namespace

// The reference stays valid until the program ends and names the same vector on every call, so
// pointers to its rows may be kept.
const std::vector<Pole> &WszystkiePola()
{
    return wszystkie();
}

// This list is a namespace-scope object, built during static initialisation and not on first use
// like the other two. Its contents can be relied on once that phase is over.
const std::vector<std::pair<int, const char *>> &Panele()
{
    return kPanele;
}

// The order of the groups and of the items inside them is part of the data, so callers need no
// sorting of their own.
const std::vector<GrupaNawigacji> &Nawigacja()
{
    return nawigacjaGrup();
}

}   // namespace knfedc
