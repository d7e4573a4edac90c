// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynTarvo_Zam.h"

#include "uvynDefinicje.h"
#include "uvynPrezentacjaAkcja.h"

namespace {

const vynPoleDef kDokumentyKolektor[] = {
    {"ID", nullptr, " TYP=FT_INT, OPIS=ID, DEFAULT=, GENERATOR=G_DKL_ID,", " VISIBLE,AUTOINCREMENT, REQ,"},
    {"FK_DEW", nullptr, " TYP=FT_INT, OPIS=FK_DEW, DEFAULT=,", " VISIBLE,"},
    {"ILOSC", nullptr, " TYP=FT_FLOAT, OPIS=Ilość, DEFAULT=,", " VISIBLE,"},
    {"ILOSC_JM", nullptr, " TYP=FT_FLOAT, OPIS=ILOSC_JM, DEFAULT=,", " VISIBLE,"},
    {"FK_MGZ", nullptr, " TYP=FT_INT, OPIS=FK_MGZ, DEFAULT=,", " VISIBLE,"},
    {"FK_PRD", nullptr, " TYP=FT_INT, OPIS=FK_PRD, DEFAULT=,", " VISIBLE,"},
    {"PRD_KOD_KRESKOWY", nullptr, " TYP=FT_STR, OPIS=Kod kreskowy, DEFAULT=,", " VISIBLE,"},
    {"FK_UZT", nullptr, " TYP=FT_INT, OPIS=FK_UZT, DEFAULT=,", " VISIBLE,"},
    {"LOKALIZACJA", nullptr, " TYP=FT_STR, OPIS=Lokalizacja, DEFAULT=,", " VISIBLE,"},
    {"PARTIA", nullptr, " TYP=FT_STR, OPIS=Partia, DEFAULT=,", " VISIBLE,"},
    {"TYP_OPERACJI", nullptr, " TYP=FT_STR, OPIS=TYP_OPERACJI, DEFAULT=,", " VISIBLE,"},
    {"PRD_KOD", nullptr, " TYP=FT_STR, OPIS=Kod asortymentu, DEFAULT=,", " VISIBLE,"},
    {"UZT_ID", nullptr, " TYP=FT_INT, OPIS=UZT_ID, DEFAULT=,", " VISIBLE,"},
    {"ILOSC_WYKORZYSTANA", nullptr, " TYP=FT_FLOAT, OPIS=ILOSC_WYKORZYSTANA, DEFAULT=,", " VISIBLE,"},
    {"DATA_WPISU", nullptr, " TYP=FT_DATE, OPIS=DATA_WPISU, DEFAULT=,", " VISIBLE,"},
    {"FK_MGZ_DOCELOWY", nullptr, " TYP=FT_INT, OPIS=FK_MGZ_DOCELOWY, DEFAULT=,", " VISIBLE,"},
    {"LOKALIZACJA_DOCELOWA", nullptr, " TYP=FT_STR, OPIS=LOKALIZACJA_DOCELOWA, DEFAULT=,", " VISIBLE,"},
};

const vynPoleDef kNsrZsz[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_NSRZSZ_ID,", " NIEDOSTEPNE,AUTOINCREMENT, REQ,"},
    {"NUMER_SERYJNY", " D_NUMER_SERYJNY", " OPIS=Numer seryjny,", ""},
    {"FK_ZSZ", " D_ID", " OPIS=FK_ZSZ,", ""},
    {"NSR_NUMER", " D_LICZNIK", " OPIS=NSR_NUMER,", ""},
};

const vynPoleDef kDklWydania[] = {
    {"ID", nullptr, " TYP=FT_INT, OPIS=ID, DEFAULT=, GENERATOR=G_DKLWYD_ID,", " NIEDOSTEPNE,AUTOINCREMENT, REQ,"},
    {"PRD_KOD", nullptr, " TYP=FT_STR, OPIS=PRD_KOD, DEFAULT=,", " VISIBLE,"},
    {"ILOSC", nullptr, " TYP=FT_FLOAT, OPIS=ILOSC, DEFAULT=,", " VISIBLE,"},
    {"LOKALIZACJA_ZRODLOWA", nullptr, " TYP=FT_STR, OPIS=LOKALIZACJA_ZRODLOWA, DEFAULT=,", " VISIBLE,"},
    {"LOKALIZACJA_DOCELOWA", nullptr, " TYP=FT_STR, OPIS=LOKALIZACJA_DOCELOWA, DEFAULT=,", " VISIBLE,"},
    {"MAGAZYN_ZRODLOWY", nullptr, " TYP=FT_STR, OPIS=MAGAZYN_ZRODLOWY, DEFAULT=,", " VISIBLE,"},
    {"MAGAZYN_DOCELOWY", nullptr, " TYP=FT_STR, OPIS=MAGAZYN_DOCELOWY, DEFAULT=,", " VISIBLE,"},
    {"PARTIA", nullptr, " TYP=FT_STR, OPIS=PARTIA, DEFAULT=,", " VISIBLE,"},
    {"DATA_EWIDENCJI", nullptr, " TYP=FT_DATE, OPIS=DATA_EWIDENCJI, DEFAULT=,", " VISIBLE,"},
    {"TYP_OPERACJI", nullptr, " TYP=FT_STR, OPIS=TYP_OPERACJI, DEFAULT=,", " VISIBLE,"},
    {"KARTA_ASORTYMENTU", nullptr, " TYP=FT_STR, OPIS=KARTA_ASORTYMENTU, DEFAULT=,", " VISIBLE,"},
};

const vynPoleDef kNumerySeryjneTarvo_Zam[] = {
    {"ID", nullptr, " TYP=FT_INT, OPIS=ID, GENERATOR=G_NMRSRJ_ID,", " AUTOINCREMENT,"},
    {"NUMER_SERYJNY", nullptr, " TYP=FT_STR, OPIS=Nr seryjny,", ""},
    {"STATUS_TRANSPORTU", nullptr, " TYP=FT_INT, OPIS=Status transportu,", ""},
    {"NSR_STATUS_TRANSPORTU", nullptr, " TYP=FT_INT, OPIS=NSR_STATUS_TRANSPORTU,", ""},
    {"STATUS_PRODUKCJI", nullptr, " TYP=FT_INT, OPIS=Status produkcji,", ""},
    {"FK_DEW_ZAMOWIENIE", nullptr, " TYP=FT_INT, OPIS=FK_DEW_ZAMOWIENIE,", ""},
    {"FK_PRD", nullptr, " TYP=FT_INT, OPIS=FK_PRD,", ""},
    {"NUMER_KOMPLETU", nullptr, " TYP=FT_INT, OPIS=Nr kompletu,", ""},
    {"KOMPLET_LP", nullptr, " TYP=FT_INT, OPIS=Poz. w kompl.,", ""},
    {"KOMPLET_ZNAK", nullptr, " TYP=FT_STR, OPIS=Poz. w kompl.,", ""},
    {"CENA_SPRZEDAZY_NETTO", nullptr, " TYP=FT_FLOAT, OPIS=Cena sprzed. netto,", ""},
    {"ZMIANA", nullptr, " TYP=FT_INT, OPIS=ZMIANA,", ""},
    {"DEW_ID", nullptr, " TYP=FT_INT, OPIS=DEW_ID,", ""},
    {"UWAGI_DO_PRODUKCJI", nullptr, " TYP=FT_STR, OPIS=Uwagi do produkcji,", ""},
    {"DEW_KOD", nullptr, " TYP=FT_STR, OPIS=Nr zamówienia,", ""},
    {"DEW_NUMER", nullptr, " TYP=FT_INT, OPIS=DEW_NUMER,", ""},
    {"DEW_SERIA", nullptr, " TYP=FT_STR, OPIS=Seria,", ""},
    {"DEW_DATA_WYSTAWIENIA", nullptr, " TYP=FT_DATE, OPIS=Data wystawienia,", ""},
    {"DEW_DOKUMENT_KOD", nullptr, " TYP=FT_STR, OPIS=Nr obcy zamówienia,", ""},
    {"DEW_DOKUMENT_DATA_WYSTAWIENIA", nullptr, " TYP=FT_DATE, OPIS=Data wyst. zam. obc.,", ""},
    {"DEW_DOKUMENT_DATA_WPLYWU", nullptr, " TYP=FT_DATE, OPIS=Data wpływu zam. obc.,", ""},
    {"TERMIN_REALIZACJI", nullptr, " TYP=FT_DATE, OPIS=Termin realizacji zam.,", ""},
    {"TYDZIEN_PRODUKCYJNY", nullptr, " TYP=FT_INT, OPIS=Tydzień prod.,", ""},
    {"FK_KNT", nullptr, " TYP=FT_INT, OPIS=FK_KNT,", ""},
    {"FK_KNT2_", nullptr, " TYP=FT_INT, OPIS=FK_KNT2_,", ""},
    {"KNT_KOD", nullptr, " TYP=FT_STR, OPIS=Zamawiający,", ""},
    {"KNT_NAZWA", nullptr, " TYP=FT_STR, OPIS=Nazwa zamawiającego,", ""},
    {"KNT_NAZWA2", nullptr, " TYP=FT_STR, OPIS=Nazwa zamawiającego cd,", ""},
    {"KNT_MIASTO", nullptr, " TYP=FT_STR, OPIS=Miasto zamawiającego,", ""},
    {"KNT2_KOD", nullptr, " TYP=FT_STR, OPIS=Odbiorca,", ""},
    {"KNT2_NAZWA", nullptr, " TYP=FT_STR, OPIS=Nazwa odbiorcy,", ""},
    {"KNT2_NAZWA2", nullptr, " TYP=FT_STR, OPIS=Nazwa odbiorcy cd,", ""},
    {"KNT2_MIASTO", nullptr, " TYP=FT_STR, OPIS=Miasto odbiorcy,", ""},
    {"PRD_KOD", nullptr, " TYP=FT_STR, OPIS=Produkt,", ""},
    {"PRD_NAZWA", nullptr, " TYP=FT_STR, OPIS=Nazwa,", ""},
    {"PRD_OPIS", nullptr, " TYP=FT_STR, OPIS=Opis,", ""},
    {"FK_GPR", nullptr, " TYP=FT_INT, OPIS=FK_GPR,", ""},
    {"FK_PRD_BAZOWY", nullptr, " TYP=FT_INT, OPIS=FK_PRD_BAZOWY,", ""},
    {"FK_RDZ", nullptr, " TYP=FT_INT, OPIS=FK_RDZ,", ""},
    {"FK_REL", nullptr, " TYP=FT_INT, OPIS=FK_REL,", ""},
    {"FK_TRS", nullptr, " TYP=FT_INT, OPIS=FK_TRS,", ""},
    {"TRASA", nullptr, " TYP=FT_STR, OPIS=Trasa,", ""},
    {"KNT_KODP", nullptr, " TYP=FT_STR, OPIS=KNT_KODP,", ""},
    {"KNT_ULICA", nullptr, " TYP=FT_STR, OPIS=KNT_ULICA,", ""},
    {"KNT_NIP_KRAJ", nullptr, " TYP=FT_STR, OPIS=KNT_NIP_KRAJ,", ""},
    {"KNT_NIP", nullptr, " TYP=FT_STR, OPIS=KNT_NIP,", ""},
    {"KNT2_KODP", nullptr, " TYP=FT_STR, OPIS=KNT2_KODP,", ""},
    {"KNT2_ULICA", nullptr, " TYP=FT_STR, OPIS=KNT2_ULICA,", ""},
    {"KNT2_NIP_KRAJ", nullptr, " TYP=FT_STR, OPIS=KNT2_NIP_KRAJ,", ""},
    {"KNT2_NIP", nullptr, " TYP=FT_STR, OPIS=KNT2_NIP,", ""},
    {"NA_STANIE", nullptr, " TYP=FT_INT, OPIS=NA_STANIE,", ""},
    {"MGZ_KOD", nullptr, " TYP=FT_STR, OPIS=Magazyn,", ""},
    {"PLANOWANIE", nullptr, " TYP=FT_INT, OPIS=PLANOWANIE,", ""},
    {"RODZAJ_PRODUKCJI", nullptr, " TYP=FT_INT, OPIS=RODZAJ_PRODUKCJI,", ""},
    {"ILOSC", nullptr, " TYP=FT_FLOAT, OPIS=Ilość,", ""},
    {"ILOSC_ZAMOWIONA", nullptr, " TYP=FT_FLOAT, OPIS=Ilość zamówiona,", ""},
    {"WARTOSC_NETTO_PLN", nullptr, " TYP=FT_FLOAT, OPIS=Wartość netto PLN,", ""},
    {"FK_LPREW", nullptr, " TYP=FT_INT, OPIS=FK_LPREW,", ""},
    {"LPREW_KOD", nullptr, " TYP=FT_STR, OPIS=Nr listu przewozowego,", ""},
    {"LPREW_NUMER_WEWNETRZNY", nullptr, " TYP=FT_STR, OPIS=Nr wew. listu przewozowego,", ""},
    {"KONFIGURACJA", nullptr, " TYP=FT_STR, OPIS=KONFIGURACJA,", ""},
    {"REZERWACJA", nullptr, " TYP=FT_INT, OPIS=Zarezerwowany,", ""},
    {"FK_MGZ", nullptr, " TYP=FT_INT, OPIS=FK_MGZ,", ""},
    {"JM", nullptr, " TYP=FT_STR, OPIS=Jm,", ""},
    {"FK_CNN_", nullptr, " TYP=FT_INT, OPIS=FK_CNN_,", ""},
    {"STATUS_TERMINU_REALIZACJI", nullptr, " TYP=FT_INT, OPIS=Status terminu realizacji,", ""},
    {"VYN_ETYKIETA", nullptr, " TYP=FT_STR, OPIS=VYN_ETYKIETA,", ""},
    {"KOLOR_ETYKIETY", nullptr, " TYP=FT_INT, OPIS=KOLOR_ETYKIETY,", ""},
    {"STATUS_ETYKIETY", nullptr, " TYP=FT_INT, OPIS=STATUS_ETYKIETY,", ""},
    {"RD_ILOSC_ZAPLANOWANA", nullptr, " TYP=FT_FLOAT, OPIS=Ilość zaplanowana,", ""},
    {"POZOSTALO_DO_ZAPLANOWANIA", nullptr, " TYP=FT_FLOAT, OPIS=Ilość,", ""},
    {"FK_RCP", nullptr, " TYP=FT_INT, OPIS=FK_RCP,", ""},
    {"RCP_KOD", nullptr, " TYP=FT_STR, OPIS=Receptura,", ""},
    {"FK_ZPR", nullptr, " TYP=FT_INT, OPIS=FK_ZPR,", ""},
    {"FK_ZPRPZ", nullptr, " TYP=FT_INT, OPIS=FK_ZPRPZ,", ""},
    {"ARCHIWUM_STATUS", nullptr, " TYP=FT_INT, OPIS=ARCHIWUM_STATUS,", ""},
};

const vynPoleDef kZamowieniaSzczegoly[] = {
    {"ID", nullptr, " TYP=FT_INT, OPIS=ID, GENERATOR=G_ZSZ_ID,", " AUTOINCREMENT,"},
    {"FK_DEW", nullptr, " TYP=FT_INT, OPIS=FK_DEW,", ""},
    {"FK_PRD", nullptr, " TYP=FT_INT, OPIS=FK_PRD,", ""},
    {"PRD_KOD", nullptr, " TYP=FT_STR, OPIS=Produkt,", ""},
    {"PRD_NAZWA", nullptr, " TYP=FT_STR, OPIS=Nazwa,", ""},
    {"PRD_OPIS", nullptr, " TYP=FT_STR, OPIS=Opis,", ""},
    {"FK_GPR", nullptr, " TYP=FT_INT, OPIS=FK_GPR,", ""},
    {"FK_PRD_BAZOWY", nullptr, " TYP=FT_INT, OPIS=FK_PRD_BAZOWY,", ""},
    {"FK_RDZ", nullptr, " TYP=FT_INT, OPIS=FK_RDZ,", ""},
    {"FK_REL", nullptr, " TYP=FT_INT, OPIS=FK_REL,", ""},
    {"JM_KOD", nullptr, " TYP=FT_STR, OPIS=Jm,", ""},
    {"ILOSC", nullptr, " TYP=FT_FLOAT, OPIS=Ilość zamówiona,", ""},
    {"ILOSC_DO_PRODUKCJI", nullptr, " TYP=FT_FLOAT, OPIS=Ilość do produkcji,", ""},
    {"KPR1_KOD", nullptr, " TYP=FT_STR, OPIS=Składnik 1,", ""},
    {"KPR2_KOD", nullptr, " TYP=FT_STR, OPIS=Składnik 2,", ""},
    {"KPR3_KOD", nullptr, " TYP=FT_STR, OPIS=Składnik 3,", ""},
    {"KPR4_KOD", nullptr, " TYP=FT_STR, OPIS=Składnik 4,", ""},
    {"KPR5_KOD", nullptr, " TYP=FT_STR, OPIS=Składnik 5,", ""},
    {"KPR6_KOD", nullptr, " TYP=FT_STR, OPIS=Składnik 6,", ""},
    {"KPR7_KOD", nullptr, " TYP=FT_STR, OPIS=Składnik 7,", ""},
    {"KPR8_KOD", nullptr, " TYP=FT_STR, OPIS=Składnik 8,", ""},
    {"KPR9_KOD", nullptr, " TYP=FT_STR, OPIS=Składnik 9,", ""},
    {"KPR10_KOD", nullptr, " TYP=FT_STR, OPIS=Składnik 10,", ""},
    {"NUMER_KOMPLETU", nullptr, " TYP=FT_INT, OPIS=Nr kompletu,", ""},
    {"UWAGI_DO_PRODUKCJI", nullptr, " TYP=FT_STR, OPIS=Uwagi do produkcji,", ""},
    {"FK_RCP", nullptr, " TYP=FT_INT, OPIS=FK_RCP,", ""},
    {"RCP_KOD", nullptr, " TYP=FT_STR, OPIS=Receptura,", ""},
    {"CENA_WALUTA", nullptr, " TYP=FT_FLOAT, OPIS=Cena sprzedaży,", ""},
    {"CENA_NETTO_PLN", nullptr, " TYP=FT_FLOAT, OPIS=CENA_NETTO_PLN,", ""},
    {"KONFIGURACJA", nullptr, " TYP=FT_STR, OPIS=Konfiguracja,", ""},
    {"WARTOSC_SZACUNKOWA", nullptr, " TYP=FT_FLOAT, OPIS=Wartość szacunkowa surowców,", ""},
    {"DATA_SZACOWANIA_WARTOSCI", nullptr, " TYP=FT_DATE, OPIS=Data szacowania wartości,", ""},
    {"ROBOCIZNA_NORMA", nullptr, " TYP=FT_FLOAT, OPIS=Koszt robocizny według norm,", ""},
    {"ROBOCIZNA_AKORD", nullptr, " TYP=FT_FLOAT, OPIS=Koszt robocizny według akordów,", ""},
    {"DEW_ID", nullptr, " TYP=FT_INT, OPIS=DEW_ID,", ""},
    {"NUMER_WLASNY", nullptr, " TYP=FT_STR, OPIS=Nr zamówienia,", ""},
    {"NUMER_OBCY", nullptr, " TYP=FT_STR, OPIS=Nr obcy zamówienia,", ""},
    {"FK_KNT", nullptr, " TYP=FT_INT, OPIS=FK_KNT,", ""},
    {"ZAMAWIAJACY_KOD", nullptr, " TYP=FT_STR, OPIS=Zamawiający,", ""},
    {"FK_KNT2", nullptr, " TYP=FT_INT, OPIS=FK_KNT2,", ""},
    {"ODBIERAJACY_KOD", nullptr, " TYP=FT_STR, OPIS=Odbiorca,", ""},
    {"DATA_ZAMOWIENIA", nullptr, " TYP=FT_DATE, OPIS=Data zamówienia,", ""},
    {"TYDZIEN_PRODUKCYJNY", nullptr, " TYP=FT_INT, OPIS=Tydzień prod.,", ""},
    {"TERMIN_REALIZACJI", nullptr, " TYP=FT_DATE, OPIS=Termin realizacji,", ""},
    {"FK_MGZ", nullptr, " TYP=FT_INT, OPIS=FK_MGZ,", ""},
    {"DEW_NUMER", nullptr, " TYP=FT_INT, OPIS=DEW_NUMER,", ""},
    {"DEW_SERIA", nullptr, " TYP=FT_STR, OPIS=DEW_SERIA,", ""},
    {"DEW_DOKUMENT_DATA_WYSTAWIENIA", nullptr, " TYP=FT_DATE, OPIS=DEW_DOKUMENT_DATA_WYSTAWIENIA,", ""},
    {"DEW_DOKUMENT_DATA_WPLYWU", nullptr, " TYP=FT_DATE, OPIS=DEW_DOKUMENT_DATA_WPLYWU,", ""},
    {"KNT_NAZWA", nullptr, " TYP=FT_STR, OPIS=KNT_NAZWA,", ""},
    {"KNT_NAZWA2", nullptr, " TYP=FT_STR, OPIS=KNT_NAZWA2,", ""},
    {"KNT_KODP", nullptr, " TYP=FT_STR, OPIS=KNT_KODP,", ""},
    {"KNT_MIASTO", nullptr, " TYP=FT_STR, OPIS=KNT_MIASTO,", ""},
    {"KNT_ULICA", nullptr, " TYP=FT_STR, OPIS=KNT_ULICA,", ""},
    {"KNT_NIP_KRAJ", nullptr, " TYP=FT_STR, OPIS=KNT_NIP_KRAJ,", ""},
    {"KNT_NIP", nullptr, " TYP=FT_STR, OPIS=KNT_NIP,", ""},
    {"KNT2_NAZWA", nullptr, " TYP=FT_STR, OPIS=KNT2_NAZWA,", ""},
    {"KNT2_NAZWA2", nullptr, " TYP=FT_STR, OPIS=KNT2_NAZWA2,", ""},
    {"KNT2_KODP", nullptr, " TYP=FT_STR, OPIS=KNT2_KODP,", ""},
    {"KNT2_MIASTO", nullptr, " TYP=FT_STR, OPIS=KNT2_MIASTO,", ""},
    {"KNT2_ULICA", nullptr, " TYP=FT_STR, OPIS=KNT2_ULICA,", ""},
    {"KNT2_NIP_KRAJ", nullptr, " TYP=FT_STR, OPIS=KNT2_NIP_KRAJ,", ""},
    {"KNT2_NIP", nullptr, " TYP=FT_STR, OPIS=KNT2_NIP,", ""},
    {"FK_TRS", nullptr, " TYP=FT_INT, OPIS=FK_TRS,", ""},
    {"TRASA", nullptr, " TYP=FT_STR, OPIS=Trasa,", ""},
    {"FK_CNN_", nullptr, " TYP=FT_INT, OPIS=FK_CNN_,", ""},
    {"FK_KCN", nullptr, " TYP=FT_INT, OPIS=FK_KCN,", ""},
    {"PRD_KOD_U_DOSTAWCY", nullptr, " TYP=FT_STR, OPIS=PRD_KOD_U_DOSTAWCY,", ""},
    {"PRD_KOD_KRESKOWY", nullptr, " TYP=FT_STR, OPIS=PRD_KOD_KRESKOWY,", ""},
    {"PRD_NR_KATALOGOWY", nullptr, " TYP=FT_STR, OPIS=PRD_NR_KATALOGOWY,", ""},
    {"PRD_NR_HANDLOWY", nullptr, " TYP=FT_STR, OPIS=PRD_NR_HANDLOWY,", ""},
    {"PRD_PKWIU", nullptr, " TYP=FT_STR, OPIS=PRD_PKWIU,", ""},
    {"PRD_KRAJ_POCHODZENIA", nullptr, " TYP=FT_STR, OPIS=PRD_KRAJ_POCHODZENIA,", ""},
    {"PRD_WAGA_JM_NETTO", nullptr, " TYP=FT_FLOAT, OPIS=PRD_WAGA_JM_NETTO,", ""},
    {"PRD_WAGA_JM", nullptr, " TYP=FT_FLOAT, OPIS=PRD_WAGA_JM,", ""},
    {"VYN_ETYKIETA", nullptr, " TYP=FT_STR, OPIS=VYN_ETYKIETA,", ""},
    {"KOLOR_ETYKIETY", nullptr, " TYP=FT_INT, OPIS=KOLOR_ETYKIETY,", ""},
    {"STATUS_ETYKIETY", nullptr, " TYP=FT_INT, OPIS=STATUS_ETYKIETY,", ""},
};

// The six collector columns of the three collector sets; the captions come from the table.
const vynWpisDef kKolektorTarvo_Zam[] = {
    {"DOKUMENTY_KOLEKTOR", "ID", "WIDTH=40"},           {"DOKUMENTY_KOLEKTOR", "PRD_KOD", "WIDTH=150"},
    {"DOKUMENTY_KOLEKTOR", "ILOSC", "WIDTH=100"},       {"DOKUMENTY_KOLEKTOR", "PRD_KOD_KRESKOWY", "WIDTH=150"},
    {"DOKUMENTY_KOLEKTOR", "LOKALIZACJA", "WIDTH=150"}, {"DOKUMENTY_KOLEKTOR", "PARTIA", "WIDTH=150"},
};

const vynWpisDef kWydania[] = {
    {"V_DKL_WYDANIA", "PRD_KOD", "WIDTH=150, OPIS=Kod"},
    {"V_DKL_WYDANIA", "ILOSC", "WIDTH=100, OPIS=Ilość"},
    {"V_DKL_WYDANIA", "LOKALIZACJA_ZRODLOWA", "WIDTH=150, OPIS=Lokalizacja źródłowa"},
    {"V_DKL_WYDANIA", "LOKALIZACJA_DOCELOWA", "WIDTH=150,OPIS=Lokalizacja docelowa"},
    {"V_DKL_WYDANIA", "MAGAZYN_ZRODLOWY", "WIDTH=150, OPIS=Magazyn źródłowy"},
    {"V_DKL_WYDANIA", "MAGAZYN_DOCELOWY", "WIDTH=150, OPIS=Magazyn docelowy"},
    {"V_DKL_WYDANIA", "PARTIA", "WIDTH=150, OPIS=Partia"},
    {"V_DKL_WYDANIA", "DATA_EWIDENCJI", "WIDTH=80, OPIS=Data ewidencji"},
    {"V_DKL_WYDANIA", "TYP_OPERACJI", "WIDTH=120, OPIS=Typ operacji"},
    {"V_DKL_WYDANIA", "KARTA_ASORTYMENTU", "WIDTH=100, OPIS=Karta asortymentu"},
    {"V_DKL_WYDANIA", "ID", "WIDTH=100, OPIS=Karta asortymentu"},
};

const vynWpisDef kNumerySeryjneLista[] = {
    {"NSR_ZSZ", "ID", "WIDTH=40"},
    {"NSR_ZSZ", "NUMER_SERYJNY", "WIDTH=300", "EDYCJA"},
};

const vynZestawDef kZestawyTarvo_Zam[] = {
    {"DOKUMENTY_KOLEKTOR_DO_DOSTAWCOW", kKolektorTarvo_Zam},
    {"DOKUMENTY_KOLEKTOR_OD_ODBIORCOW", kKolektorTarvo_Zam},
    {"V_DKL_WYDANIA_PREZENTAJCA", kWydania},
    {"DOKUMENTY_KOLEKTOR_DOWOLNE_PRZYJECIA", kKolektorTarvo_Zam},
    {"NUMERY_SERYJNE_ZAMOWIENIA_SZCZEGOLY_LISTA", kNumerySeryjneLista},
};

constexpr auto kUzytkownik = vynFolderUkladu::Uzytkownik;
constexpr const char *kGrid = "DEV_EXPRESS_GRID";

// The value is already quoted: DOKUMENTY_POZYCJE declares no TYP_OPERACJI, so it goes in as written.
const vynAkcjaPrezentacjiDef kAkcjeTarvo_Zam[] = {
    {"TARVO_PREZENTACJA_KOLEKTOR_DO_DOSTAWCOW", "DOKUMENTY_KOLEKTOR", "DOKUMENTY_KOLEKTOR_DO_DOSTAWCOW",
     "FR_DOKUMENTY_KOLEKTOR_DO_DOSTAWCOW", kGrid, kUzytkownik},
    {"TARVO_PREZENTACJA_KOLEKTOR_OD_ODBIORCOW", "DOKUMENTY_KOLEKTOR", "DOKUMENTY_KOLEKTOR_OD_ODBIORCOW",
     "FR_DOKUMENTY_KOLEKTOR_OD_ODBIORCOW", kGrid, kUzytkownik, false, nullptr,
     "WO_EQ:TYP_OPERACJI:'WYDANIE'::DOKUMENTY_POZYCJE::"},
    {"TARVO_PREZENTACJA_KOLEKTOR_WYDANIA", "V_DKL_WYDANIA", "V_DKL_WYDANIA_PREZENTAJCA", "FR_V_DKL_WYDANIA_PREZENTAJCA",
     kGrid, kUzytkownik},
    {"TARVO_PREZENTACJA_KOLEKTOR_DOWOLNE_PRZYJECIA", "DOKUMENTY_KOLEKTOR", "DOKUMENTY_KOLEKTOR_DOWOLNE_PRZYJECIA",
     "FR_DOKUMENTY_KOLEKTOR_DOWOLNE_PRZYJECIA", kGrid, kUzytkownik, false, nullptr,
     "WO_EQ:TYP_OPERACJI:'DOWOLNE_PRZYJECIE'::DOKUMENTY_POZYCJE::"},
    {"TARVO_PREZENTACJA_NUMERY_SERYJNE_ZAMOWIENIA_SZCZEGOLY_LISTA", "NSR_ZSZ",
     "NUMERY_SERYJNE_ZAMOWIENIA_SZCZEGOLY_LISTA", "FR_NUMERY_SERYJNE_ZAMOWIENIA_SZCZEGOLY_LISTA", kGrid, kUzytkownik},
};

}   // namespace

TvynTarvo_Zam::TvynTarvo_Zam(TvynInterface *registry)
{
    vynZbudujTabele(registry, {"DOKUMENTY_KOLEKTOR", "DKL", kDokumentyKolektor});
    vynZbudujTabele(registry, {"NSR_ZSZ", "NSRZSZ", kNsrZsz});
    vynZbudujTabele(registry, {"V_DKL_WYDANIA", "", kDklWydania});
    vynZbudujTabele(registry, {"V_NUMERY_SERYJNE", "", kNumerySeryjneTarvo_Zam});
    vynZbudujTabele(registry, {"V_ZAMOWIENIA_SZCZEGOLY", "ZSZ", kZamowieniaSzczegoly});
    for (const vynZestawDef &zestaw : kZestawyTarvo_Zam)
        vynZbudujZestaw(registry, zestaw);
    vynZarejestrujPrezentacje(registry, kAkcjeTarvo_Zam);
}
