// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynTarvo_Prd_Def.h"

#include "uvynDefinicje.h"
#include "uvynPrezentacjaAkcja.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

// Builds the production definitions: recipes, order positions, serial numbers, stages and workers,
// then the sources for analyses, the column sets over them and the actions that open them. The
// parts are tied by name: an action names a source and a set, a set entry names a source and a
// field, and the source describes that field. The constructor works in that direction, with tables
// and sources first, then sets, and actions last. V_SKLADNIKI_RECEPTURY joins PRODUKTY, which
// TvynTarvo_Mgz builds, so the warehouse definitions have to run before these.
const vynPoleDef kReceptury[] = {
    {"ID", nullptr, " TYP=FT_INT, OPIS=Id, DEFAULT=, GENERATOR=G_RCP_ID,", " VISIBLE,AUTOINCREMENT, REQ,"},
    {"FK_PRD", nullptr, " TYP=FT_INT, OPIS=FK_PRD, DEFAULT=,", " VISIBLE,"},
    {"KOD", nullptr, " TYP=FT_STR, OPIS=Kod, DEFAULT=,", " VISIBLE,"},
    {"OPIS", nullptr, " TYP=FT_STR, OPIS=Opis, DEFAULT=,", " VISIBLE,"},
    {"UZT_ID", nullptr, " TYP=FT_INT, OPIS=UZT_ID, DEFAULT=,", " VISIBLE,"},
    {"DOMYSLNA", nullptr, " TYP=FT_INT, OPIS=Domyślna, DEFAULT=,", " VISIBLE,"},
    {"ILOSC_PRODUKTU", nullptr, " TYP=FT_FLOAT, OPIS=ILOSC_PRODUKTU, DEFAULT=,", " VISIBLE,"},
    {"FK_TPR", nullptr, " TYP=FT_INT, OPIS=FK_TPR, DEFAULT=,", " VISIBLE,"},
    {"NOWY", nullptr, " TYP=FT_INT, OPIS=NOWY, DEFAULT=,", " VISIBLE,"},
    {"NIEAKTYWNY", nullptr, " TYP=FT_INT, OPIS=NIEAKTYWNY, DEFAULT=,", " VISIBLE,"},
    {"SYSTEMOWY", nullptr, " TYP=FT_INT, OPIS=SYSTEMOWY, DEFAULT=,", " VISIBLE,"},
};

// An ingredient row belongs to a recipe through FK_RCP, the one relation the constructor declares
// for it. It also holds three product keys, FK_PRD, FK_PRD_SKLADNIK and FK_PRD_DOMYSLNY, none of
// which is declared as a relation, so do not assume that a join to PRODUKTY goes through them.
// KATEGORIA_PRD is not a column of the set SKLADNIKI_RECEPTUR, yet
// TARVO_PREZENTACJA_WYKORZYSTANIE_SUROWCA filters on it, so it has to stay.
const vynPoleDef kSkladnikiReceptury[] = {
    {"ID", nullptr, " TYP=FT_INT, OPIS=ID, DEFAULT=, GENERATOR=G_SRC_ID,", " VISIBLE,AUTOINCREMENT, REQ,"},
    {"FK_RCP", nullptr, " TYP=FT_INT, OPIS=FK_RCP, DEFAULT=,", " VISIBLE,"},
    {"FK_PRD", nullptr, " TYP=FT_INT, OPIS=FK_PRD, DEFAULT=,", " VISIBLE,"},
    {"ILOSC", nullptr, " TYP=FT_FLOAT, OPIS=Zużycie, DEFAULT=,", " VISIBLE,"},
    {"OPIS", nullptr, " TYP=FT_STR, OPIS=Przeznaczenie, DEFAULT=,", " VISIBLE,"},
    {"KATEGORIA_PRD", nullptr, " TYP=FT_INT, OPIS=KATEGORIA_PRD, DEFAULT=,", " VISIBLE,"},
    {"UZT_ID", nullptr, " TYP=FT_INT, OPIS=UZT_ID, DEFAULT=,", " VISIBLE,"},
    {"PEG_KPR", nullptr, " TYP=FT_INT, OPIS=PEG_KPR, DEFAULT=,", " VISIBLE,"},
    {"GRUPY_CENOWE", nullptr, " TYP=FT_INT, OPIS=GRUPY_CENOWE, DEFAULT=,", " VISIBLE,"},
    {"UZUPELNIJ_AUTOMATYCZNIE", nullptr, " TYP=FT_INT, OPIS=UZUPELNIJ_AUTOMATYCZNIE, DEFAULT=,", " VISIBLE,"},
    {"FK_SRC_UZUPELNIJ", nullptr, " TYP=FT_INT, OPIS=FK_SRC_UZUPELNIJ, DEFAULT=,", " VISIBLE,"},
    {"FK_TOP", nullptr, " TYP=FT_INT, OPIS=FK_TOP, DEFAULT=,", " VISIBLE,"},
    {"FK_PRD_SKLADNIK", nullptr, " TYP=FT_INT, OPIS=FK_PRD_SKLADNIK, DEFAULT=,", " VISIBLE,"},
    {"FK_KPR_SKLADNIK", nullptr, " TYP=FT_INT, OPIS=FK_KPR_SKLADNIK, DEFAULT=,", " VISIBLE,"},
    {"GRUPY_CENOWE_ZASADY", nullptr, " TYP=FT_INT, OPIS=GRUPY_CENOWE_ZASADY, DEFAULT=,", " VISIBLE,"},
    {"FK_PRD_DOMYSLNY", nullptr, " TYP=FT_INT, OPIS=FK_PRD_DOMYSLNY, DEFAULT=,", " VISIBLE,"},
    {"OKRESLENIE_ILOSCI", nullptr, " TYP=FT_INT, OPIS=OKRESLENIE_ILOSCI, DEFAULT=,", " VISIBLE,"},
    {"PRZEPISZ_PARTIE", nullptr, " TYP=FT_INT, OPIS=PRZEPISZ_PARTIE, DEFAULT=,", " VISIBLE,"},
};

// A position of a production order. FK_ZPR leads up to the order, FK_NSR to the serial number
// being made and FK_ZPRPZ_DEW_ZAMOWIENIE to the document register. Stages point back here through
// FK_ZPRPZ. Several analysis sources repeat fields of this table under the prefix ZPRPZ_, for
// example ZPRPZ_DATA_ZAKONCZENIA; the quantity already has that prefix in the table itself, so its
// name stays ZPRPZ_ILOSC there.
const vynPoleDef kZlecenieProdukcyjnePozycje[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_ZPRPZ_ID,", " AUTOINCREMENT,"},
    {"FK_ZPR", " D_IDN", " OPIS=FK_ZPR,", ""},
    {"UZT_ID", " D_ID", " OPIS=UZT_ID,", ""},
    {"STATUS", " D_STATUS", " OPIS=STATUS,", ""},
    {"DATA_ROZPOCZECIA", " D_DATA", " OPIS=DATA_ROZPOCZECIA,", ""},
    {"DATA_ZAKONCZENIA", " D_DATA", " OPIS=DATA_ZAKONCZENIA,", ""},
    {"RD_ILOSC_ETAPOW", " D_ILOSC_C", " OPIS=RD_ILOSC_ETAPOW,", ""},
    {"FK_NSR", " D_ID", " OPIS=FK_NSR,", ""},
    {"ANULOWANO", " D_BOOL", " OPIS=ANULOWANO,", ""},
    {"UWAGI", " D_UWAGI", " OPIS=UWAGI,", ""},
    {"ZPRPZ_ILOSC", " D_ILOSC", " OPIS=ZPRPZ_ILOSC,", ""},
    {"NUMER_PARTII", " D_NUMER_SERYJNY", " OPIS=NUMER_PARTII,", ""},
    {"ROZDZIEL_ILOSC", " D_BOOL", " OPIS=ROZDZIEL_ILOSC,", ""},
    {"ZAMOWIENIE_TYDZIEN_PRODUKCYJNY", " D_STATUS", " OPIS=ZAMOWIENIE_TYDZIEN_PRODUKCYJNY,", ""},
    {"KONTROLA_JAKOSCI", " D_STATUS", " OPIS=KONTROLA_JAKOSCI,", ""},
    {"FK_ZPRPZ_DEW_ZAMOWIENIE", " D_IDN", " OPIS=FK_ZPRPZ_DEW_ZAMOWIENIE,", ""},
};

// Holds two keys to products, FK_PRD and FK_PRD_BAZOWY, so anything that joins PRODUKTY from here
// has to say which one it means. A place within a set of goods is described by three fields,
// NUMER_KOMPLETU, KOMPLET_LP and KOMPLET_ZNAK. V_ROZLICZENIE_PRACOWNIKOW repeats them under the
// same names, while V_ZSR_PRC gives each its own prefix.
const vynPoleDef kNumerySeryjne[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_NSR_ID,", " AUTOINCREMENT,"},
    {"NUMER_SERYJNY", " D_NUMER_SERYJNY", " OPIS=NUMER_SERYJNY,", ""},
    {"SYSTEMOWY", " D_BOOL", " OPIS=SYSTEMOWY,", ""},
    {"STATUS_PRODUKCJI", " D_STATUS", " OPIS=STATUS_PRODUKCJI,", ""},
    {"STATUS_TRANSPORTU", " D_STATUS", " OPIS=STATUS_TRANSPORTU,", ""},
    {"FK_ZSZ", " D_IDN", " OPIS=FK_ZSZ,", ""},
    {"FK_DEW_ZAMOWIENIE", " D_ID", " OPIS=FK_DEW_ZAMOWIENIE,", ""},
    {"FK_PRD", " D_ID", " OPIS=FK_PRD,", ""},
    {"NUMER_KOMPLETU", " D_ID", " OPIS=NUMER_KOMPLETU,", ""},
    {"KOMPLET_LP", " D_ID", " OPIS=KOMPLET_LP,", ""},
    {"KOMPLET_ZNAK", " D_ZNAK", " OPIS=KOMPLET_ZNAK,", ""},
    {"CENA_SPRZEDAZY_NETTO", " D_KWOTA", " OPIS=CENA_SPRZEDAZY_NETTO,", ""},
    {"FK_PRD_BAZOWY", " D_ID", " OPIS=FK_PRD_BAZOWY,", ""},
    {"ZMIANA", " D_BOOL", " OPIS=ZMIANA,", ""},
    {"RODZAJ_PRODUKCJI", " D_STATUS", " OPIS=RODZAJ_PRODUKCJI,", ""},
    {"FK_NSI", " D_IDN", " OPIS=FK_NSI,", ""},
    {"RD_ILOSC_ZAPLANOWANA", " D_ILOSC", " OPIS=RD_ILOSC_ZAPLANOWANA,", ""},
    {"FK_NSR_MGZ", " D_IDN", " OPIS=FK_NSR_MGZ,", ""},
    {"REZERWACJA", " D_BOOL", " OPIS=REZERWACJA,", ""},
};

// One stage of an order position. There are three keys to workers: FK_PRC, FK_PRC_ROZPOCZECIE and
// FK_PRC_ZAKONCZENIE, and the constructor ties PRACOWNICY to the last. CZAS_PRACY uses the domain
// D_KWOTA, the same as STAWKA and KOSZT, while NORMA_CZASOWA uses D_ILOSC, so the domain does not
// tell time from money; go by the field.
const vynPoleDef kEtapyProdukcji[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_EPR_ID,", " AUTOINCREMENT,"},
    {"FK_ZPRPZ", " D_ID", " OPIS=FK_ZPRPZ,", ""},
    {"FK_OTC", " D_ID", " OPIS=FK_OTC,", ""},
    {"LP", " D_ID", " OPIS=LP,", ""},
    {"ZAKONCZONY", " D_BOOL", " OPIS=ZAKONCZONY,", ""},
    {"DATA_ZAKONCZENIA_OPERACJI", " D_DATACZAS", " OPIS=DATA_ZAKONCZENIA_OPERACJI,", ""},
    {"FK_UZT", " D_ID", " OPIS=FK_UZT,", ""},
    {"FK_GPD", " D_ID", " OPIS=FK_GPD,", ""},
    {"PRZYDZIELANIE_PRACOWNIKOW", " D_STATUS", " OPIS=PRZYDZIELANIE_PRACOWNIKOW,", ""},
    {"FK_PRC", " D_ID", " OPIS=FK_PRC,", ""},
    {"STAWKA", " D_KWOTA", " OPIS=STAWKA,", ""},
    {"STAWKA_ALGORYTM", " D_STATUS", " OPIS=STAWKA_ALGORYTM,", ""},
    {"UZT_ID", " D_ID", " OPIS=UZT_ID,", ""},
    {"ROZPOCZETY", " D_BOOL", " OPIS=ROZPOCZETY,", ""},
    {"DATA_ROZPOCZECIA_OPERACJI", " D_DATACZAS", " OPIS=DATA_ROZPOCZECIA_OPERACJI,", ""},
    {"ROZPOCZNIJ_AUTOMATYCZNIE", " D_BOOL", " OPIS=ROZPOCZNIJ_AUTOMATYCZNIE,", ""},
    {"KOD", " D_KOD", " OPIS=KOD,", ""},
    {"WSTRZYMANO", " D_BOOL", " OPIS=WSTRZYMANO,", ""},
    {"NOTATKA", " D_OPIS", " OPIS=NOTATKA,", ""},
    {"KOSZT", " D_KWOTA", " OPIS=KOSZT,", ""},
    {"CZAS_PRACY", " D_KWOTA", " OPIS=CZAS_PRACY,", ""},
    {"FK_PRC_ROZPOCZECIE", " D_ID", " OPIS=FK_PRC_ROZPOCZECIE,", ""},
    {"FK_PRC_ZAKONCZENIE", " D_ID", " OPIS=FK_PRC_ZAKONCZENIE,", ""},
    {"NORMA_CZASOWA", " D_ILOSC", " OPIS=NORMA_CZASOWA,", ""},
    {"STAWKA_ZA_AKORD", " D_KWOTA", " OPIS=STAWKA_ZA_AKORD,", ""},
    {"FK_MSZ", " D_IDN", " OPIS=FK_MSZ,", ""},
    {"REZERWACJA_SUROWCOW", " D_STATUS", " OPIS=REZERWACJA_SUROWCOW,", ""},
    {"KONTROLA_JAKOSCI", " D_STATUS", " OPIS=KONTROLA_JAKOSCI,", ""},
    {"ZAKONCZ_AUTOMATYCZNIE", " D_BOOL", " OPIS=ZAKONCZ_AUTOMATYCZNIE,", ""},
    {"FK_EPR_TOP", " D_IDN", " OPIS=FK_EPR_TOP,", ""},
    {"WYMAGANA_REZERWACJA", " D_BOOL", " OPIS=WYMAGANA_REZERWACJA,", ""},
    {"ILOSC_ZAKONCZONA", " D_ILOSC", " OPIS=ILOSC_ZAKONCZONA,", ""},
    {"ILOSC_DOMYSLNA", " D_ILOSC", " OPIS=ILOSC_DOMYSLNA,", ""},
    {"EDYCJA_ILOSCI", " D_BOOL", " OPIS=EDYCJA_ILOSCI,", ""},
};

// The caption of KOD is the word for a worker, so in a list this code stands for the person.
// CZAS_PRACY is D_ILOSC here but D_KWOTA in kEtapyProdukcji: equal names in two tables do not mean
// equal types, so check both before copying a row.
const vynPoleDef kPracownicy[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_PRC_ID,", " AUTOINCREMENT,"},
    {"FK_GPR", " D_ID", " OPIS=FK_GPR,", ""},
    {"KOD", " D_KOD", " OPIS=Pracownik,WIDTH=150", ""},
    {"IMIE", " D_EXTRA_M", " OPIS=Imię,", ""},
    {"NAZWISKO", " D_EXTRA_L", " OPIS=Nazwisko,", ""},
    {"SYSTEMOWY", " D_BOOL", " OPIS=SYSTEMOWY,", ""},
    {"UZT_ID", " D_ID", " OPIS=UZT_ID,", ""},
    {"STAWKA", " D_KWOTA", " OPIS=Stawka,", ""},
    {"NUMER_SERYJNY", " D_NUMER_SERYJNY", " OPIS=Identyfikator,", ""},
    {"CZAS_PRACY", " D_ILOSC", " OPIS=Czas pracy,", ""},
    {"NIEAKTYWNY", " D_BOOL", " OPIS=NIEAKTYWNY,", ""},
    {"FK_PRC_GPD", " D_IDN", " OPIS=FK_PRC_GPD,", ""},
};

// Of the analysis sources this is the one described by D_ domains; the others pass nullptr and
// write TYP=FT_... in the text. Keep to the domain form when adding a field here, so that its type
// is stated the same way as in its neighbours.
const vynPoleDef kVRprprdPrc[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_RPRPRDPRC_ID,", " AUTOINCREMENT,"},
    {"PRC_KOD", " D_KOD", " OPIS=Kod pracownika,", ""},
    {"PRC_NAZWISKO", " D_EXTRA_L", " OPIS=Nazwisko,", ""},
    {"PRC_IMIE", " D_EXTRA_M", " OPIS=Imię,", ""},
    {"KOSZT", " D_KWOTA", " OPIS=Koszt,", ""},
    {"CZAS", " D_KWOTA", " OPIS=Czas pracy,", ""},
    {"DATA", " D_DATA", " OPIS=Data zakończenia, ", ""},
    {"ZMIANA_PRACOWNIKA_STATUS", " D_STATUS", " OPIS=Status,", ""},
};

// Source of the worker analysis. It keeps pairs that are easy to mix up: FK_PRC against the
// planned worker FK_PRC_ZAPLANOWANY, the end date of production against that of the stage, and
// KOSZT against KOSZT_WG_NORM. The stage duration CZAS_TRWANIA_ETAPU is text (FT_STR) and cannot
// be added up; CZAS_RCP is the numeric time, and it is the one kAnalizaPracownicy marks with
// AREA=D.
const vynPoleDef kVRozliczeniePracownikow[] = {
    {"ID", nullptr, " OPIS=ID, GENERATOR=G_PRCRZ_ID, TYP=FT_INT,", " AUTOINCREMENT,"},
    {"PRC_KOD", nullptr, " OPIS=Pracownik, TYP=FT_STR,", ""},
    {"PRC_NAZWISKO", nullptr, " OPIS=Nazwisko, TYP=FT_STR,", ""},
    {"PRC_IMIE", nullptr, " OPIS=Imię, TYP=FT_STR,", ""},
    {"PRC_IMIE_NAZWISKO", nullptr, " OPIS=Imię i nazwisko, TYP=FT_STR,", ""},
    {"FK_ZPRPZ", nullptr, " OPIS=FK_ZPRPZ, TYP=FT_INT,", ""},
    {"FK_PRC", nullptr, " OPIS=FK_PRC, TYP=FT_INT,", ""},
    {"ZMIANA_PRACOWNIKA_STATUS", nullptr, " OPIS=ZMIANA_PRACOWNIKA_STATUS, TYP=FT_INT,", ""},
    {"FK_PRC_ZAPLANOWANY", nullptr, " OPIS=FK_PRC_ZAPLANOWANY, TYP=FT_INT,", ""},
    {"FK_OTC", nullptr, " OPIS=FK_OTC, TYP=FT_INT,", ""},
    {"EPR_KOD", nullptr, " OPIS=Etap, TYP=FT_STR,", ""},
    {"CZAS_PRACY", nullptr, " OPIS=CZAS_PRACY, TYP=FT_FLOAT,", ""},
    {"EPR_NORMA_CZASOWA", nullptr, " OPIS=Norma, TYP=FT_FLOAT,", ""},
    {"STAWKA", nullptr, " OPIS=STAWKA, TYP=FT_FLOAT,", ""},
    {"STAWKA_ALGORYTM", nullptr, " OPIS=STAWKA_ALGORYTM, TYP=FT_INT,", ""},
    {"KOSZT", nullptr, " OPIS=KOSZT, TYP=FT_FLOAT,", ""},
    {"DATA_ZAKONCZENIA_PRODUKCJI", nullptr, " OPIS=Data zakończenia produkcji, TYP=FT_DATE,", ""},
    {"DATA_ZAKONCZENIA_ETAPU", nullptr, " OPIS=Data zakończenia etapu, TYP=FT_DATE,", ""},
    {"FK_NSR", nullptr, " OPIS=FK_NSR, TYP=FT_INT,", ""},
    {"NUMER_SERYJNY", nullptr, " OPIS=Nr seryjny, TYP=FT_STR,", ""},
    {"NUMER_KOMPLETU", nullptr, " OPIS=Nr kompletu, TYP=FT_INT,", ""},
    {"KOMPLET_LP", nullptr, " OPIS=KOMPLET_LP, TYP=FT_INT,", ""},
    {"KOMPLET_ZNAK", nullptr, " OPIS=KOMPLET_ZNAK, TYP=FT_STR,", ""},
    {"PRD_KOD", nullptr, " OPIS=Produkt, TYP=FT_STR,", ""},
    {"PRD_NAZWA", nullptr, " OPIS=Nazwa, TYP=FT_STR,", ""},
    {"PRD_OPIS", nullptr, " OPIS=Opis, TYP=FT_STR,", ""},
    {"PRD_WARTOSC_NETTO", nullptr, " OPIS=Wartość [PLN netto], TYP=FT_FLOAT,", ""},
    {"EPR_STAWKA_ZA_AKORD", nullptr, " OPIS=Stawka za akord, TYP=FT_FLOAT,", ""},
    {"CZAS_TRWANIA_ETAPU", nullptr, " OPIS=CZAS_TRWANIA_ETAPU, TYP=FT_STR,", ""},
    {"CZAS_RCP", nullptr, " OPIS=CZAS_RCP, TYP=FT_FLOAT,", ""},
    {"KOSZT_WG_NORM", nullptr, " OPIS=KOSZT_WG_NORM, TYP=FT_FLOAT,", ""},
    {"GPD_ID", nullptr, " OPIS=GPD_ID, TYP=FT_INT,", ""},
    {"GPD_KOD", nullptr, " OPIS=Gniazdo prod., TYP=FT_STR,", ""},
};

// Describes material use and feeds three sets: ANALIZA_SUROWCE, its KOREKTA variant and
// ANALIZA_SUROWCE2. PRD_KOD is the material and PRD_PRD_KOD the product made from it; swapping
// them would still give valid names but a wrong report. The difference and the percentage change
// are plain fields with no formula in their rows, so a changed rounding or sign cannot be made
// here. Removing a field affects each of the three sets that lists it.
const vynPoleDef kVZsrPrc[] = {
    {"ID", nullptr, " OPIS=ID, GENERATOR=G_ZSRPRC_ID, TYP=FT_INT,", " AUTOINCREMENT,"},
    {"ZSR_ILOSC_ZUZYTA", nullptr, " OPIS=Ilość zużyta, TYP=FT_FLOAT, REPOSITORY=cxerIlosc", ""},
    {"ZSR_ILOSC_RECEPTURA", nullptr, " OPIS=Ilość wg. receptury, TYP=FT_FLOAT, REPOSITORY=cxerIlosc", ""},
    {"ILOSC_ROZNICA", nullptr, " OPIS=Różnica ilości, TYP=FT_FLOAT, REPOSITORY=cxerIlosc", ""},
    {"ILOSC_ZMIANA", nullptr, " OPIS=Zmiana (%), TYP=FT_FLOAT, REPOSITORY=cxerKwota", ""},
    {"WARTOSC_SUROWCA", nullptr, " OPIS=Wartość, TYP=FT_FLOAT, REPOSITORY=cxerKwota", ""},
    {"ZSR_ZAMIENNIK", nullptr, " OPIS=ZSR_ZAMIENNIK, TYP=FT_INT,", ""},
    {"ZSR_RECEPTURA", nullptr, " OPIS=ZSR_RECEPTURA, TYP=FT_INT,", ""},
    {"ZSR_PRZEZNACZENIE", nullptr, " OPIS=ZSR_PRZEZNACZENIE, TYP=FT_STR,", ""},
    {"ZPR_ID", nullptr, " OPIS=ZPR_ID, TYP=FT_INT,", ""},
    {"ZPR_KOD", nullptr, " OPIS=ZPR_KOD, TYP=FT_STR,", ""},
    {"ZPRPZ_DATA_ZAKONCZENIA", nullptr, " OPIS=Data zakończenia, TYP=FT_DATE,", ""},
    {"NSR_NUMER_SERYJNY", nullptr, " OPIS=Numer seryjny, TYP=FT_STR,", ""},
    {"PRD_KOD", nullptr, " OPIS=Asortyment, TYP=FT_STR,", ""},
    {"PRD_NAZWA", nullptr, " OPIS=Nazwa, TYP=FT_STR,", ""},
    {"PRD_OPIS", nullptr, " OPIS=Opis, TYP=FT_STR,", ""},
    {"JM", nullptr, " OPIS=Jm, TYP=FT_STR,", ""},
    {"PRC_KOD", nullptr, " OPIS=Pracownik, TYP=FT_STR,", ""},
    {"PRC_IMIE", nullptr, " OPIS=Imie, TYP=FT_STR,", ""},
    {"PRC_NAZWISKO", nullptr, " OPIS=Nazwisko, TYP=FT_STR,", ""},
    {"GPD_KOD", nullptr, " OPIS=Gniazdo produkcyjne, TYP=FT_STR,", ""},
    {"EPR_KOD", nullptr, " OPIS=Etap produkcji, TYP=FT_STR,", ""},
    {"GPRUZ_KOD", nullptr, " OPIS=Grupa produkcyjna, TYP=FT_STR,", ""},
    {"ZSZ_NUMER_KOMPLETU", nullptr, " OPIS=Numer kompletu, TYP=FT_INT,", ""},
    {"ZSZ_UWAGI_DO_PRODUKCJI", nullptr, " OPIS=Uwagi do produkcji, TYP=FT_STR,", ""},
    {"ZSR_KOMPLET_LP", nullptr, " OPIS=ZSR_KOMPLET_LP, TYP=FT_INT,", ""},
    {"NSR_KOMPLET_ZNAK", nullptr, " OPIS=NSR_KOMPLET_ZNAK, TYP=FT_STR,", ""},
    {"PRD_PRD_KOD", nullptr, " OPIS=PRD_PRD_KOD, TYP=FT_STR,", ""},
    {"PRD_PRD_NAZWA", nullptr, " OPIS=PRD_PRD_NAZWA, TYP=FT_STR,", ""},
    {"PRD_PRD_OPIS", nullptr, " OPIS=PRD_PRD_OPIS, TYP=FT_STR,", ""},
    {"MSZ_KOD", nullptr, " OPIS=MSZ_KOD, TYP=FT_STR,", ""},
    {"MSZ_NAZWA", nullptr, " OPIS=MSZ_NAZWA, TYP=FT_STR,", ""},
    {"OTC_KOD", nullptr, " OPIS=OTC_KOD, TYP=FT_STR,", ""},
    {"OTC_NAZWA", nullptr, " OPIS=OTC_NAZWA, TYP=FT_STR,", ""},
    {"ZPR_NUMER_WEWNETRZNY", nullptr, " OPIS=ZPR_NUMER_WEWNETRZNY, TYP=FT_STR,", ""},
    {"ZPR_DATA_WYSTAWIENIA", nullptr, " OPIS=ZPR_DATA_WYSTAWIENIA, TYP=FT_DATE,", ""},
    {"RCP_KOD", nullptr, " OPIS=RCP_KOD, TYP=FT_STR,", ""},
    {"RCP_ILOSC_PRODUKTU", nullptr, " OPIS=RCP_ILOSC_PRODUKTU, TYP=FT_FLOAT,", ""},
    {"FK_PRD", nullptr, " OPIS=FK_PRD, TYP=FT_INT,", ""},
    {"KPR_KOD", nullptr, " OPIS=KPR_KOD, TYP=FT_STR,", ""},
    {"ZPR_PLANOWANA_DATA_ZAKONCZENIA", nullptr, " OPIS=ZPR_PLANOWANA_DATA_ZAKONCZENIA, TYP=FT_DATE,", ""},
};

// Prefixes tell which record a field belongs to: W2K_ and WKN_ for the defect, KJK_ for the
// inspection, PRT_ for the batch, PRD_ for the product and KNT_ for the contractor. Two inspection
// dates stand side by side, KJK_DATA_KONTROLI and KJK_DATA_WYSTAWIENIA; the analysis groups by the
// first. DEW_ and DEW2_ are separate prefixes, so DEW_DATA_PRZYJECIA should not be read as
// belonging to the document in DEW2_KOD.
const vynPoleDef kVKjkAnaliza[] = {
    {"ID", nullptr, " OPIS=ID, GENERATOR=G_KJKANL_ID, TYP=FT_INT,", " AUTOINCREMENT,"},
    {"W2K_ILOSC", nullptr, " OPIS=W2K_ILOSC, TYP=FT_FLOAT,", ""},
    {"W2K_UWAGI", nullptr, " OPIS=W2K_UWAGI, TYP=FT_STR,", ""},
    {"WKN_KOD", nullptr, " OPIS=WKN_KOD, TYP=FT_STR,", ""},
    {"WKN_OPIS", nullptr, " OPIS=WKN_OPIS, TYP=FT_STR,", ""},
    {"KJK_ID", nullptr, " OPIS=KJK_ID, TYP=FT_INT,", ""},
    {"KJK_DATA_KONTROLI", nullptr, " OPIS=KJK_DATA_KONTROLI, TYP=FT_DATE,", ""},
    {"KJK_UWAGI", nullptr, " OPIS=KJK_UWAGI, TYP=FT_STR,", ""},
    {"KJK_KOD", nullptr, " OPIS=KJK_KOD, TYP=FT_STR,", ""},
    {"KJK_DATA_WYSTAWIENIA", nullptr, " OPIS=KJK_DATA_WYSTAWIENIA, TYP=FT_DATE,", ""},
    {"KJK_STATUS", nullptr, " OPIS=KJK_STATUS, TYP=FT_INT,", ""},
    {"PRT_ID", nullptr, " OPIS=PRT_ID, TYP=FT_INT,", ""},
    {"PRT_NUMER_PARTII", nullptr, " OPIS=PRT_NUMER_PARTII, TYP=FT_STR,", ""},
    {"PRT_TERMIN_WAZNOSCI", nullptr, " OPIS=PRT_TERMIN_WAZNOSCI, TYP=FT_DATE,", ""},
    {"PRT_MATERIAL", nullptr, " OPIS=PRT_MATERIAL, TYP=FT_INT,", ""},
    {"PRT_ILOSC_PRZYJETA", nullptr, " OPIS=PRT_ILOSC_PRZYJETA, TYP=FT_FLOAT,", ""},
    {"PRT_WYPRODUKOWANO", nullptr, " OPIS=PRT_WYPRODUKOWANO, TYP=FT_INT,", ""},
    {"PRD_KOD", nullptr, " OPIS=PRD_KOD, TYP=FT_STR,", ""},
    {"PRD_NAZWA", nullptr, " OPIS=PRD_NAZWA, TYP=FT_STR,", ""},
    {"PRD_KONTROLA_JAKOSCI", nullptr, " OPIS=PRD_KONTROLA_JAKOSCI, TYP=FT_INT,", ""},
    {"KNT_KOD", nullptr, " OPIS=KNT_KOD, TYP=FT_STR,", ""},
    {"KNT_NAZWA", nullptr, " OPIS=KNT_NAZWA, TYP=FT_STR,", ""},
    {"DEW_DATA_PRZYJECIA", nullptr, " OPIS=DEW_DATA_PRZYJECIA, TYP=FT_DATE,", ""},
    {"DEW2_KOD", nullptr, " OPIS=DEW2_KOD, TYP=FT_STR,", ""},
    {"DEW2_DATA_WYSTAWIENIA", nullptr, " OPIS=DEW2_DATA_WYSTAWIENIA, TYP=FT_DATE,", ""},
    {"DEW2_DATA_EWIDENCJI", nullptr, " OPIS=DEW2_DATA_EWIDENCJI, TYP=FT_DATE,", ""},
};

// Source of the batch analysis. Its ID row names the same generator, G_KJKANL_ID, as
// V_KJK_ANALIZA. There are two quantities: PRT_ILOSC_PRZYJETA is what was received and
// PRTW_PRT_ILOSC carries the plain quantity caption; the set sums the second with AREA=D and
// leaves the first in AREA=F. NUMER_PARTII is our batch number, and the supplier's own is kept in
// PRT_NUMER_PARTII_DOSTAWCY.
const vynPoleDef kVPartieKontrolaAnaliza[] = {
    {"ID", nullptr, " OPIS=ID, GENERATOR=G_KJKANL_ID, TYP=FT_INT,", " AUTOINCREMENT,"},
    {"NUMER_PARTII", nullptr, " OPIS=Numer partii, TYP=FT_STR,", ""},
    {"PRT_NUMER_PARTII_DOSTAWCY", nullptr, " OPIS=Numer partii dostawcy, TYP=FT_STR,", ""},
    {"PRT_ILOSC_PRZYJETA", nullptr, " OPIS=Ilość przyjęta, TYP=FT_FLOAT,", ""},
    {"PRD_KOD", nullptr, " OPIS=Asortyment, TYP=FT_STR,", ""},
    {"PRD_NAZWA", nullptr, " OPIS=Nazwa asortymentu, TYP=FT_STR,", ""},
    {"SPR_KOD", nullptr, " OPIS=Status partii, TYP=FT_STR,", ""},
    {"PRTW_PRT_BLOKADA_TXT", nullptr, " OPIS=Blokada wydań, TYP=FT_STR,", ""},
    {"PRTW_PRT_ILOSC", nullptr, " OPIS=Ilość, TYP=FT_FLOAT,", ""},
    {"JM_KOD", nullptr, " OPIS=Jm, TYP=FT_STR,", ""},
    {"DEW_KOD", nullptr, " OPIS=Dokument, TYP=FT_STR,", ""},
    {"DEW_DATA_WYSTAWIENIA", nullptr, " OPIS=Data wystawienia, TYP=FT_DATE,", ""},
    {"DEW_DATA_EWIDENCJI", nullptr, " OPIS=Data ewiencji, TYP=FT_DATE,", ""},
    {"KNT_KOD", nullptr, " OPIS=Dostawca, TYP=FT_STR,", ""},
    {"KNT_NAZWA", nullptr, " OPIS=Nazwa dostawcy, TYP=FT_STR,", ""},
    {"KJK_KOD", nullptr, " OPIS=Dokument kontroli, TYP=FT_STR,", ""},
    {"KJK_DATA_KONTROLI", nullptr, " OPIS=Data kontroli, TYP=FT_DATE,", ""},
    {"KJK_DATA_WYSTAWIENIA", nullptr, " OPIS=Data wystawienia dok. kontroli, TYP=FT_DATE,", ""},
};

// Stock expressed in units of measure. The conversion factor appears twice, as the number
// PRZELICZNIK and as the text PRZELICZNIK_ULAMEK; the analysis shows the text, which suits display
// but not calculation. Since quantities are given with a unit, adding rows of different units
// gives a meaningless total: 2 boxes and 24 pieces are not 26 of anything.
const vynPoleDef kVStanyJednostki[] = {
    {"ID", nullptr, " OPIS=ID, GENERATOR=G_SJN_ID, TYP=FT_INT,", " AUTOINCREMENT,"},
    {"JM_ID", nullptr, " OPIS=JM_ID, TYP=FT_INT,", ""},
    {"JM_KOD", nullptr, " OPIS=JM_KOD, TYP=FT_STR,", ""},
    {"JM_SYMBOL", nullptr, " OPIS=JM_SYMBOL, TYP=FT_STR,", ""},
    {"PRZELICZNIK", nullptr, " OPIS=PRZELICZNIK, TYP=FT_FLOAT,", ""},
    {"PRZELICZNIK_ULAMEK", nullptr, " OPIS=PRZELICZNIK_ULAMEK, TYP=FT_STR,", ""},
    {"STAN_MIN", nullptr, " OPIS=STAN_MIN, TYP=FT_FLOAT,", ""},
    {"STAN_MAX", nullptr, " OPIS=STAN_MAX, TYP=FT_FLOAT,", ""},
    {"ILOSC", nullptr, " OPIS=ILOSC, TYP=FT_FLOAT,", ""},
    {"ILOSC_ZAM_DOSTAWCY", nullptr, " OPIS=ILOSC_ZAM_DOSTAWCY, TYP=FT_FLOAT,", ""},
    {"ZAPOTRZEBOWANIE", nullptr, " OPIS=ZAPOTRZEBOWANIE, TYP=FT_FLOAT,", ""},
    {"ILOSC_ZAREZERWOWANA", nullptr, " OPIS=ILOSC_ZAREZERWOWANA, TYP=FT_FLOAT,", ""},
    {"ILOSC_BRAK", nullptr, " OPIS=ILOSC_BRAK, TYP=FT_FLOAT,", ""},
    {"FK_MGZ", nullptr, " OPIS=FK_MGZ, TYP=FT_INT,", ""},
    {"MGZ_KOD", nullptr, " OPIS=MGZ_KOD, TYP=FT_STR,", ""},
    {"DATA", nullptr, " OPIS=DATA, TYP=FT_DATE,", ""},
    {"PRD_KOD", nullptr, " OPIS=PRD_KOD, TYP=FT_STR,", ""},
    {"BAZOWA", nullptr, " OPIS=BAZOWA, TYP=FT_INT,", ""},
};

// Planned and actual figures come in pairs: downtime, working time and cost. The times are whole
// numbers (FT_INT), and the captions in kAnalizaMaszyny give them in minutes, so an hour and a
// half is 90. SRW_ILOSC is a number of its own, captioned there as a count of orders, which lets
// the pivot add up orders without counting rows.
const vynPoleDef kVMaszynyAnaliza[] = {
    {"ID", nullptr, " OPIS=ID, GENERATOR=G__ID, TYP=FT_INT,", " AUTOINCREMENT,"},
    {"GMS_NAZWA", nullptr, " OPIS=GMS_NAZWA, TYP=FT_STR,", ""},
    {"MSZ_KOD", nullptr, " OPIS=MSZ_KOD, TYP=FT_STR,", ""},
    {"MSZ_NAZWA", nullptr, " OPIS=MSZ_NAZWA, TYP=FT_STR,", ""},
    {"TMS_NAZWA", nullptr, " OPIS=TMS_NAZWA, TYP=FT_STR,", ""},
    {"MSZ_RODZAJ", nullptr, " OPIS=MSZ_RODZAJ, TYP=FT_STR,", ""},
    {"SRW_PRZESTOJ", nullptr, " OPIS=SRW_PRZESTOJ, TYP=FT_INT,", ""},
    {"SRW_PRZESTOJ_PLANOWANY", nullptr, " OPIS=SRW_PRZESTOJ_PLANOWANY, TYP=FT_INT,", ""},
    {"SRW_DATA_WYKONANIA", nullptr, " OPIS=SRW_DATA_WYKONANIA, TYP=FT_DATE,", ""},
    {"SRW_NUMER", nullptr, " OPIS=SRW_NUMER, TYP=FT_INT,", ""},
    {"SRW_TYP", nullptr, " OPIS=SRW_TYP, TYP=FT_STR,", ""},
    {"SRW_ILOSC", nullptr, " OPIS=SRW_ILOSC, TYP=FT_INT,", ""},
    {"KOSZT", nullptr, " OPIS=KOSZT, TYP=FT_FLOAT,", ""},
    {"KOSZT_PLAN", nullptr, " OPIS=KOSZT_PLAN, TYP=FT_FLOAT,", ""},
    {"SRW_CZAS_PLANOWANY", nullptr, " OPIS=SRW_CZAS_PLANOWANY, TYP=FT_INT,", ""},
    {"SRW_CZAS_RZECZYWISTY", nullptr, " OPIS=SRW_CZAS_RZECZYWISTY, TYP=FT_INT,", ""},
    {"NUMER_ZLECENIA_PRODUKCYJNEGO", nullptr, " OPIS=NUMER_ZLECENIA_PRODUKCYJNEGO, TYP=FT_STR,", ""},
    {"PAW_NAZWA", nullptr, " OPIS=PAW_NAZWA, TYP=FT_STR,", ""},
};

// Time records with a start and an end. CZAS is FT_FLOAT and the set captions it in hours, unlike
// CZAS in V_ECZ_ROZLICZENIE, which is a whole number of minutes: an hour and a half is 1.5 here
// and 90 there. The two sources also name the same generator, G_ECZ_ID, and share field names, so
// check which one an entry refers to before moving it.
const vynPoleDef kVEczZestawienie[] = {
    {"ID", nullptr, " OPIS=ID, GENERATOR=G_ECZ_ID, TYP=FT_INT,", " AUTOINCREMENT,"},
    {"FK_ZPRPZ", nullptr, " OPIS=FK_ZPRPZ, TYP=FT_INT,", ""},
    {"FK_ZPR", nullptr, " OPIS=FK_ZPR, TYP=FT_INT,", ""},
    {"FK_PRC", nullptr, " OPIS=FK_PRC, TYP=FT_INT,", ""},
    {"ZPR_KOD", nullptr, " OPIS=ZPR_KOD, TYP=FT_STR,", ""},
    {"ZPR_NUMER_WEWNETRZNY", nullptr, " OPIS=ZPR_NUMER_WEWNETRZNY, TYP=FT_STR,", ""},
    {"NUMER_SERYJNY", nullptr, " OPIS=NUMER_SERYJNY, TYP=FT_STR,", ""},
    {"PRC_KOD", nullptr, " OPIS=PRC_KOD, TYP=FT_STR,", ""},
    {"OTC_KOD", nullptr, " OPIS=OTC_KOD, TYP=FT_STR,", ""},
    {"FK_GPD", nullptr, " OPIS=FK_GPD, TYP=FT_INT,", ""},
    {"FK_PRD", nullptr, " OPIS=FK_PRD, TYP=FT_INT,", ""},
    {"PRD_KOD", nullptr, " OPIS=PRD_KOD, TYP=FT_STR,", ""},
    {"PRD_NAZWA", nullptr, " OPIS=PRD_NAZWA, TYP=FT_STR,", ""},
    {"PRD_OPIS", nullptr, " OPIS=PRD_OPIS, TYP=FT_STR,", ""},
    {"JM", nullptr, " OPIS=JM, TYP=FT_STR,", ""},
    {"FK_DEW", nullptr, " OPIS=FK_DEW, TYP=FT_INT,", ""},
    {"DEW_DOKUMENT_KOD", nullptr, " OPIS=DEW_DOKUMENT_KOD, TYP=FT_STR,", ""},
    {"STATUS", nullptr, " OPIS=STATUS, TYP=FT_INT,", ""},
    {"CZAS", nullptr, " OPIS=CZAS, TYP=FT_FLOAT,", ""},
    {"DATA_START", nullptr, " OPIS=DATA_START, TYP=FT_DATE,", ""},
    {"DATA_STOP", nullptr, " OPIS=DATA_STOP, TYP=FT_DATE,", ""},
    {"FK_ECZ_AGR", nullptr, " OPIS=FK_ECZ_AGR, TYP=FT_INT,", ""},
    {"AGR_KOD", nullptr, " OPIS=Grupa akrodowa, TYP=FT_STR,", ""},
};

// Holds time at several levels side by side: CZAS for the record, CZAS_ECZ_EPR and CZAS_ECZ for
// totals that the set captions as covering the chosen stage and all stages, and CZAS_ZPRPZ for the
// whole product. If a record of 20 minutes stands on a row whose total is 60, adding the two
// columns would count the same work twice. Nothing in the rows works these totals out; they are
// read as ordinary fields.
const vynPoleDef kVEczRozliczenie[] = {
    {"ID", nullptr, " OPIS=ID, GENERATOR=G_ECZ_ID, TYP=FT_INT,", " AUTOINCREMENT,"},
    {"DATA", nullptr, " OPIS=DATA, TYP=FT_DATE,", ""},
    {"CZAS", nullptr, " OPIS=CZAS, TYP=FT_INT,", ""},
    {"CZAS_ODC", nullptr, " OPIS=CZAS_ODC, TYP=FT_INT,", ""},
    {"CZAS_ECZ", nullptr, " OPIS=CZAS_ECZ, TYP=FT_INT,", ""},
    {"CZAS_ECZ_EPR", nullptr, " OPIS=CZAS_ECZ_EPR, TYP=FT_INT,", ""},
    {"PRC_KOD", nullptr, " OPIS=PRC_KOD, TYP=FT_STR,", ""},
    {"PRC_IMIE", nullptr, " OPIS=PRC_IMIE, TYP=FT_STR,", ""},
    {"PRC_NAZWISKO", nullptr, " OPIS=PRC_NAZWISKO, TYP=FT_STR,", ""},
    {"AGR_KOD", nullptr, " OPIS=AGR_KOD, TYP=FT_STR,", ""},
    {"EPR_KOD", nullptr, " OPIS=EPR_KOD, TYP=FT_STR,", ""},
    {"ZPR_KOD", nullptr, " OPIS=ZPR_KOD, TYP=FT_STR,", ""},
    {"NSR_NUMER_SERYJNY", nullptr, " OPIS=NSR_NUMER_SERYJNY, TYP=FT_STR,", ""},
    {"PRD_KOD", nullptr, " OPIS=PRD_KOD, TYP=FT_STR,", ""},
    {"PRD_NAZWA", nullptr, " OPIS=Nazwa asortymentu, TYP=FT_STR,", ""},
    {"PRD_OPIS", nullptr, " OPIS=Opis asortymentu, TYP=FT_STR,", ""},
    {"CZAS_PLAN", nullptr, " OPIS=Planowany czas pracy, TYP=FT_INT,", ""},
    {"ILOSC", nullptr, " OPIS=Ilość, TYP=FT_FLOAT,", ""},
    {"ZPRPZ_ILOSC", nullptr, " OPIS=Ilość do produkcji, TYP=FT_FLOAT,", ""},
    {"CZAS_ZPRPZ", nullptr, " OPIS=Czas pracy łączny nad produktem, TYP=FT_INT,", ""},
    {"CZAS_ZPRPPZ_NA_JM", nullptr, " OPIS=czas/jm, TYP=FT_INT,", ""},
    {"RDZ_KOD", nullptr, " OPIS=Rodzina, TYP=FT_STR,", ""},
    {"REL_KOD", nullptr, " OPIS=Element, TYP=FT_STR,", ""},
    {"REL_NAZWA", nullptr, " OPIS=Nazwa elementu, TYP=FT_STR,", ""},
    {"CZAS_ECZ_RZECZYWISTY", nullptr, " OPIS=Rzeczywisty czas pracy na wszystkich etapach, TYP=FT_INT,", ""},
    {"SESJA", nullptr, " OPIS=SESJA, TYP=FT_INT,", ""},
    {"SESJA_ROZLICZENIE", nullptr, " OPIS=SESJA_ROZLICZENIE, TYP=FT_INT,", ""},
};

// Each row carries both the product and the base product it derives from: KOD and NAZWA for the
// first, KOD_PRD_BAZ and NAZWA_PRD_BAZ for the second. The group codes GPRD_KOD and GPU_KOD are
// two different groupings. The constructor builds this source after the others, outside kZrodla,
// so it is not enough to look in that table for the full list.
const vynPoleDef kVRprprdPrdbaz[] = {
    {"ID", nullptr, " OPIS=ID, GENERATOR=G_RPRPRDPRDBAZ_ID, TYP=FT_INT,", " AUTOINCREMENT,"},
    {"KOD", nullptr, " OPIS=Kod, TYP=FT_STR,", ""},
    {"NAZWA", nullptr, " OPIS=Nazwa, TYP=FT_STR,", ""},
    {"OPIS", nullptr, " OPIS=Opis, TYP=FT_STR,", ""},
    {"ZPRPZ", nullptr, " OPIS=ZPRPZ, TYP=FT_INT,", ""},
    {"KOD_PRD_BAZ", nullptr, " OPIS=Kod produktu bazowego, TYP=FT_STR,", ""},
    {"NAZWA_PRD_BAZ", nullptr, " OPIS=Nazwa produktu bazowego, TYP=FT_STR,", ""},
    {"GPRD_KOD", nullptr, " OPIS=Grupa produktowa, TYP=FT_STR,", ""},
    {"GPU_KOD", nullptr, " OPIS=Grupa magazynowa, TYP=FT_STR,", ""},
    {"RDZ_KOD", nullptr, " OPIS=Rodzina, TYP=FT_STR,", ""},
    {"REL_KOD", nullptr, " OPIS=Element rodziny, TYP=FT_STR,", ""},
    {"ZPRPZ_ILOSC", nullptr, " OPIS=Ilość, TYP=FT_FLOAT,", ""},
    {"DATA", nullptr, " OPIS=Data zakończenia produkcji, TYP=FT_DATE,", ""},
};

// Analysis sources every entry of a set reads.
constexpr const char *kPrdBaz = "V_RPRPRD_PRDBAZ";
// The worker analysis reads this source. Do not confuse it with kEczRozliczenie below: the names
// are close, but they are different sources with different fields.
constexpr const char *kRozliczenie = "V_ROZLICZENIE_PRACOWNIKOW";
// Shared by three sets and three actions, so a change to this name has to match the row in kZrodla
// and the two places in the KOREKTA condition where V_ZSR_PRC is written out.
constexpr const char *kZsr = "V_ZSR_PRC";
// Has to equal the name in kZrodla; the compiler does not compare the two strings.
constexpr const char *kKjk = "V_KJK_ANALIZA";
// Source for batches and their release status, apart from kKjk, which is about the defects found.
constexpr const char *kPartie = "V_PARTIE_KONTROLA_ANALIZA";
// Used in each entry of kAnalizaStanyJednostki and in its action, so both follow when the name
// changes here.
constexpr const char *kStany = "V_STANY_JEDNOSTKI";
// Its times are in hours; see the note on the field table before reusing an entry with another
// source.
constexpr const char *kEczZestawienie = "V_ECZ_ZESTAWIENIE";
// The one source about machines and their service orders.
constexpr const char *kMaszyny = "V_MASZYNY_ANALIZA";
// Its times are in minutes, and it has more levels of totals than kEczZestawienie.
constexpr const char *kEczRozliczenie = "V_ECZ_ROZLICZENIE";

// Mixes fields of the three tables behind V_SKLADNIKI_RECEPTURY instead of naming the view. Two of
// them have a field KOD: the recipe's gets the alias RCP_KOD, which leaves plain KOD for the
// product, the name the action sorts by. ILOSC is the use per recipe, so it has to be read against
// the recipe's ILOSC_PRODUKTU: 6 units in a recipe for 3 products means 2 for each.
const vynWpisDef kSkladnikiReceptur[] = {
    {"PRODUKTY", "KOD", "WIDTH=100, OPIS=Produkt"},
    {"PRODUKTY", "NAZWA", "WIDTH=150, OPIS=Nazwa produktu"},
    {"RECEPTURY", "KOD", "WIDTH=100, ALIAS=RCP_KOD, OPIS=Receptura"},
    {"SKLADNIKI_RECEPTURY", "ILOSC", "WIDTH=70,OPIS=Zużycie normatywne"},
    {"SKLADNIKI_RECEPTURY", "OPIS", "WIDTH=100, OPIS=Przeznaczenie"},
};

// The quantity carries AREA=D, the product code AREA=R, and the others no area. The field GPRD_KOD
// gets the alias GPR_KOD, so the column is not known by its source name; a saved layout or a
// condition has to use the right one of the two. The date has GROUP_INTERVAL, which entries of
// other sets use for a date as well.
const vynWpisDef kAnalizaProdukty[] = {
    {kPrdBaz, "KOD", "OPIS=Kod produktu, AREA=R"},
    {kPrdBaz, "OPIS", ""},
    {kPrdBaz, "DATA", "OPIS=Data zakończenia,", "GROUP_INTERVAL"},
    {kPrdBaz, "RDZ_KOD", "OPIS=Rodzina, ALIAS=RDZ_KOD "},
    {kPrdBaz, "REL_KOD", "OPIS=Element rodziny, ALIAS=REL_KOD"},
    {kPrdBaz, "GPRD_KOD", "OPIS=Grupa produktowa, ALIAS=GPR_KOD"},
    {kPrdBaz, "GPU_KOD", "OPIS=Grupa magazynowa, ALIAS=GPU_KOD"},
    {kPrdBaz, "ZPRPZ_ILOSC", "OPIS=Ilość, AREA=D", "TREND"},
};

// Three figures carry AREA=D: the cost by time, the hours worked and the cost by piece rate. The
// two costs are alternative ways to value the same work, so they are to be compared and not added.
// STAWKA and EPR_STAWKA_ZA_AKORD have no AREA, as adding rates gives no useful number: two stages
// at 30 per hour do not cost 60 per hour. Neither of the two dates uses GROUP_INTERVAL here.
const vynWpisDef kAnalizaPracownicy[] = {
    {kRozliczenie, "EPR_NORMA_CZASOWA", "OPIS=Norma"},
    {kRozliczenie, "PRC_KOD", "OPIS=Pracownik, AREA=R"},
    {kRozliczenie, "PRC_IMIE_NAZWISKO", "OPIS=Imię i nazwisko"},
    {kRozliczenie, "EPR_KOD", "OPIS=Etap, AREA=R"},
    {kRozliczenie, "STAWKA", "OPIS=Stawka godzinowa"},
    {kRozliczenie, "KOSZT", "OPIS=Koszt wg czasu, AREA=D"},
    {kRozliczenie, "DATA_ZAKONCZENIA_PRODUKCJI", "OPIS=Data zakończenia produkcji"},
    {kRozliczenie, "DATA_ZAKONCZENIA_ETAPU", "OPIS=Data zakończenia etapu"},
    {kRozliczenie, "NUMER_SERYJNY", "OPIS=Nr seryjny, AREA=R"},
    {kRozliczenie, "NUMER_KOMPLETU", "OPIS=Nr kompletu"},
    {kRozliczenie, "KOMPLET_LP", "OPIS=Komplet Lp"},
    {kRozliczenie, "KOMPLET_ZNAK", "OPIS=Komplet litera"},
    {kRozliczenie, "PRD_KOD", "OPIS=Produkt, AREA=R"},
    {kRozliczenie, "PRD_NAZWA", "OPIS=Nazwa"},
    {kRozliczenie, "PRD_OPIS", "OPIS=Opis"},
    {kRozliczenie, "EPR_STAWKA_ZA_AKORD", "OPIS=Stawka za akord"},
    {kRozliczenie, "CZAS_TRWANIA_ETAPU", "OPIS=Czas etapu"},
    {kRozliczenie, "CZAS_RCP", "OPIS=Czas pracy, AREA=D"},
    {kRozliczenie, "KOSZT_WG_NORM", "OPIS=Koszt wg akordu, AREA=D"},
    {kRozliczenie, "GPD_KOD", "OPIS=Gniazdo prod."},
};

// Order matters in this table: analizaSurowce2 addresses entries 9 and 27 by index, counted from
// zero. Entry 9 is ZPRPZ_DATA_ZAKONCZENIA and entry 27, the last of 28, is
// ZPR_PLANOWANA_DATA_ZAKONCZENIA. A row inserted above either of them moves the date to another
// index, and the swap would then exchange unrelated columns without a compile error. New rows are
// easiest to add at the end, which leaves both indexes as they are.
const vynWpisDef kAnalizaSurowce[] = {
    {kZsr, "PRD_KOD", "OPIS=Asortyment, AREA=R "},
    {kZsr, "PRD_NAZWA", "OPIS=Nazwa "},
    {kZsr, "JM", "OPIS=Jm, AREA=R "},
    {kZsr, "GPRUZ_KOD", "OPIS=Grupa magazynowa "},
    {kZsr, "KPR_KOD", "OPIS=Grupa produkcyjna,"},
    {kZsr, "ZSR_ILOSC_ZUZYTA", "OPIS=Ilość zużyta, AREA=D ", "TREND"},
    {kZsr, "ZSR_ILOSC_RECEPTURA", "OPIS=Ilość wg receptur, AREA=D ", "TREND"},
    {kZsr, "ILOSC_ROZNICA", "OPIS=Różnica ilości, AREA=D ", "TREND"},
    {kZsr, "WARTOSC_SUROWCA", "OPIS=Wartość, AREA=D ", "TREND:SUMMARY"},
    {kZsr, "ZPRPZ_DATA_ZAKONCZENIA", "OPIS=Data zakończenia", "GROUP_INTERVAL"},
    {kZsr, "ZPR_KOD", "OPIS=Numer zlecenia , AREA=R "},
    {kZsr, "ZPR_NUMER_WEWNETRZNY", "OPIS=Numer wewnętrzny zlecenia"},
    {kZsr, "ZPR_DATA_WYSTAWIENIA", "OPIS=Data wystawienia zlecenia"},
    {kZsr, "RCP_KOD", "OPIS=Receptura, AREA=R "},
    {kZsr, "PRC_KOD", "OPIS=Pracownik,"},
    {kZsr, "PRC_IMIE", "OPIS=Imie,"},
    {kZsr, "PRC_NAZWISKO", "OPIS=Nazwisko,"},
    {kZsr, "GPD_KOD", "OPIS=Gniazdo produkrycjne,"},
    {kZsr, "EPR_KOD", "OPIS=Etap produkcji,"},
    {kZsr, "PRD_PRD_KOD", "OPIS=Produkt,"},
    {kZsr, "PRD_PRD_NAZWA", "OPIS=Nazwa produktu,"},
    {kZsr, "PRD_PRD_OPIS", "OPIS=Opis produktu,"},
    {kZsr, "MSZ_KOD", "OPIS=Maszyna,"},
    {kZsr, "MSZ_NAZWA", "OPIS=Nazwa maszyny,"},
    {kZsr, "OTC_KOD", "OPIS=Operacja tech.,"},
    {kZsr, "OTC_NAZWA", "OPIS=Nazwa operacji tech.,"},
    {kZsr, "RCP_ILOSC_PRODUKTU", "OPIS=Receptura dla ilości,"},
    {kZsr, "ZPR_PLANOWANA_DATA_ZAKONCZENIA", "OPIS=Plan. data zakończenia"},
};

// A shorter choice from the same source: 19 of the 28 entries of kAnalizaSurowce, without the
// finished product, machine, operation, recipe quantity and planned end date. The order differs
// too, with the worker and the stage ahead of the quantities. It is a separate copy, so a caption
// changed in one table does not change in the other. What makes it a correction report is the
// condition in kAkcje, not anything listed here.
const vynWpisDef kAnalizaSurowceKorekta[] = {
    {kZsr, "PRD_KOD", "OPIS=Asortyment, AREA=R "},
    {kZsr, "PRD_NAZWA", "OPIS=Nazwa "},
    {kZsr, "JM", "OPIS=Jm, AREA=R "},
    {kZsr, "GPRUZ_KOD", "OPIS=Grupa magazynowa "},
    {kZsr, "KPR_KOD", "OPIS=Grupa produkcyjna,"},
    {kZsr, "PRC_KOD", "OPIS=Pracownik,"},
    {kZsr, "PRC_IMIE", "OPIS=Imie,"},
    {kZsr, "PRC_NAZWISKO", "OPIS=Nazwisko,"},
    {kZsr, "GPD_KOD", "OPIS=Gniazdo produkrycjne,"},
    {kZsr, "EPR_KOD", "OPIS=Etap produkcji,"},
    {kZsr, "ZSR_ILOSC_ZUZYTA", "OPIS=Ilość zużyta, AREA=D ", "TREND"},
    {kZsr, "ZSR_ILOSC_RECEPTURA", "OPIS=Ilość wg receptur, AREA=D ", "TREND"},
    {kZsr, "ILOSC_ROZNICA", "OPIS=Różnica ilości, AREA=D ", "TREND"},
    {kZsr, "WARTOSC_SUROWCA", "OPIS=Wartość, AREA=D ", "TREND:SUMMARY"},
    {kZsr, "ZPRPZ_DATA_ZAKONCZENIA", "OPIS=Data zakończenia ", "GROUP_INTERVAL"},
    {kZsr, "ZPR_KOD", "OPIS=Numer zlecenia , AREA=R "},
    {kZsr, "ZPR_NUMER_WEWNETRZNY", "OPIS=Numer wewnętrzny zlecenia"},
    {kZsr, "ZPR_DATA_WYSTAWIENIA", "OPIS=Data wystawienia zlecenia"},
    {kZsr, "RCP_KOD", "OPIS=Receptura, AREA=R "},
};

// Defects run across in AREA=C and their quantity is the summed figure, AREA=D. The received
// quantity may stand only in R, through ALLOWED_AREAS. That keeps it from being added up: if a
// batch of 100 pieces had three kinds of defect and so three rows, a sum would report 300
// received.
const vynWpisDef kAnalizaKontrolaJakosci[] = {
    {kKjk, "PRD_KOD", "OPIS=Kod asortymentu , AREA=R "},
    {kKjk, "PRT_NUMER_PARTII", "OPIS=Numer partii , AREA=R "},
    {kKjk, "KJK_DATA_KONTROLI", "OPIS=Data kontroli ", "GROUP_INTERVAL"},
    {kKjk, "KJK_KOD", "OPIS=Dokument kontroli"},
    {kKjk, "KNT_KOD", "OPIS=Dostawca"},
    {kKjk, "W2K_ILOSC", "OPIS=Ilość wadliwa, AREA=D "},
    {kKjk, "WKN_KOD", "OPIS=Wada, AREA=C"},
    {kKjk, "PRT_ILOSC_PRZYJETA", "OPIS=Ilość przyjęta,AREA=R, ALLOWED_AREAS=R"},
    {kKjk, "KJK_UWAGI", "OPIS=Uwagi"},
};

// Each entry states its area. The status forms the columns, product and batch number form the
// rows, and the quantity is summed; the remaining fields wait in F until a user moves them. The
// received quantity is kept in F for the same reason as in the set above, but without
// ALLOWED_AREAS nothing in the entry restricts where it may be moved.
const vynWpisDef kAnalizaPartieKontrolaJakosci[] = {
    {kPartie, "PRD_KOD", "OPIS=Asortyment , AREA=R "},
    {kPartie, "PRD_NAZWA", "OPIS=Nazwa asortymentu , AREA=F "},
    {kPartie, "KJK_DATA_KONTROLI", "OPIS=Data kontroli , AREA=F ", "GROUP_INTERVAL"},
    {kPartie, "SPR_KOD", "OPIS=Status partii , AREA=C "},
    {kPartie, "NUMER_PARTII", "OPIS=Numer partii , AREA=R "},
    {kPartie, "PRT_NUMER_PARTII_DOSTAWCY", "OPIS=Numer partii dostawcy , AREA=F "},
    {kPartie, "PRT_ILOSC_PRZYJETA", "OPIS=Ilość przyjęta , AREA=F "},
    {kPartie, "PRTW_PRT_BLOKADA_TXT", "OPIS=Blokada wydań , AREA=F "},
    {kPartie, "PRTW_PRT_ILOSC", "OPIS=Ilość , AREA=D "},
    {kPartie, "JM_KOD", "OPIS=Jm , AREA=F "},
    {kPartie, "DEW_KOD", "OPIS=Kod , AREA=F "},
    {kPartie, "DEW_DATA_WYSTAWIENIA", "OPIS=Data wystawenia dok. dostawy , AREA=F "},
    {kPartie, "DEW_DATA_EWIDENCJI", "OPIS=Data ewidencji dok. dostawy , AREA=F "},
    {kPartie, "KNT_KOD", "OPIS=Dostawca , AREA=F "},
    {kPartie, "KJK_KOD", "OPIS=Dokument kontroli , AREA=F "},
    {kPartie, "KJK_DATA_WYSTAWIENIA", "OPIS=Data wystawienia dok. kontroli , AREA=F "},
};

// Warehouse, product and unit all carry AREA=R. Keeping the unit among the rows is what holds
// quantities of different units apart, since ILOSC is added up within each combination. If the
// unit were taken out, 2 boxes and 24 pieces of one product would fall into one sum.
const vynWpisDef kAnalizaStanyJednostki[] = {
    {kStany, "MGZ_KOD", "OPIS=Magazyn, AREA=R"},     {kStany, "PRD_KOD", "OPIS=Asortyment, AREA=R"},
    {kStany, "DATA", "OPIS=Data", "GROUP_INTERVAL"}, {kStany, "JM_SYMBOL", "OPIS=Jednostka miary, AREA=R"},
    {kStany, "ILOSC", "OPIS=Ilość, AREA=D"},         {kStany, "PRZELICZNIK_ULAMEK", "OPIS=Przelicznik"},
};

// Grouping uses DATA_STOP, so work that runs past midnight counts on the day it ended: a record
// from 22:00 to 02:00 belongs to the second day. CZAS is the one summed field, in hours.
// DATA_START stays in the source and is not a column here.
const vynWpisDef kAnalizaEtapyCzasy[] = {
    {kEczZestawienie, "ZPR_KOD", "OPIS=Numer zlecenia , AREA=R "},
    {kEczZestawienie, "PRD_KOD", "OPIS=Kod produktu , AREA=R "},
    {kEczZestawienie, "NUMER_SERYJNY", "OPIS=Numer seryjny , AREA=R "},
    {kEczZestawienie, "CZAS", "OPIS=czas(godz) , AREA=D "},
    {kEczZestawienie, "DATA_STOP", "OPIS=Data końcowa ", "GROUP_INTERVAL"},
    {kEczZestawienie, "AGR_KOD", "OPIS=Grupa akordowa, AREA=R "},
    {kEczZestawienie, "PRC_KOD", "OPIS=Pracownik, AREA=R "},
};

// Planned and actual values stand next to each other in AREA=D, so the overrun can be read across:
// 30 minutes of downtime planned against 45 actual. Downtime and working time are separate figures
// and both are in minutes. The cause of failure and the number of the production order have no
// area, so they are offered without shaping the table at first.
const vynWpisDef kAnalizaMaszyny[] = {
    {kMaszyny, "SRW_TYP", "OPIS=Typ zlecenia, AREA=R "},
    {kMaszyny, "MSZ_RODZAJ", "OPIS=Rodzaj obiektu, AREA=R "},
    {kMaszyny, "GMS_NAZWA", "OPIS=Grupa obiektu, AREA=R "},
    {kMaszyny, "MSZ_KOD", "OPIS=Obiekt , AREA=R "},
    {kMaszyny, "SRW_DATA_WYKONANIA", "OPIS=Data wykonania zlecenia ", "GROUP_INTERVAL"},
    {kMaszyny, "SRW_PRZESTOJ_PLANOWANY", "OPIS=Przestój planowany [min], AREA=D"},
    {kMaszyny, "SRW_PRZESTOJ", "OPIS=Przestój rzeczywisty [min], AREA=D"},
    {kMaszyny, "KOSZT_PLANOWANY", "OPIS=Koszt planowany, AREA=D", "TREND"},
    {kMaszyny, "KOSZT", "OPIS=Koszt rzeczywisty, AREA=D", "TREND"},
    {kMaszyny, "MSZ_NAZWA", "OPIS=Nazwa obiektu"},
    {kMaszyny, "SRW_NUMER", "OPIS=Numer zlecenia"},
    {kMaszyny, "TMS_NAZWA", "OPIS=Typ obiektu"},
    {kMaszyny, "SRW_CZAS_PLANOWANY", "OPIS=Czas planowany [min], AREA=D"},
    {kMaszyny, "SRW_CZAS_RZECZYWISTY", "OPIS=Czas rzeczywisty [min], AREA=D"},
    {kMaszyny, "SRW_ILOSC", "OPIS=Ilość zleceń, AREA=D", "TREND"},
    {kMaszyny, "NUMER_ZLECENIA_PRODUKCYJNEGO", "OPIS=Numer zlecenia produkcyjnego"},
    {kMaszyny, "PAW_NAZWA", "OPIS=Przyczyna awarii"},
};

// CZAS is the figure to add up and ALLOWED_AREAS=D holds it there. Most of the totals allow R or
// RF instead, which keeps them out of the summed area. The reason is in the numbers: three stage
// records of 20 minutes, each showing a product total of 60, add up correctly to 60 through CZAS,
// while summing the total column would give 180. A new column that already holds a total needs the
// same limit. Where AREA and ALLOWED_AREAS are both given, the first is one of the second.
const vynWpisDef kAnalizaEtapyCzasyRozliczenie[] = {
    {kEczRozliczenie, "ZPR_KOD", "OPIS=Numer zlecenia , AREA=R "},
    {kEczRozliczenie, "PRD_KOD", "OPIS=Kod produktu , AREA=R "},
    {kEczRozliczenie, "PRD_NAZWA", "OPIS=Nazwa produktu  "},
    {kEczRozliczenie, "PRD_OPIS", "OPIS=Opis produktu "},
    {kEczRozliczenie, "RDZ_KOD", "OPIS=Rodzina "},
    {kEczRozliczenie, "NSR_NUMER_SERYJNY", "OPIS=Numer seryjny , AREA=F "},
    {kEczRozliczenie, "EPR_KOD", "OPIS=Etap , AREA=R "},
    {kEczRozliczenie, "CZAS", "OPIS=Czas(min) , AREA=D, ALLOWED_AREAS=D "},
    {kEczRozliczenie, "CZAS_ODC", "OPIS=Czas RCP(min) , ALOWED_AREAS=R "},
    {kEczRozliczenie, "CZAS_PLAN", "OPIS=Planowany czas pracy(min) , ALOWED_AREAS=R "},
    {kEczRozliczenie, "CZAS_ECZ", "OPIS=Suma czasów na wszystkich etapach(min) , ALLOWED_AREAS=R "},
    {kEczRozliczenie, "CZAS_ECZ_EPR", "OPIS=Suma czasów na wybranym etapie(min) , AREA=F, ALLOWED_AREAS=RF "},
    {kEczRozliczenie, "DATA", "OPIS=Data ", "GROUP_INTERVAL"},
    {kEczRozliczenie, "AGR_KOD", "OPIS=Grupa akordowa, AREA=R "},
    {kEczRozliczenie, "PRC_KOD", "OPIS=Pracownik, AREA=R "},
    {kEczRozliczenie, "ILOSC", "OPIS=Ilość, AREA=R "},
    {kEczRozliczenie, "ZPRPZ_ILOSC", "OPIS=Ilość do produkcji, AREA=R "},
    {kEczRozliczenie, "CZAS_ZPRPZ", "OPIS=Czas pracy łączny nad produktem , AREA=F, ALLOWED_AREAS=RF "},
    {kEczRozliczenie, "CZAS_ZPRPPZ_NA_JM", "OPIS=Czas/jm (produkt), AREA=F, ALLOWED_AREAS=RF "},
    {kEczRozliczenie, "CZAS_EPR", "OPIS=Czas pracy łączny nad etapem , AREA=F, ALLOWED_AREAS=RF "},
    {kEczRozliczenie, "CZAS_EPR_NA_JM", "OPIS=Czas/jm (etap), AREA=F, ALLOWED_AREAS=RF "},
    {kEczRozliczenie, "ZPRPZ_STAWKA_ZA_AKORD", "OPIS=Stawka za akord (produkt), AREA=F, ALLOWED_AREAS=RF "},
    {kEczRozliczenie, "ZPRPZ_SUMA_AKORD", "OPIS=Suma PLN akord (produkt), AREA=F, ALLOWED_AREAS=RF "},
    {kEczRozliczenie, "REL_KOD", "OPIS=Element, AREA=F, ALLOWED_AREAS=RF "},
    {kEczRozliczenie, "REL_NAZWA", "OPIS=Nazwa elementu, AREA=F, ALLOWED_AREAS=RF "},
    {kEczRozliczenie, "CZAS_ECZ_RZECZYWISTY",
     "OPIS=Rzeczywisty czas pracy na wszystkich etapach , AREA=F, ALLOWED_AREAS=RF "},
};

// Goes from the ingredient to its recipe and from the recipe to its product. PRODUKTY is paired
// with RECEPTURY and not with the ingredient, so PRODUKTY.KOD in the set is the product the recipe
// makes. Both are plain joins: an ingredient without a recipe, or a recipe without a product, does
// not appear at all.
const vynPolaczenieDef kSkladnikiRecepturyPolaczenia[] = {
    {"RECEPTURY", "SKLADNIKI_RECEPTURY", "JOIN"},
    {"PRODUKTY", "RECEPTURY", "JOIN"},
};

// The analysis sources in the order they are built; V_SKLADNIKI_RECEPTURY goes between the last two.
const vynTabelaDef kZrodla[] = {
    {"V_RPRPRD_PRC", "", kVRprprdPrc},
    {"V_ROZLICZENIE_PRACOWNIKOW", "", kVRozliczeniePracownikow},
    {"V_ZSR_PRC", "", kVZsrPrc},
    {"V_KJK_ANALIZA", "", kVKjkAnaliza},
    {"V_PARTIE_KONTROLA_ANALIZA", "", kVPartieKontrolaAnaliza},
    {"V_STANY_JEDNOSTKI", "", kVStanyJednostki},
    {"V_MASZYNY_ANALIZA", "", kVMaszynyAnaliza},
    {"V_ECZ_ZESTAWIENIE", "", kVEczZestawienie},
    {"V_ECZ_ROZLICZENIE", "", kVEczRozliczenie},
};

// Names here are what the third value of each kAkcje row refers to. A row with an empty entry list
// is a marker that the constructor replaces with the entries of analizaSurowce2, whatever the row
// is called, so a second empty row would also receive the material columns.
const vynZestawDef kZestawy[] = {
    {"SKLADNIKI_RECEPTUR", kSkladnikiReceptur},
    {"ANALIZA_PRODUKTY", kAnalizaProdukty},
    {"ANALIZA_PRACOWNICY", kAnalizaPracownicy},
    {"ANALIZA_SUROWCE", kAnalizaSurowce},
    {"ANALIZA_SUROWCE_KOREKTA", kAnalizaSurowceKorekta},
    {"ANALIZA_SUROWCE2", {}},   // made from ANALIZA_SUROWCE, see analizaSurowce2
    {"ANALIZA_KONTROLA_JAKOSCI", kAnalizaKontrolaJakosci},
    {"ANALIZA_PARTIE_KONTROLA_JAKOSCI", kAnalizaPartieKontrolaJakosci},
    {"ANALIZA_STANY_JEDNOSTKI", kAnalizaStanyJednostki},
    {"ANALIZA_ETAPY_CZASY", kAnalizaEtapyCzasy},
    {"ANALIZA_MASZYNY", kAnalizaMaszyny},
    {"ANALIZA_ETAPY_CZASY_ROZLICZENIE", kAnalizaEtapyCzasyRozliczenie},
};

// Shortens the rows below; all twelve actions pass the same folder.
constexpr auto kProgram = vynFolderUkladu::Program;
// Interface kind for the eleven analyses. The list of recipe ingredients alone asks for
// DEV_EXPRESS_GRID.
constexpr const char *kPivot = "DEV_EXPRESS_PIVOT";

// A row gives the action name, the source, the set, the frame name, the interface and the folder.
// In the analyses the names follow one pattern: the set ANALIZA_MASZYNY goes with
// TARVO_PREZENTACJA_ANALIZA_MASZYNY and FR_ANALIZA_MASZYNY. Values are positional, so the KOREKTA
// row has to write false and nullptr to reach its condition. That condition sets used quantity
// against recipe quantity, both fields of the source: 12.5 used where the recipe says 12.5 is left
// out, 13 is kept.
const vynAkcjaPrezentacjiDef kAkcje[] = {
    {"TARVO_PREZENTACJA_WYKORZYSTANIE_SUROWCA", "V_SKLADNIKI_RECEPTURY", "SKLADNIKI_RECEPTUR",
     "FR_WYKORZYSTANIE_SUROWCA", "DEV_EXPRESS_GRID", kProgram, true,
     "KOD=ASC:", "WO_EQ:KATEGORIA_PRD:0::SKLADNIKI_RECEPTURY::"},
    {"TARVO_PREZENTACJA_ANALIZA_PRODUKTY", kPrdBaz, "ANALIZA_PRODUKTY", "FR_ANALIZA_PRODUKTY", kPivot, kProgram},
    {"TARVO_PREZENTACJA_ANALIZA_PRACOWNICY", kRozliczenie, "ANALIZA_PRACOWNICY", "FR_ANALIZA_PRACOWNICY", kPivot,
     kProgram},
    {"TARVO_PREZENTACJA_ANALIZA_SUROWCE", kZsr, "ANALIZA_SUROWCE", "FR_ANALIZA_SUROWCE", kPivot, kProgram},
    {"TARVO_PREZENTACJA_ANALIZA_SUROWCE_KOREKTA", kZsr, "ANALIZA_SUROWCE_KOREKTA", "FR_ANALIZA_SUROWCE_KOREKTA", kPivot,
     kProgram, false, nullptr,
     "WO_NE:ZSR_ILOSC_ZUZYTA:ZSR_ILOSC_RECEPTURA::V_ZSR_PRC::WO_EQ:ZPRPZ_STATUS:4::V_ZSR_PRC::"},
    {"TARVO_PREZENTACJA_ANALIZA_SUROWCE2", kZsr, "ANALIZA_SUROWCE2", "FR_ANALIZA_SUROWCE2", kPivot, kProgram},
    {"TARVO_PREZENTACJA_ANALIZA_KONTROLA_JAKOSCI", kKjk, "ANALIZA_KONTROLA_JAKOSCI", "FR_ANALIZA_KONTROLA_JAKOSCI",
     kPivot, kProgram},
    {"TARVO_PREZENTACJA_ANALIZA_PARTIE_KONTROLA_JAKOSCI", kPartie, "ANALIZA_PARTIE_KONTROLA_JAKOSCI",
     "FR_ANALIZA_PARTIE_KONTROLA_JAKOSCI", kPivot, kProgram},
    {"TARVO_PREZENTACJA_ANALIZA_ETAPY_CZASY", kEczZestawienie, "ANALIZA_ETAPY_CZASY", "FR_ANALIZA_ETAPY_CZASY", kPivot,
     kProgram},
    {"TARVO_PREZENTACJA_ANALIZA_ETAPY_CZASY_ROZLICZENIE", kEczRozliczenie, "ANALIZA_ETAPY_CZASY_ROZLICZENIE",
     "FR_ANALIZA_ETAPY_CZASY_ROZLICZENIE", kPivot, kProgram},
    {"TARVO_PREZENTACJA_ANALIZA_STANY_JEDNOSTKI", kStany, "ANALIZA_STANY_JEDNOSTKI", "FR_ANALIZA_STANY_JEDNOSTKI",
     kPivot, kProgram},
    {"TARVO_PREZENTACJA_ANALIZA_MASZYNY", kMaszyny, "ANALIZA_MASZYNY", "FR_ANALIZA_MASZYNY", kPivot, kProgram},
};

// ANALIZA_SUROWCE2 is ANALIZA_SUROWCE with entries 9 and 27 trading field and parameters; the date
// grouping stays with entry 9, so the planned end date groups.
std::array<vynWpisDef, std::size(kAnalizaSurowce)> analizaSurowce2()
{
    // Takes its size from the source table, so adding a row there needs no change here. The
    // elements are filled by the copy on the next line before anything reads them.
    std::array<vynWpisDef, std::size(kAnalizaSurowce)> wpisy;
    // Works on a copy because kAnalizaSurowce is const and still serves ANALIZA_SUROWCE itself;
    // swapping in place would change both sets.
    std::copy(std::begin(kAnalizaSurowce), std::end(kAnalizaSurowce), wpisy.begin());
    // After this, entry 9 asks for ZPR_PLANOWANA_DATA_ZAKONCZENIA and entry 27 for
    // ZPRPZ_DATA_ZAKONCZENIA. Only the field moves; the source is kZsr in both entries and needs
    // no swap.
    std::swap(wpisy[9].pole, wpisy[27].pole);
    // The caption has to travel with its field. Without this line the planned date would appear
    // under the caption of the actual one and the other way round.
    std::swap(wpisy[9].parametry, wpisy[27].parametry);
    // Returned by value, so the caller owns the array and has to keep it for as long as a set
    // refers to it.
    return wpisy;
}

}   // namespace

// The order follows the references: base tables, then analysis sources, the view and the last
// source, then sets, then actions. The view needs RECEPTURY and SKLADNIKI_RECEPTURY from the first
// two calls and PRODUKTY from an earlier definition class.
TvynTarvo_Prd_Def::TvynTarvo_Prd_Def(TvynInterface *registry)
{
    // Ties a recipe to the product it makes, the link V_SKLADNIKI_RECEPTURY follows from RECEPTURY
    // to PRODUKTY.
    vynZbudujTabele(registry, {"RECEPTURY", "RCP", kReceptury, "PRODUKTY=FK_PRD"});
    // FK_RCP is the only key declared, so an ingredient leads to a product by way of its recipe.
    vynZbudujTabele(registry, {"SKLADNIKI_RECEPTURY", "SRC", kSkladnikiReceptury, "RECEPTURY=FK_RCP"});
    // The relation text names NUMERY_SERYJNE, which is registered by the next call, so the order
    // of these tables among themselves is free. Each pair puts the target table first and the key
    // field of this table second.
    vynZbudujTabele(registry,
                    {"ZLECENIE_PRODUKCYJNE_POZYCJE", "ZPRPZ", kZlecenieProdukcyjnePozycje,
                     "ZLECENIE_PRODUKCYJNE=FK_ZPR,NUMERY_SERYJNE=FK_NSR,DOKUMENTY_EWIDENCJA=FK_ZPRPZ_DEW_ZAMOWIENIE,"});
    // PRODUKTY stands twice, once for the product and once for the base product. The target name
    // alone therefore does not identify a relation here; the key field does.
    vynZbudujTabele(registry,
                    {"NUMERY_SERYJNE", "NSR", kNumerySeryjne,
                     "ZAMOWIENIA_SZCZEGOLY=FK_ZSZ,DOKUMENTY_EWIDENCJA=FK_DEW_ZAMOWIENIE,PRODUKTY=FK_PRD,"
                     "PRODUKTY=FK_PRD_BAZOWY,MAGAZYNY=FK_NSR_MGZ,"});
    // Of the three worker keys, this declares FK_PRC_ZAKONCZENIE. Following the relation from a
    // stage to PRACOWNICY gives the worker recorded at its end, not the one who started it.
    vynZbudujTabele(registry,
                    {"ETAPY_PRODUKCJI", "EPR", kEtapyProdukcji,
                     "ZLECENIE_PRODUKCYJNE_POZYCJE=FK_ZPRPZ,PRACOWNICY=FK_PRC_ZAKONCZENIE,"});
    // Has no relation text, although the table holds FK_GPR and FK_PRC_GPD; stages refer to it,
    // and it refers to nothing by a declared relation.
    vynZbudujTabele(registry, {"PRACOWNICY", "PRC", kPracownicy});
    // A source that needs only a name and a field list can be added as a row of kZrodla and is
    // picked up here. Iterating by const reference avoids copying the definitions.
    for (const vynTabelaDef &zrodlo : kZrodla)
        vynZbudujTabele(registry, zrodlo);
    // Adds no computed fields. It is the source named by TARVO_PREZENTACJA_WYKORZYSTANIE_SUROWCA,
    // whose set lists the joined tables directly.
    vynZbudujWidok(registry, {"V_SKLADNIKI_RECEPTURY", kSkladnikiRecepturyPolaczenia, {}, ""});
    // Written out as its own call to stand after the view, while the other sources come from the
    // loop. The name has to equal kPrdBaz, which the product analysis uses.
    vynZbudujTabele(registry, {"V_RPRPRD_PRDBAZ", "", kVRprprdPrdbaz});
    // Kept in a named variable that lives until the constructor ends. A temporary made inside the
    // loop could be gone while the set still referred to its entries.
    const auto surowce2 = analizaSurowce2();
    // Taken by value on purpose: kZestawy is const, and the loop fills in the entries of one set.
    // The change stays in the copy, so the table is the same on each run.
    for (vynZestawDef zestaw : kZestawy) {
        // Holds for ANALIZA_SUROWCE2, the one row declared without entries; the other eleven pass
        // through unchanged.
        if (zestaw.wpisy.empty())
            zestaw.wpisy = surowce2;
        // Runs after the empty set has been filled, so no set reaches the registry without
        // columns. Sets are registered in table order, with ANALIZA_SUROWCE2 after the set it is
        // made from, though it does not depend on that.
        vynZbudujZestaw(registry, zestaw);
    }
    // Comes last because each action names a source and a set, and by now all of them are built.
    // Takes the whole table at once, so a new row in kAkcje needs no further call, but its set has
    // to be in kZestawy as well.
    vynZarejestrujPrezentacje(registry, kAkcje);
}
