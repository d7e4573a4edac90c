// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMainElementy.h"

namespace tarvo::glowne {

namespace {

using R = Regula;

// Carries just a rule, so rows using it name no right and no other item. A row such as Tarvo1 or
// nbiPsm takes its answer from the rule alone, whoever has logged in.
constexpr Warunek pokazany{R::FormaPokazany};
// The counterpart for items that start hidden. miProdukcja and every row under it use this rule,
// so showing that submenu means changing the parent and the wanted children together: a child made
// visible under a hidden parent still cannot be reached.
constexpr Warunek ukryty{R::FormaUkryty};
// Kept apart from pokazany although both need no right: rows such as nbgrDokumenty and nbiTerminal
// carry it. The rules are separate enumerators, so swapping one for the other can change how
// warunekSpelniony decides.
constexpr Warunek zawsze{R::Zawsze};
// For items open without a named right, for example the dictionaries miJm and miSvt and the whole
// group nbgrFinanse. Links in such a group can still be stricter: nbiFnn asks for UPR_FNN_EWD
// while nbiWlt beside it does not.
constexpr Warunek dowolny{R::DowolnyUzytkownik};
// Marks diagnostic and special items such as miPokazLog, miImport and nbiTesty. For
// nbgrProdukcjaUR the group row and its three links all carry it, so relaxing the group alone
// would leave it without visible links.
constexpr Warunek vyn{R::Vyn};

// Shorthand for the commonest condition, one right given by its code. Being constexpr, it lets the
// tables be built at compile time. Conditions needing two or more names, such as ObaPrawa or
// PrawoLubKopia, are written out in braces in the row instead.
constexpr Warunek prawo(const char *a)
{
    // prawo("UPR_MGZ") gives the rule Prawo with "UPR_MGZ" as its first name; the remaining names
    // keep their defaults. The code is plain text, so a misspelled right still compiles and has to
    // be checked by hand against the rights in the database.
    return {R::Prawo, a};
}

// clang-format off
constexpr ElementMenu kMenu[] = {
    {"Tarvo1", "Program", 0, nullptr, pokazany},
    {"miUruchomTarvoAdmin", "Uruchom TarvoAdmin", 0, "Tarvo1", zawsze},
    {"miZglosProblem", "Zgłoś problem", 0, "Tarvo1", {R::NazwaProgramu, "TARVO"}},
    {"miUztEdc", "Edytuj profil", 0, "Tarvo1", prawo("UPR_QVR_EPR")},
    {"miPokazLog", "Pokaż log", 0, "Tarvo1", vyn},
    {"miImport", "Import bazy", 0, "Tarvo1", vyn},
    {"Oprogramie1", "Pomoc programu", 0, "Tarvo1", pokazany},
    {"miOProgramie", "O programie...", 0, "Tarvo1", pokazany},
    {"Zamknijsystem1", "Zamknij", 0, "Tarvo1", pokazany},
    {"miFirma", "Firma", 0, nullptr, {R::KopiaJednego, "miZmienMagazyn", "miCenyDoZatwierdzenia"}},
    {"Zmie3", "Zmień firmę", 0, "miFirma", ukryty},
    {"Zmie4", "Zmień datę bieżącą", 0, "miFirma", ukryty},
    {"Zalogujsijakoinnyuytkownik1", "Zaloguj się jako inny użytkownik", 0, "miFirma", ukryty},
    {"miZmienMagazyn", "Zmień magazyn bieżący", 0, "miFirma", prawo("UPR_MGZ_WSZ")},
    {"miCenyDoZatwierdzenia", "Ceny do zatwierdzenia", 130, "miFirma", prawo("UPR_SPR_ECNSP")},
    {"miKartoteki", "Kartoteki", 0, nullptr, pokazany},
    {"miCrm", "CRM", 0, "miKartoteki", prawo("UPR_CRM")},
    {"Aktywno1", "Aktywność", 170, "miCrm", prawo("UPR_CRM_AKT")},
    {"Projekty1", "Projekty", 143, "miCrm", pokazany},
    {"miZamowienia", "ZAMÓWIENIA", 0, "miKartoteki", {R::KopiaJednego, "nbgrZamowienia"}},
    {"miEtykietyZamowien", "Etykiety zamówień", 317, "miZamowienia", pokazany},
    {"miMagazyny", "MAGAZYNY", 0, "miKartoteki", pokazany},
    {"miGpu", "Grupy magazynowe", 171, "miMagazyny", prawo("UPR_MGZ")},
    {"miCechyAsortymentu", "Cechy asortymentu", 226, "miMagazyny", prawo("UPR_MGZ")},
    {"miJm", "Jednostki miary", 17, "miMagazyny", dowolny},
    {"miSvt", "Stawki VAT", 7, "miMagazyny", dowolny},
    {"miSchematyOpakowan", "Schematy opakowań", 285, "miMagazyny", {R::DowolnyIOpakowania}},
    {"miCmr", "List przewozowy CMR", 238, "miMagazyny", dowolny},
    {"miIntrastat", "Ewidencja Intrastat", 80, "miMagazyny", {R::ObaPrawa, "UPR_SPR_DKM_IMD", "UPR_MGZ_DST"}},
    {"miIspRaport1", "Wewnątrzwspólnotowe dostawy", 0, "miMagazyny", prawo("UPR_MGZ_DST")},
    {"miIspRaport2", "Wewnątrzwspólnotowe nabycie", 0, "miMagazyny", prawo("UPR_SPR_DKM_IMD")},
    {"miKcn", "Kody CN", 28, "miMagazyny", prawo("UPR_MGZ")},
    {"miMgz", "Magazyny", 3, "miMagazyny", prawo("UPR_MGZ")},
    {"miInw", "Inwentaryzacje", 197, "miMagazyny", prawo("UPR_MGZ_STN_INW")},
    {"miWycenaRozchodu", "Wycena rozchodu", 0, "miMagazyny", prawo("UPR_MGZ_WCN")},
    {"miKolektory", "Kolektory", 0, "miMagazyny", dowolny},
    {"miSprzedaz", "SPRZEDAŻ", 0, "miKartoteki", {R::KopiaJednego, "miSzp", "miRejestryVat"}},
    {"miSzp", "Sposoby zapłaty", 12, "miSprzedaz", prawo("UPR_FNN_EWD")},
    {"miKlj", "Karty lojalnościowe", 65, "miSprzedaz", dowolny},
    {"miPlj", "Program lojalnościowy", 66, "miSprzedaz", {R::KopiaJednego, "miKlj"}},
    {"miRejestryVat", "Rejestry VAT", 82, "miSprzedaz", prawo("UPR_SPR_KSG")},
    {"miAbn", "Abonamenty", 253, "miSprzedaz", pokazany},
    {"miPrzesylki", "Przesyłki", 269, "miSprzedaz", dowolny},
    {"miProdukcja", "PRODUKCJA", 0, "miKartoteki", ukryty},
    {"miGpr", "Grupy produktów", 102, "miProdukcja", ukryty},
    {"miKpr", "Grupy produkcyjne surowców", 103, "miProdukcja", ukryty},
    {"miRcp", "Receptury", 215, "miProdukcja", ukryty},
    {"miGcn", "Grupy cenowe asortymentu", 171, "miProdukcja", ukryty},
    {"miOtc", "Operacje technologiczne", 108, "miProdukcja", ukryty},
    {"miTgn", "Typy gniazd produkcyjnych", 138, "miProdukcja", ukryty},
    {"miGpd", "Gniazda produkcyjne", 139, "miProdukcja", ukryty},
    {"miCzn", "Czynności", 50, "miProdukcja", ukryty},
    {"Maszyny1", "Obiekty", 186, "miProdukcja", ukryty},
    {"Grupymaszyn1", "Grupy obiektów", 189, "miProdukcja", ukryty},
    {"Typymaszyn1", "Typy obiektów", 187, "miProdukcja", ukryty},
    {"Naprawy1", "Naprawy", 195, "miProdukcja", ukryty},
    {"miFinanse", "FINANSE", 0, "miKartoteki", {R::KopiaJednego, "nbgrFinanse"}},
    {"Banki1", "Banki", 4, "miFinanse", pokazany},
    {"miOus", "Odsetki ustawowe", 126, "miFinanse", dowolny},
    {"miTkr", "Typy kursu waluty", 132, "miFinanse", dowolny},
    {"miKonfiguracja", "KONFIGURACJA", 0, "miKartoteki", {R::AdministratorLubPrawa, "UPR_ADM_KNF", "UPR_ADM_UZT"}},
    {"miPieczatka", "Pieczątka firmy", 0, "miKonfiguracja", prawo("UPR_ADM_KNF")},
    {"miKnf", "Ustawienia globalne", 0, "miKonfiguracja", prawo("UPR_ADM_KNF")},
    {"miUst_Zaawansowane", "Ustawienia zaawansowane", 0, "miKonfiguracja", vyn},
    {"miKmpEdc", "Ustawienia stanowiska", 1027, "miKonfiguracja", prawo("UPR_ADM_KNF")},
    {"miDkm", "Dokumenty", 6, "miKonfiguracja", prawo("UPR_ADM_KNF")},
    {"miDgr", "Grupy dokumentów", 306, "miKonfiguracja", {R::KopiaJednego, "miDkm"}},
    {"miUzt", "Użytkownicy", 2, "miKonfiguracja", prawo("UPR_ADM_UZT")},
    {"miKmp", "Stanowiska komputerowe", 1, "miKonfiguracja", prawo("UPR_ADM_KNF")},
    {"Historialogowa1", "Historia logowań", 140, "miKonfiguracja", ukryty},
    {"test1", "test", 0, "miKonfiguracja", ukryty},
    {"miEtarvo", "eTarvo", 0, "miKartoteki", dowolny},
    {"Hi1", "Historia", 260, "miKartoteki", prawo("UPR_QVR_HST")},
    {"miZalaczniki", "Załączniki", 418, "miKartoteki", dowolny},
    {"miAdministrator", "Administrator", 0, nullptr, {R::Administrator}},
    {"Listazalogowanychuytkownikw1", "Lista zalogowanych użytkowników", 0, "miAdministrator", ukryty},
    {"miRaportNiezgodnosciMM", "Raport niezgodności dokumentów MM", 0, "miAdministrator", {R::Nigdy}},
    {"miKopie", "Kopie zapasowe", 234, "miAdministrator", pokazany},
    {"miSkins", "Motywy", 0, nullptr, pokazany},
};

// There is no parent column: a row whose flag is true opens a group, and the links after it belong
// to that group until the next true. Moving a link across a group row therefore moves it to
// another group. nbgrUlubione is followed at once by another group because its links are the
// user's favourites. A condition may name a later row: nbgrLogistyka refers to nbiIntrastat and
// nbiKodyCN, so one pass from top to bottom cannot settle every row.
constexpr ElementPaska kPasek[] = {
    {"nbgrUlubione", "ULUBIONE", 0, true, pokazany},
    {"nbgrCrm", "CRM", 0, true, prawo("UPR_CRM")},
    {"nbiKnt", "Kontrahenci", 10, false, prawo("UPR_CRM")},
    {"nbiOkn", "Osoby kontaktowe", 70, false, prawo("UPR_CRM_OKN")},
    {"nbiKln", "Kalendarz", 1001, false, prawo("UPR_CRM_KLN")},
    {"nbiPoczta", "Poczta", 312, false, prawo("UPR_CRM_PCZ")},
    {"nbiAktywnosc", "Aktywność", 170, false, prawo("UPR_CRM_AKT")},
    {"nbiProjekty", "Projekty", 143, false, prawo("UPR_CRM")},
    {"nbiPzd", "Zadania", 423, false, vyn},
    {"nbgrDokumenty", "PISMA", 0, true, zawsze},
    {"nbiPsm", "Pisma", 483, false, pokazany},
    {"nbiPwz", "Wzory pism", 486, false, pokazany},
    {"nbiPps", "Boksy", 0, false, pokazany},
    {"nbgrZamowienia", "ZAMÓWIENIA", 0, true, prawo("UPR_ZMW")},
    {"nbiDewZo", "Od odbiorców", 1003, false, prawo("UPR_ZMW")},
    {"nbiZsz", "Szczegóły", 199, false, prawo("UPR_ZMW")},
    {"nbiDewZd", "Do dostawców", 155, false, prawo("UPR_ZMW")},
    {"nbiNsrSz", "Archiwum", 134, false, prawo("UPR_ZMW")},
    {"nbiZamZpt", "Zapotrzebowanie", 1017, false, {R::KopiaINieB, "nbgrZamowienia", "nbgrProdukcja"}},
    {"nbiEtykietyZamowien", "Etykiety zamówień", 317, false, prawo("UPR_ZMW")},
    {"nbgrMagazyn", "MAGAZYN", 0, true, prawo("UPR_MGZ")},
    {"nbiSmg", "Stany", 23, false, prawo("UPR_MGZ_STN")},
    {"nbiSmgPrd", "Partie", 211, false, prawo("UPR_MGZ_STN")},
    {"nbiDewDs", "Dostawy", 118, false, prawo("UPR_MGZ_DST")},
    {"nbiDewZk", "Zakupy", 33, false, {R::KopiaJednego, "nbiDewDs"}},
    {"nbiDewWd", "Wydania", 117, false, prawo("UPR_MGZ_WDN")},
    {"nbiPrd", "Asortyment", 16, false, prawo("UPR_MGZ")},
    {"nbiCch", "Cechy asortymentu", 226, false, prawo("UPR_MGZ")},
    {"nbiPrtKjk", "Kontrola jakości partii", 302, false, prawo("UPR_MGZ_KJK")},
    {"nbiMagazyny", "Magazyny", 3, false, prawo("UPR_MGZ")},
    {"nbiInwentaryzacje", "Inwentaryzacje", 197, false, prawo("UPR_MGZ_STN_INW")},
    {"nbiWycenaRozchodu", "Wycena rozchodu", 339, false, prawo("UPR_MGZ_WCN")},
    {"nbgrProdukcja", "PRODUKCJA", 0, true, prawo("UPR_PRD")},
    {"nbiProdukcja", "Planowanie", 1002, false, prawo("UPR_PRD_ZPR_PLN")},
    {"nbiProdukcja2", "Planowanie zleceń", 1004, false, prawo("UPR_PRD_ZPR_PLN")},
    {"nbiPrzydzielanie", "Przydzielanie zleceń", 0, false, {R::ObaPrawa, "UPR_PRD_ZPR_PLN", "UPR_PRC_EPR"}},
    {"nbMszPrd", "Maszyny", 249, false, prawo("UPR_PRD_ZPR_PLN")},
    {"nbiZpr", "Zlecenia", 30, false, prawo("UPR_PRD_ZPR")},
    {"nbZprKalendarz", "Kalendarz zleceń", 0, false, prawo("UPR_PRD_ZPR")},
    {"nbiZpt", "Zapotrzebowanie", 29, false, prawo("UPR_PRD")},
    {"nbiZprPzKjk", "Kontrola jakości", 303, false, vyn},
    {"nbiEcz", "RCP", 494, false, prawo("UPR_PRD")},
    {"nbiKalendarzRcp", "Kalendarz RCP", 0, false, prawo("UPR_PRD")},
    {"nbiRaportProdukcji", "Raport z produkcji", 1028, false, prawo("UPR_PRD")},
    {"nbiTerminal", "Terminal", 382, false, zawsze},
    {"nbgrSprzedaz", "SPRZEDAŻ", 0, true, prawo("UPR_SPR")},
    {"nbiDewSpr", "Dokumenty", 183, false, prawo("UPR_SPR_LDK")},
    {"nbiSzbSpr", "Szybka Sprzedaż", 1006, false, {R::JednoZPraw, "UPR_SPR_LDK", "UPR_SPR_WDK"}},
    {"nbiCenniki", "Cenniki", 5, false, prawo("UPR_SPR_CNN")},
    {"nbiRejestryVat", "Rejestry VAT", 82, false, prawo("UPR_SPR_KSG")},
    {"nbiAbonamenty", "Abonamenty", 253, false, prawo("UPR_SPR")},
    {"nbgrLogistyka", "TRANSPORT", 0, true, {R::PrawoLubKopia, "UPR_LGS", "nbiIntrastat", "nbiKodyCN"}},
    {"nbiLogistyka2", "Planowanie", 0, false, prawo("UPR_LGS")},
    {"nbiLogistyka", "Planowanie Stare", 96, false, zawsze},
    {"nbiTsm", "Tabor samochodowy", 98, false, prawo("UPR_LGS")},
    {"nbiTrs", "Trasy", 99, false, prawo("UPR_LGS")},
    {"nbiListPrzewozowy", "List przewozowy CMR", 238, false, prawo("UPR_LGS")},
    {"nbiIntrastat", "Ewidencja Intrastat", 80, false, {R::ObaPrawa, "UPR_SPR_DKM_IMD", "UPR_MGZ_DST"}},
    {"nbiKodyCN", "Kody CN", 28, false, prawo("UPR_MGZ")},
    {"nbgrFinanse", "FINANSE", 0, true, dowolny},
    {"nbiFnn", "Finanse", 18, false, prawo("UPR_FNN_EWD")},
    {"nbiRzr", "Rozrachunki", 74, false, prawo("UPR_FNN_RZR")},
    {"nbiDfn", "Dokumenty", 124, false, prawo("UPR_FNN_DKM")},
    {"nbiWlt", "Waluty obce", 8, false, dowolny},
    {"nbiRkb", "Rejestry K/B", 20, false, prawo("UPR_FNN_EWD")},
    {"nbiBanki", "Banki", 4, false, dowolny},
    {"nbiOdsetki", "Odsetki ustawowe", 126, false, dowolny},
    {"nbgrAnalizy", "ANALIZY", 0, true, pokazany},
    {"nbiAnalizy", "Analizy i raporty", 1019, false, pokazany},
    {"nbrMRP", "MRP", 0, true, prawo("UPR_MRP")},
    {"nbiMRP", "MRP", 1022, false, prawo("UPR_MRP")},
    {"nbrTechnologie", "TECHNOLOGIE", 0, true, prawo("UPR_PRD")},
    {"nbiTechnologia", "Technologie", 0, false, prawo("UPR_PRD")},
    {"nbiGpr", "Grupy produktów", 102, false, prawo("UPR_PRD")},
    {"nbiRcp", "Receptury", 215, false, prawo("UPR_PRD_RCP")},
    {"nbiOtc", "Operacje technologiczne", 108, false, prawo("UPR_PRD")},
    {"nbiTgn", "Typy gniazd prod.", 138, false, prawo("UPR_PRD")},
    {"nbiGprd", "Gniazda produkcyjne", 139, false, prawo("UPR_PRD")},
    {"nbiCzn", "Czynności", 50, false, prawo("UPR_PRD")},
    {"nbiKpr", "Grupy produkcyjne surowców", 103, false, prawo("UPR_PRD")},
    {"nbrMaszyny2", "CMMS", 0, true, prawo("UPR_MSZ")},
    {"nbiInfo", "Do zrobienia", 0, false, prawo("UPR_MSZ_ZLC")},
    {"nbiMsz2", "Obiekty", 186, false, prawo("UPR_MSZ_URZ")},
    {"nbiMszBudynki", "Budynki", 0, false, prawo("UPR_MSZ_URZ")},
    {"nbiDzl", "Czynności", 444, false, prawo("UPR_MSZ_CZN")},
    {"nbiSrw2", "Zlecenia", 367, false, prawo("UPR_MSZ_ZLC")},
    {"nbiSzg2", "Zgłoszenia awarii", 368, false, prawo("UPR_MSZ_ZAW")},
    {"nbiSrwKalendarz", "Kalendarz", 0, false, {R::JednoZPraw, "UPR_MSZ_ZLC", "UPR_MSZ_ZAW"}},
    {"nbiMszWypozyczenia", "Wypożyczenia obiektów", 458, false, prawo("UPR_MSZ_URZ_WZW")},
    {"nbiLne", "Linie produkcyjne", 446, false, prawo("UPR_MSZ_URZ_LPR")},
    {"nbiMszSlowniki", "Słowniki", 0, false, prawo("UPR_MSZ")},
    {"nbgrPrewencja", "PREWENCJA", 0, true, prawo("UPR_MSZ_PREWENCJA")},
    {"nbiDpl", "Harmonogram", 530, false, prawo("UPR_MSZ_PREWENCJA")},
    {"nbiSpc", "Realizacja", 0, false, prawo("UPR_MSZ_PREWENCJA")},
    {"nbiMszPlanPv", "Plan czynności", 0, false, prawo("UPR_MSZ_PREWENCJA")},
    {"nbrPracownicy", "PRACOWNICY", 0, true, prawo("UPR_PRC")},
    {"nbiPrc", "Pracownicy", 104, false, prawo("UPR_PRC_EPR")},
    {"nbiRjs", "Rejestratory", 1021, false, prawo("UPR_PRC_RJS")},
    {"nbiKrt", "Karty", 309, false, prawo("UPR_PRC_KRT")},
    {"nbiOdc", "Odczyty", 363, false, prawo("UPR_PRC_ODC")},
    {"nbiKlnPrc", "Kalendarz pracy", 0, false, prawo("UPR_PRC_KPR")},
    {"nbiPrcKln", "Kalendarz pracowników", 0, false, prawo("UPR_PRC_KPR")},
    {"nbiRozliczenia", "Rozliczenia", 1023, false, prawo("UPR_PRC_RZL")},
    {"nbgrMagazynUR", "CZĘŚCI", 0, true, prawo("UPR_MSZ_MCZ")},
    {"nbiPrdMsz", "Magazyn", 0, false, prawo("UPR_MSZ_MCZ")},
    {"nbiMszWydania", "Wydania", 0, false, prawo("UPR_MSZ_MCZ_WDN")},
    {"nbiMszPrzyjecia", "Dostawy", 0, false, prawo("UPR_MSZ_MCZ_DST")},
    {"nbgrSerwis", "SERWIS", 0, true, zawsze},
    {"nbiSerwisMsz", "Produkty", 0, false, pokazany},
    {"nbiSerwisSrw", "Zlecenia", 0, false, pokazany},
    {"nbiRkl", "Reklamacje", 1024, false, pokazany},
    {"nbiSerwisKalendarzZlecen", "Kalendarz zleceń", 0, false, vyn},
    {"nbgrProdukcjaUR", "PRODUKCJA UR", 0, true, vyn},
    {"nbiZln", "Zlecenia produkcji", 523, false, vyn},
    {"nbiWrb", "Wyroby", 521, false, vyn},
    {"nbiZlnKln", "Kalendarz produkcji", 0, false, vyn},
    {"nbgrTarvo", "SYSTEM", 0, true, pokazany},
    {"nbiPomoc", "Pomoc", 1026, false, zawsze},
    {"nbiSerwis", "Serwis", 1008, false, {R::NazwaProgramu, "TARVO"}},
    {"nbiTarvoAdmin", "TarvoAdmin", 1016, false, zawsze},
    {"nbiTesty", "Testy", 352, false, vyn},
};

// Pairs an item with a view by object name, since nbiSerwisMsz has tag 0 and could not be found by
// tag. The same item has a row in kOtwieracze, and the two rows must keep the same name.
constexpr WidokPozycji kWidokiPozycji[] = {
    {"nbiSerwisMsz", "V_MASZYNY_SERWIS"},
};

// Each name must match a group row of kPasek exactly. Nothing checks this at compile time, so
// renaming a group there without changing it here quietly drops it from this list.
constexpr const char *kZwiniete[] = {"nbgrCrm", "nbgrZamowienia", "nbgrProdukcja", "nbgrSprzedaz", "nbgrLogistyka",
                                     "nbgrFinanse"};

// Exceptions for opening a list by its tag. The four texts are the frame, the logic object, the
// SQL object and the parameters. The frame is null in every row because the tag already identifies
// it. Example: nbiSmg has tag 23, whose row sets the logic to MI_PRD and leaves the SQL entry
// null. Tags are unique and ascending; keep them so. Tag 231 is carried by no menu or bar row, so
// a tag missing from those tables does not prove its row here unused.
constexpr PolecenieRamki kParametryTagow[] = {
    {5, {nullptr, nullptr, nullptr, "POKAZ_NIEAKTYWNE"}},
    {10, {nullptr, nullptr, nullptr, "POKAZ_NIEAKTYWNYCH"}},
    {20, {nullptr, "MI_RBN", "MI_RBN", ""}},
    {23, {nullptr, "MI_PRD", nullptr, ""}},
    {29, {nullptr, "MI_PRD", "MI_SZT", "_@DONT_REFRESH"}},
    {33, {nullptr, "MI_DEW", nullptr, ""}},
    {70, {nullptr, nullptr, nullptr, "POKAZ_NIEAKTYWNYCH"}},
    {74, {nullptr, "MI_RZR", nullptr, ""}},
    {102, {nullptr, nullptr, nullptr, "POKAZ_NIEAKTYWNE"}},
    {117, {nullptr, "MI_DEW", nullptr, ""}},
    {118, {nullptr, "MI_DEW", nullptr, ""}},
    {134, {nullptr, "-1", "MI_NMRSRJ", ""}},
    {155, {nullptr, "MI_DEW", nullptr, ""}},
    {183, {nullptr, "MI_DEW", nullptr, ""}},
    {199, {nullptr, "MI_ZSZ", "MI_ZSZ", ""}},
    {211, {nullptr, "MI_PRD", "MI_PDK", ""}},
    {215, {nullptr, "MI_RCP", "MI_RCP", ""}},
    {231, {nullptr, "MI_EPR", nullptr, ""}},
    {249, {nullptr, "MI_EPR", nullptr, ""}},
    {302, {nullptr, "MI_KJK", nullptr, ""}},
    {303, {nullptr, "-1", nullptr, ""}},
    {352, {nullptr, "-1", nullptr, ""}},
    {494, {nullptr, "MI_ECZ", "MI_GLBECZ", ""}},
};

// Here the tag is a command number and not a list, so every row has to name its frame. Example:
// nbiZamZpt has tag 1017, which opens MI_ZPT with logic MI_PRD, SQL MI_SZT and the parameters
// ZPT_ZAM and _@DEFAULT_FILTERS. Other command tags of the bar, such as 1002 or 1008, have no row,
// so this table alone cannot serve every command.
constexpr PolecenieRamki kPoleceniaRamek[] = {
    {1001, {"MI_KLN2", nullptr, nullptr, nullptr}},
    {1006, {"MI_SZBSPR", nullptr, nullptr, nullptr}},
    {1010, {"MI_DPWRPMM", "-1", nullptr, ""}},
    {1014, {"MI_OPROGRAMIE", nullptr, nullptr, nullptr}},
    {1017, {"MI_ZPT", "MI_PRD", "MI_SZT", "ZPT_ZAM|_@DEFAULT_FILTERS"}},
    {1019, {"MI_ANALIZY", nullptr, nullptr, nullptr}},
    {1021, {"MI_RJS", nullptr, nullptr, "TYP_URZADZENIA=REJESTRATOR"}},
    {1023, {"MI_RZL", nullptr, nullptr, ""}},
    {1024, {"MI_RZG", nullptr, nullptr, "_@HIDE_TITLE"}},
    {1025, {"MI_LNE", nullptr, nullptr, ""}},
};

// Looked up by object name, which lets items with equal tags open different frames: Maszyny1 and
// nbiMsz2 both have tag 186, but only nbiMsz2 has a row here, with UKRYJ_BUDYNKI. Every bar link
// with tag 0 needs a row, as its tag leads nowhere. Parameters are separated by "|", each a bare
// flag or KEY=VALUE: "_@HIDE_TITLE|PCZ_NUMER=4" is one flag and one pair. The "-3" of nbiMszPlanPv
// is the logic index of a pivot, matching its PV_ name.
constexpr Otwieracz kOtwieracze[] = {
    {"nbiPps", {"MI_PPS", "MI_PPS", "MI_PPS", "_@HIDE_TITLE"}},
    {"nbiEtykietyZamowien", {"Tag", "Tag", "Tag", "_MI=#MI_DEWZO"}},
    {"miEtykietyZamowien", {"Tag", "Tag", "Tag", "_MI=#MI_DEWZO"}},
    {"nbiPrzydzielanie", {"MI_DD_PRODUKCJA", "=", "=", "MANAGERID=PRZYDZIELENIE|TITLE= PRZYDZIELANIE ZLECEŃ "}},
    {"nbZprKalendarz", {"MI_KALENDARZ", "=", "=", "TITLE= KALENDARZ - ZLECENIA PRODUKCYJNE |TYP=ZPR"}},
    {"nbiKalendarzRcp", {"MI_KLNRCP", "MI_ECZ", "MI_KLNRCP", "TITLE= KALENDARZ - RCP "}},
    {"nbiTerminal", {"MI_TRMPRD", "MI_ECZ", "MI_ECZ", "TITLE= · TERMINAL · "}},
    {"nbiLogistyka2", {"MI_DD_TRANSPORT", "=", "=", "MANAGERID=PLANOWANIE_TRANSPORTU|TITLE= PLANOWANIE TRANSPORTU "}},
    {"nbiTechnologia", {"MI_DD_TECHNOLOGIE", "=", "=", "MANAGERID=TECHNOLOGIE|TITLE= TECHNOLOGIE "}},
    {"nbiInfo", {"MI_MSZ_DO_ZROBIENIA_TREE", "=", "=", "TITLE=DO ZROBIENIA"}},
    {"nbiMsz2", {"MI_MSZ", "MI_MSZ", "MI_MSZ", "_@HIDE_TITLE|UKRYJ_BUDYNKI"}},
    {"nbiMszBudynki", {"MI_MSZ_BUDYNKI", "MI_MSZ", "MI_MSZ_BUDYNKI", "_@HIDE_TITLE"}},
    {"nbiSrwKalendarz", {"MI_MSZKLN", "MI_SRW", "MI_MSZKLN", "TITLE= KALENDARZ - ZLECENIA SERWISOWE |PRZYSZLY_OKRES"}},
    {"nbiMszSlowniki", {"MI_MSZ_SLOWNIKI_TREE", "=", "=", "TITLE=SŁOWNIKI"}},
    {"nbiDpl", {"MI_SDZ", "MI_SRWDZL", "MI_SRWDZL", "_@HIDE_TITLE|_@MULTISELECT|EDIT_GRID_FIELD"}},
    {"nbiSpc", {"MI_SPCPRC", "MI_SPC", "MI_SPCPRC", "_@HIDE_TITLE|_@DISABLE_EDITING|_@DISABLE_LOGIC"}},
    {"nbiMszPlanPv", {"PV_MSZ_PLAN", "-3", "MI_DPL", "_@HIDE_TITLE|PCZ_NUMER=4"}},
    {"nbiPrc", {"MI_DD_PRACOWNICY", "=", "=", "MANAGERID=PRACOWNICY|TITLE= PRACOWNICY "}},
    {"nbiKlnPrc", {"MI_KALENDARZ", "=", "=", "TYP=PRC"}},
    {"nbiPrcKln", {"MI_PRCKLN", "0", "0", "TITLE= KALENDARZ - PRACOWNICY |PRZYSZLY_OKRES"}},
    {"nbiPrdMsz", {"MI_SMG", "MI_PRD", "MI_SMG", "CZESC"}},
    {"nbiMszWydania", {"MI_DEWMGZWD", "MI_DEW", "MI_DEWMGZWD", "MAGAZYN_CZESCI_UR|_@HIDE_TITLE"}},
    {"nbiMszPrzyjecia", {"MI_DEWMGZDS", "MI_DEW", "MI_DEWMGZDS", "MAGAZYN_CZESCI_UR|_@HIDE_TITLE"}},
    {"nbiSerwisMsz", {"MI_MSZSRW", "MI_MSZ", "MI_MSZSRW", "_@HIDE_TITLE"}},
    {"nbiSerwisSrw", {"MI_SRW", "MI_SRW", "MI_SRW", "_@HIDE_TITLE|TRYB_SERWIS"}},
    {"nbiSerwisKalendarzZlecen",
     {"MI_KALENDARZ", "=", "=", "TITLE= KALENDARZ - ZLECENIA SERWISOWE |TYP=SRW|WARIANT=SERWIS"}},
    {"nbiZlnKln", {"MI_ZLNKLN", "0", "0", "TITLE= KALENDARZ PRODUKCJI "}},
    {"miZalaczniki", {"MI_GLBZLC", "MI_ZLC", "MI_ZLC", "TITLE= · ZAŁĄCZNIKI · "}},
    {"miWycenaRozchodu", {"MI_WRZ", "MI_WRZ", "MI_WRZ", nullptr}},
    {"miKolektory", {"MI_RJS", "-1", "MI_RJS", "TYP_URZADZENIA=KOLEKTOR"}},
    {"miCmr", {"MI_CMR", "MI_CMR", "MI_CMR", nullptr}},
    {"miRcp", {"MI_RCPWSZ", "MI_RCP", "MI_RCP", nullptr}},
    {"miEtarvo", {"MI_ETARVO", "=", "=", nullptr}},
    {"test1", {"MI_DEWFWS", "MI_DEW", "MI_DEWFWS", nullptr}},
};

// Menu items that open the list of their tag.
constexpr const char *kListyMenu[] = {
    "Aktywno1", "Projekty1", "miGpu", "miCechyAsortymentu", "miJm", "miSvt", "miSchematyOpakowan", "miIntrastat",
    "miKcn", "miMgz", "miInw", "miSzp", "miPlj", "miKlj", "miRejestryVat", "miAbn", "miPrzesylki", "miKpr",
    "miOtc", "miTgn", "miGpd", "miCzn", "Maszyny1", "Grupymaszyn1", "Typymaszyn1", "Naprawy1", "Banki1", "miOus",
    "miTkr", "miDgr", "miDkm", "miUzt", "miKmp", "Historialogowa1", "Hi1", "miKopie",
};

// The items of the menu "Motywy", by caption: each names its style sheet Skins/<caption>.qss.
constexpr const char *kMotywy[] = {
    "Black", "Blue", "Caramel", "Coffee", "Darkroom", "DarkSide", "Foggy", "GlassOceans", "iMaginary", "Lilian",
    "LiquidSky", "LondonLiquidSky", "McSkin", "MoneyTwins", "Office2007Black", "Office2007Blue", "Office2007Green",
    "Office2007Pink", "Office2007Silver", "Office2010Black", "Office2010Blue", "Office2010Silver", "Pumpkin",
    "Seven", "Sharp", "Silver", "Springtime", "Stardust", "Summer2008", "UserSkin", "Valentine", "Xmas2008Blue",
};

// Maps a menu item to a command number that need not equal its tag: miCenyDoZatwierdzenia has tag
// 130 but runs 1011. Some commands are shared with the bar, as 1008 with nbiSerwis and 1016 with
// nbiTarvoAdmin, so changing what such a command does affects both places. 1010 and 1014 find
// their frames in kPoleceniaRamek.
constexpr PolecenieMenu kPoleceniaMenu[] = {
    {"miZglosProblem", 1008},     {"miOProgramie", 1014}, {"miUruchomTarvoAdmin", 1016},
    {"miCenyDoZatwierdzenia", 1011}, {"miRaportNiezgodnosciMM", 1010}, {"miKmpEdc", 1027},
};

// Name and value pairs, all kept as text, numbers and dates included, so a reader that needs
// another type must convert them. Names are unique. WRS_KOD and WERSJA_BAZY are separate entries:
// the version of the program and the version of the database are stated independently and a
// release may have to change both.
constexpr WpisBudowy kBudowa[] = {
    {"PRG_ID", "63"},
    {"PRG_KOD", "Tarvo"},
    {"PRG_NAZWA", "TARVO: system zarządzania przedsiębiorstwem produkcyjnym i utrzymaniem ruchu"},
    {"PRG_DATA_ROZPOCZECIA", "2005-04-21"},
    {"WRS_ID", "1617"},
    {"WRS_KOD", "2.2"},
    {"WRS_DATA_WYDANIA", "2011-04-11"},
    {"WRS_BRANCH", "2.2"},
    {"WRS_EDYCJA", "RC"},
    {"WRS_EDYCJA_LICZNIK", ""},
    {"WRS_BUILD", "563"},
    {"WRS_CZAS_REWIZJI", "2013-06-17 06:23:27"},
    {"PRN_COPYRIGHT", "© Autorzy programu TARVO. Program udostępniany na licencji GPL-3.0."},
    {"WERSJA_BAZY", "2.2.3125"},
    {"WERSJA_PELNA_EXE", ""},
};
// clang-format on

}   // namespace

// Stands outside the unnamed namespace so that other files can use it. A const object at namespace
// scope is private to its file unless an earlier declaration says extern, so the declaration in
// the header must stay visible here. The second const keeps the pointer itself from being
// redirected.
const char *const CopyrightZuno = "© Autorzy programu ZUNO. Program udostępniany na licencji GPL-3.0.";

// Parents are named by object name and each stands before its children, so a builder can go
// through the rows once and find the parent already made. Keep that order when adding rows. An
// item without a parent, such as miFirma, is a top-level menu.
std::span<const ElementMenu> ElementyMenu()
{
    // The array has static storage, so the returned view stays valid for the whole run and owns
    // nothing. Its length comes from the array type: a new row needs no count changed anywhere.
    return kMenu;
}

// Object names are the keys, because captions repeat: "Zlecenia" is the caption of nbiZpr, nbiSrw2
// and nbiSerwisSrw. The user's layout file records groups in bar order and favourites by item
// index, so look at WczytajUkladNawigacji before inserting or moving rows.
std::span<const ElementPaska> ElementyPaska()
{
    // Captions hold Polish letters as narrow text, so this source must stay in UTF-8 and a caller
    // has to decode them as such, not as Latin-1.
    return kPasek;
}

// Returned as a list although it has a single row now, so another item can get a view without
// changes to the callers' interface.
std::span<const WidokPozycji> WidokiPozycji()
{
    return kWidokiPozycji;
}

// Gives plain names and not rows, so a caller has to find each group itself. Groups left out, for
// example nbgrMagazyn, are simply absent; there is no opposite list to keep in step.
std::span<const char *const> GrupyZwiniete()
{
    return kZwiniete;
}

// Most tags have no row here, for example 16 of nbiPrd, so finding none is a normal result and
// means no special settings. In a row, a null entry and an empty text are different values; keep
// the difference when editing.
std::span<const PolecenieRamki> ParametryTagow()
{
    return kParametryTagow;
}

// Has the same row type as ParametryTagow, but here the frame entry is always filled. The two
// tables share no tag: the highest there is 494 and the lowest here is 1001.
std::span<const PolecenieRamki> PoleceniaRamek()
{
    return kPoleceniaRamek;
}

// Rows for bar links and menu items stand in one table, told apart only by object name.
// nbiEtykietyZamowien and miEtykietyZamowien have equal settings in two rows, so a change to one
// has to be repeated in the other.
std::span<const Otwieracz> Otwieracze()
{
    return kOtwieracze;
}

// Each name listed has a non-zero tag in kMenu, which it needs because the tag selects the list.
// No name here also appears in kOtwieracze or kPoleceniaMenu, so a menu item has one way to open.
// miGpr and miGcn are left out although they have tags: the window has handlers of its own for
// them.
std::span<const char *const> ListyMenu()
{
    return kListyMenu;
}

// The text is at once the caption, the style sheet's file name and the name by which PozycjaMotywu
// finds the item, so renaming an entry means renaming its file and can orphan a user's stored
// choice. "Office2010Silver" must remain, as UstawMotyw falls back to it.
std::span<const char *const> Motywy()
{
    return kMotywy;
}

// Holds only menu items that run a command; bar links carry their command number directly as the
// tag. A menu item added here should not be put in kListyMenu as well, or it would have two
// actions.
std::span<const PolecenieMenu> PoleceniaMenu()
{
    return kPoleceniaMenu;
}

// The values are fixed when the program is built. PublikujInformacjeBudowy is the step that
// publishes them at the start of the creation chain, so later steps can read them by name;
// renaming an entry here breaks such lookups without a compile error.
std::span<const WpisBudowy> InformacjeBudowy()
{
    return kBudowa;
}

}   // namespace tarvo::glowne
