// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynTarvo_Dkm.h"

#include "uvynDbActionSupport.h"
#include "uvynDbTable.h"
#include "uvynDefinicje.h"
#include "uvynParametry.h"
#include "uvynPrezentacjaAkcja.h"

#include <memory>
#include <utility>

namespace {

// The ID takes its values from G_DEW_ID, the generator that DOKUMENTY_EWIDENCJA names as well. The
// two descriptions therefore draw from one number sequence, and a change to that generator's name
// has to be made in both arrays.
const vynPoleDef kEwidencja[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_DEW_ID,", " AUTOINCREMENT,"},
    {"MI", " D_ID", " OPIS=MI,", ""},
    {"ZALACZNIKI", " D_BOOL", " OPIS=ZALACZNIKI,", ""},
    {"MODEL", " D_KOD_", " OPIS=MODEL,", ""},
};

// Fields of the settings table, typed through domains that must already be in MDomen when the
// table is built. Limits and defaults follow from the domain: HOL_HASLO holds 32 characters,
// HOL_WWW 100 and TRESC_EMAIL 1000, while date fields on D_DATA, such as WYS_UMOWA1_DATA, default
// to TODAY. The WYS_NUMER fields use D_PACZKA_ID, with precision 17 and scale 0, because such
// whole numbers can be longer than a 32-bit integer holds. The three HOL_ fields at the end are
// picked by name for the set FORM_HOL_EDC.
const vynPoleDef kKonfiguracja[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_KNF_ID,", " AUTOINCREMENT,"},
    {"UZT_ID", " D_ID", " OPIS=UZT_ID,", ""},
    {"CEN_NETTO_RABAT_OD_SUMY", " D_BOOL", " OPIS=CEN_NETTO_RABAT_OD_SUMY,", ""},
    {"CEN_BRUTTO_RABAT_OD_SUMY", " D_BOOL", " OPIS=CEN_BRUTTO_RABAT_OD_SUMY,", ""},
    {"RAR_POLE_NAJPIERW", " D_BOOL", " OPIS=RAR_POLE_NAJPIERW,", ""},
    {"MGZ_INTERNET", " D_ID", " OPIS=MGZ_INTERNET,", ""},
    {"DFN_NOTA_RZR", " D_BOOL", " OPIS=DFN_NOTA_RZR,", ""},
    {"DFN_MIN_ZWLOKA", " D_TERMIN", " OPIS=DFN_MIN_ZWLOKA,", ""},
    {"DFN_MIN_KWOTA", " D_KWOTA", " OPIS=DFN_MIN_KWOTA,", ""},
    {"DFN_ODSETKI_STAWKA", " D_PROCENT", " OPIS=DFN_ODSETKI_STAWKA,", ""},
    {"PEG_SEPARATOR_NAZW", " D_ZNAK", " OPIS=PEG_SEPARATOR_NAZW,", ""},
    {"PRD_JEST_PRODUKCJA", " D_BOOL", " OPIS=PRD_JEST_PRODUKCJA,", ""},
    {"PRD_ASORTYMENT_WYMIAROWANY", " D_BOOL", " OPIS=PRD_ASORTYMENT_WYMIAROWANY,", ""},
    {"PRD_PRODUKTY_DEFINIOWALNE", " D_BOOL", " OPIS=PRD_PRODUKTY_DEFINIOWALNE,", ""},
    {"SRK_WYMIAR_PIERWSZA_SZEROKOSC", " D_BOOL", " OPIS=SRK_WYMIAR_PIERWSZA_SZEROKOSC,", ""},
    {"PBF_ZMIANA_VAT_DLA_KRAJOWEGO", " D_BOOL", " OPIS=PBF_ZMIANA_VAT_DLA_KRAJOWEGO,", ""},
    {"RZK_OPTYMALIZACJA", " D_STATUS", " OPIS=RZK_OPTYMALIZACJA,", ""},
    {"RZK_STANDARDOWE_WYMIARY", " D_BOOL", " OPIS=RZK_STANDARDOWE_WYMIARY,", ""},
    {"MDL", " D_KOD", " OPIS=MDL,", ""},
    {"DKM_INWENTARYZACJA_ROZCHOD", " D_ID", " OPIS=DKM_INWENTARYZACJA_ROZCHOD,", ""},
    {"DKM_INWENTARYZACJA_PRZYCHOD", " D_ID", " OPIS=DKM_INWENTARYZACJA_PRZYCHOD,", ""},
    {"ZOD_NUMERY_KOMPLETOW", " D_STATUS", " OPIS=ZOD_NUMERY_KOMPLETOW,", ""},
    {"QVR", " D_UWAGI", " OPIS=QVR,", ""},
    {"ZPT_KOREKTA_ZUZYCIA_PRZYCZYNA", " D_BOOL", " OPIS=ZPT_KOREKTA_ZUZYCIA_PRZYCZYNA,", ""},
    {"NAZWA_KOD_KOLEJNOSC", " D_BOOL", " OPIS=NAZWA_KOD_KOLEJNOSC,", ""},
    {"MGZ_STATUS_MM", " D_STATUS", " OPIS=MGZ_STATUS_MM,", ""},
    {"ZAMOWIENIA_INTERNETOWE", " D_BOOL", " OPIS=ZAMOWIENIA_INTERNETOWE,", ""},
    {"SPR_AGREGACJA_POZYCJI", " D_STATUS", " OPIS=SPR_AGREGACJA_POZYCJI,", ""},
    {"PDK_ZAKONCZENIE_PRODUKCJI", " D_STATUS", " OPIS=PDK_ZAKONCZENIE_PRODUKCJI,", ""},
    {"PLJ_AKTYWNY", " D_BOOL", " OPIS=PLJ_AKTYWNY,", ""},
    {"PLJ_KONTRAHENT_WYMAGANY", " D_BOOL", " OPIS=PLJ_KONTRAHENT_WYMAGANY,", ""},
    {"PLJ_MAKSYMALNA_LICZBA_KART", " D_ILOSC_C", " OPIS=PLJ_MAKSYMALNA_LICZBA_KART,", ""},
    {"PLJ_ALGORYTM_NALICZANIA", " D_STATUS", " OPIS=PLJ_ALGORYTM_NALICZANIA,", ""},
    {"PLJ_PRZELICZNIK", " D_KWOTA", " OPIS=PLJ_PRZELICZNIK,", ""},
    {"PLJ_USTAWIENIA_INDYWIDUALNE", " D_BOOL", " OPIS=PLJ_USTAWIENIA_INDYWIDUALNE,", ""},
    {"PLJ_BRUTTO", " D_BOOL", " OPIS=PLJ_BRUTTO,", ""},
    {"IEW_KOD_IZBY_CELNEJ", " D_ID", " OPIS=IEW_KOD_IZBY_CELNEJ,", ""},
    {"IEW_WARTOSC_CN99500000", " D_KWOTA", " OPIS=IEW_WARTOSC_CN99500000,", ""},
    {"IEW_KOD_TRANSAKCJI", " D_STATUS", " OPIS=IEW_KOD_TRANSAKCJI,", ""},
    {"ZPR_ZATWIERDZ_POTWIERDZENIE", " D_BOOL", " OPIS=ZPR_ZATWIERDZ_POTWIERDZENIE,", ""},
    {"KSJ_CZAS_BEZCZYNNOSCI", " D_ILOSC_C", " OPIS=KSJ_CZAS_BEZCZYNNOSCI,", ""},
    {"PODWOJNY_POSTEP", " D_STATUS", " OPIS=PODWOJNY_POSTEP,", ""},
    {"KNT_DOSTAWA_FILTR", " D_STATUS", " OPIS=KNT_DOSTAWA_FILTR,", ""},
    {"KNT_JAKO_ODBIORCA", " D_STATUS", " OPIS=KNT_JAKO_ODBIORCA,", ""},
    {"ODBIORCA_EMAIL", " D_NAZWA", " OPIS=ODBIORCA_EMAIL,", ""},
    {"TEMAT_EMAIL", " D_EXTRA_L", " OPIS=TEMAT_EMAIL,", ""},
    {"TRESC_EMAIL", " D_OPIS", " OPIS=TRESC_EMAIL,", ""},
    {"SMTP_SERVER", " D_EXTRA_L", " OPIS=SMTP_SERVER,", ""},
    {"SMTP_LOGIN", " D_EXTRA_L", " OPIS=SMTP_LOGIN,", ""},
    {"SMTP_PASSWORD", " D_EXTRA_L", " OPIS=SMTP_PASSWORD,", ""},
    {"SMTP_PORT_NUMBER", " D_PORT", " OPIS=SMTP_PORT_NUMBER,", ""},
    {"SMTP_SECURE_CONNECTION", " D_STATUS", " OPIS=SMTP_SECURE_CONNECTION,", ""},
    {"PRC_ROZLICZENIE_PRACOWNIKA", " D_STATUS", " OPIS=PRC_ROZLICZENIE_PRACOWNIKA,", ""},
    {"BUGREPORT_NAME", " D_EXTRA_M", " OPIS=BUGREPORT_NAME,", ""},
    {"BUGREPORT_EMAIL", " D_EXTRA_M", " OPIS=BUGREPORT_EMAIL,", ""},
    {"TERMIN_ZAM_PRZYPOMNIENIE", " D_ILOSC_C", " OPIS=TERMIN_ZAM_PRZYPOMNIENIE,", ""},
    {"LOGO", " D_BLOB_BINARY", " OPIS=LOGO,", ""},
    {"MYSQL_SERVER", " D_EXTRA_L", " OPIS=MYSQL_SERVER,", ""},
    {"MYSQL_PORT", " D_PORT", " OPIS=MYSQL_PORT,", ""},
    {"MYSQL_DATABASE", " D_EXTRA_L", " OPIS=MYSQL_DATABASE,", ""},
    {"MYSQL_USERNAME", " D_EXTRA_L", " OPIS=MYSQL_USERNAME,", ""},
    {"MYSQL_PASSWORD", " D_EXTRA_L", " OPIS=MYSQL_PASSWORD,", ""},
    {"FK_CNN_IMPORT", " D_ID", " OPIS=FK_CNN_IMPORT,", ""},
    {"SERIA_IMPORT", " D_SERIA", " OPIS=SERIA_IMPORT,", ""},
    {"WYS_UMOWA1", " D_BOOL", " OPIS=WYS_UMOWA1,", ""},
    {"WYS_UMOWA1_NUMER", " D_EXTRA_M", " OPIS=WYS_UMOWA1_NUMER,", ""},
    {"WYS_UMOWA1_DATA", " D_DATA", " OPIS=WYS_UMOWA1_DATA,", ""},
    {"WYS_UMOWA1_Z", " D_EXTRA_M", " OPIS=WYS_UMOWA1_Z,", ""},
    {"WYS_UMOWA2", " D_BOOL", " OPIS=WYS_UMOWA2,", ""},
    {"WYS_UMOWA2_NUMER", " D_EXTRA_M", " OPIS=WYS_UMOWA2_NUMER,", ""},
    {"WYS_UMOWA2_DATA", " D_DATA", " OPIS=WYS_UMOWA2_DATA,", ""},
    {"WYS_UMOWA2_ZGODA", " D_EXTRA_M", " OPIS=WYS_UMOWA2_ZGODA,", ""},
    {"WYS_UMOWA2_Z", " D_EXTRA_M", " OPIS=WYS_UMOWA2_Z,", ""},
    {"WYS_NADANO_W", " D_EXTRA_M", " OPIS=WYS_NADANO_W,", ""},
    {"WYS_PODPIS", " D_EXTRA_M", " OPIS=WYS_PODPIS,", ""},
    {"WYS_NUMER_OD", " D_PACZKA_ID", " OPIS=WYS_NUMER_OD,", ""},
    {"WYS_NUMER", " D_PACZKA_ID", " OPIS=WYS_NUMER,", ""},
    {"WYS_NUMER_DO", " D_PACZKA_ID", " OPIS=WYS_NUMER_DO,", ""},
    {"WYS_NUMERPOB_OD", " D_PACZKA_ID", " OPIS=WYS_NUMERPOB_OD,", ""},
    {"WYS_NUMERPOB", " D_PACZKA_ID", " OPIS=WYS_NUMERPOB,", ""},
    {"WYS_NUMERPOB_DO", " D_PACZKA_ID", " OPIS=WYS_NUMERPOB_DO,", ""},
    {"ZWOLNIENIE_REZERWACJI", " D_DATA", " OPIS=ZWOLNIENIE_REZERWACJI,", ""},
    {"SMTP_EMAIL", " D_EXTRA_L", " OPIS=SMTP_EMAIL,", ""},
    {"PLJ_KARTY_WYMAGANE", " D_STATUS", " OPIS=PLJ_KARTY_WYMAGANE,", ""},
    {"PLJ_MAKSYMALNY_RABAT", " D_PROCENT", " OPIS=PLJ_MAKSYMALNY_RABAT,", ""},
    {"MGZ_USLUGI_NA_WYDANIACH", " D_STATUS", " OPIS=MGZ_USLUGI_NA_WYDANIACH,", ""},
    {"SERIA_KOMPLETACJA_PW", " D_SERIA", " OPIS=SERIA_KOMPLETACJA_PW,", ""},
    {"SERIA_KOMPLETACJA_RW", " D_SERIA", " OPIS=SERIA_KOMPLETACJA_RW,", ""},
    {"SERIA_PRODUKCJA_PW", " D_SERIA", " OPIS=SERIA_PRODUKCJA_PW,", ""},
    {"SERIA_PRODUKCJA_RW", " D_SERIA", " OPIS=SERIA_PRODUKCJA_RW,", ""},
    {"ZAMIEN_PROPDATA", " D_BOOL", " OPIS=ZAMIEN_PROPDATA,", ""},
    {"OPAKOWANIA", " D_BOOL", " OPIS=OPAKOWANIA,", ""},
    {"OPAKOWANIA_AGREGACJA", " D_BOOL", " OPIS=OPAKOWANIA_AGREGACJA,", ""},
    {"ODROCZONA_WYCENA_ROZCHODU", " D_BOOL", " OPIS=ODROCZONA_WYCENA_ROZCHODU,", ""},
    {"CENY_SPRZEDAZY_PRECYZJA", " D_STATUS", " OPIS=CENY_SPRZEDAZY_PRECYZJA,", ""},
    {"CENY_ZAKUPU_PRECYZJA", " D_STATUS", " OPIS=CENY_ZAKUPU_PRECYZJA,", ""},
    {"ILOSC_PRECYZJA", " D_STATUS", " OPIS=ILOSC_PRECYZJA,", ""},
    {"SVT_POKAZUJ_NIEOBOWIAZUJACE", " D_BOOL", " OPIS=SVT_POKAZUJ_NIEOBOWIAZUJACE,", ""},
    {"HOL_LOGIN", " D_NAZWA", " OPIS=Użytkownik(login),", ""},
    {"HOL_HASLO", " D_HASLO", " OPIS=Hasło,", " RETYPE,"},
    {"HOL_WWW", " D_EXTRA_L", " OPIS=HOL_WWW,", ""},
};

// These rows give no domain, so setDomena is skipped and the type is read from TYP= in the
// parameter text; a new row without TYP= would have neither. GRUPA and KIERUNEK are the two fields
// that the DOKUMENTY_SPRZEDAZY variant filters on, so renaming them breaks that filter. RODZAJ
// carries the same label, "Kierunek", as KIERUNEK, and RD_DKM_KIERUNEK is a third field with a
// similar name; the variant uses KIERUNEK.
const vynPoleDef kDokumenty[] = {
    {"ID", nullptr, " TYP=FT_INT, OPIS=ID, DEFAULT=, GENERATOR=G_DKM_ID,", " VISIBLE, AUTOINCREMENT, REQ,"},
    {"KOD", nullptr, " TYP=FT_STR, OPIS=Kod, DEFAULT=,", " VISIBLE,"},
    {"SYGNATURA", nullptr, " TYP=FT_STR, OPIS=Sygnatura, DEFAULT=,", " VISIBLE,"},
    {"NAZWA", nullptr, " TYP=FT_STR, OPIS=Nazwa, DEFAULT=,", " VISIBLE,"},
    {"GRUPA", nullptr, " TYP=FT_INT, OPIS=Grupa, DEFAULT=,", " VISIBLE,"},
    {"RODZAJ", nullptr, " TYP=FT_INT, OPIS=Kierunek, DEFAULT=,", " VISIBLE,"},
    {"TRYB_ROZCHODU", nullptr, " TYP=FT_INT, OPIS=TRYB_ROZCHODU, DEFAULT=,", " VISIBLE,"},
    {"AKTUALIZACJA_CEN_ZAKUPU", nullptr, " TYP=FT_INT, OPIS=AKTUALIZACJA_CEN_ZAKUPU, DEFAULT=,", " VISIBLE,"},
    {"FORMAT", nullptr, " TYP=FT_STR, OPIS=Format, DEFAULT=,", " VISIBLE,"},
    {"NUMERACJA", nullptr, " TYP=FT_INT, OPIS=Numeracja, DEFAULT=,", " VISIBLE,"},
    {"SERIA_DOMYSLNA", nullptr, " TYP=FT_STR, OPIS=Seria domyślna, DEFAULT=,", " VISIBLE,"},
    {"NUMERACJA_SERII_ODDZIELNA", nullptr, " TYP=FT_INT, OPIS=NUMERACJA_SERII_ODDZIELNA, DEFAULT=,", " VISIBLE,"},
    {"NUMERACJA_MAGAZYNOW_ODDZIELNA", nullptr, " TYP=FT_INT, OPIS=NUMERACJA_MAGAZYNOW_ODDZIELNA, DEFAULT=,",
     " VISIBLE,"},
    {"AUTONUMEROWANIE", nullptr, " TYP=FT_INT, OPIS=AUTONUMEROWANIE, DEFAULT=,", " VISIBLE,"},
    {"NUMER_POCZATKOWY", nullptr, " TYP=FT_INT, OPIS=NUMER_POCZATKOWY, DEFAULT=,", " VISIBLE,"},
    {"SEPARATOR", nullptr, " TYP=FT_STR, OPIS=SEPARATOR, DEFAULT=,", " VISIBLE,"},
    {"KONTRAHENT_NAJPIERW", nullptr, " TYP=FT_INT, OPIS=KONTRAHENT_NAJPIERW, DEFAULT=,", " VISIBLE,"},
    {"DOKUMENT_OBCY_NAZWA", nullptr, " TYP=FT_STR, OPIS=DOKUMENT_OBCY_NAZWA, DEFAULT=,", " VISIBLE,"},
    {"ROZRACHUNKI", nullptr, " TYP=FT_INT, OPIS=ROZRACHUNKI, DEFAULT=,", " VISIBLE,"},
    {"VAT", nullptr, " TYP=FT_INT, OPIS=VAT, DEFAULT=,", " VISIBLE,"},
    {"MAGAZYN", nullptr, " TYP=FT_INT, OPIS=MAGAZYN, DEFAULT=,", " VISIBLE,"},
    {"KOREKTA", nullptr, " TYP=FT_INT, OPIS=KOREKTA, DEFAULT=,", " VISIBLE,"},
    {"MATERIAL_POWIERZONY", nullptr, " TYP=FT_INT, OPIS=MATERIAL_POWIERZONY, DEFAULT=,", " VISIBLE,"},
    {"DOKUMENT_WALUTOWY", nullptr, " TYP=FT_INT, OPIS=DOKUMENT_WALUTOWY, DEFAULT=,", " VISIBLE,"},
    {"DOKUMENT_REZERWUJACY", nullptr, " TYP=FT_INT, OPIS=DOKUMENT_REZERWUJACY, DEFAULT=,", " VISIBLE,"},
    {"REZERWACJA_CZESCIOWA", nullptr, " TYP=FT_INT, OPIS=REZERWACJA_CZESCIOWA, DEFAULT=,", " VISIBLE,"},
    {"SYSTEMOWY", nullptr, " TYP=FT_INT, OPIS=SYSTEMOWY, DEFAULT=,", " VISIBLE,"},
    {"UZT_ID", nullptr, " TYP=FT_INT, OPIS=UZT_ID, DEFAULT=,", " VISIBLE,"},
    {"RD_DKM_KIERUNEK", nullptr, " TYP=FT_INT, OPIS=RD_DKM_KIERUNEK, DEFAULT=,", " VISIBLE,"},
    {"CENY_SPRZEDAZY", nullptr, " TYP=FT_INT, OPIS=CENY_SPRZEDAZY, DEFAULT=,", " VISIBLE,"},
    {"PRN_ORYGINAL_KOPIA", nullptr, " TYP=FT_INT, OPIS=PRN_ORYGINAL_KOPIA, DEFAULT=,", " VISIBLE,"},
    {"PRN_DATA2_POLE", nullptr, " TYP=FT_STR, OPIS=PRN_DATA2_POLE, DEFAULT=,", " VISIBLE,"},
    {"PRN_DATA2_TYTUL", nullptr, " TYP=FT_STR, OPIS=PRN_DATA2_TYTUL, DEFAULT=,", " VISIBLE,"},
    {"PRN_PODPIS", nullptr, " TYP=FT_INT, OPIS=PRN_PODPIS, DEFAULT=,", " VISIBLE,"},
    {"PRN_PODPIS_TEXT", nullptr, " TYP=FT_STR, OPIS=PRN_PODPIS_TEXT, DEFAULT=,", " VISIBLE,"},
    {"PRN_DRUKUJ_ORYGINAL_KOPIE", nullptr, " TYP=FT_INT, OPIS=PRN_DRUKUJ_ORYGINAL_KOPIE, DEFAULT=,", " VISIBLE,"},
    {"PRN_SLOWNIE_DO_ZAPLATY", nullptr, " TYP=FT_INT, OPIS=PRN_SLOWNIE_DO_ZAPLATY, DEFAULT=,", " VISIBLE,"},
    {"PRN_DO_ZAPLATY_TEXT", nullptr, " TYP=FT_STR, OPIS=PRN_DO_ZAPLATY_TEXT, DEFAULT=,", " VISIBLE,"},
    {"PRN_PODSUMOWANIE", nullptr, " TYP=FT_INT, OPIS=PRN_PODSUMOWANIE, DEFAULT=,", " VISIBLE,"},
    {"PRN_PODSUMOWANIE_TEXT", nullptr, " TYP=FT_STR, OPIS=PRN_PODSUMOWANIE_TEXT, DEFAULT=,", " VISIBLE,"},
    {"BRUDNOPIS", nullptr, " TYP=FT_INT, OPIS=BRUDNOPIS, DEFAULT=,", " VISIBLE,"},
    {"TERMIN_REALIZACJI_NAZWA", nullptr, " TYP=FT_STR, OPIS=TERMIN_REALIZACJI_NAZWA, DEFAULT=,", " VISIBLE,"},
    {"TERMIN_REALIZACJI", nullptr, " TYP=FT_INT, OPIS=TERMIN_REALIZACJI, DEFAULT=,", " VISIBLE,"},
    {"PRN_KASJER", nullptr, " TYP=FT_STR, OPIS=PRN_KASJER, DEFAULT=,", " VISIBLE,"},
    {"FINANSE", nullptr, " TYP=FT_INT, OPIS=FINANSE, DEFAULT=,", " VISIBLE,"},
    {"CENY_ZEROWE", nullptr, " TYP=FT_INT, OPIS=CENY_ZEROWE, DEFAULT=,", " VISIBLE,"},
    {"TRANSPORT", nullptr, " TYP=FT_INT, OPIS=TRANSPORT, DEFAULT=,", " VISIBLE,"},
    {"PRN_FIRMA_NAZWA", nullptr, " TYP=FT_STR, OPIS=PRN_FIRMA_NAZWA, DEFAULT=,", " VISIBLE,"},
    {"TYDZIEN_PRODUKCYJNY", nullptr, " TYP=FT_INT, OPIS=TYDZIEN_PRODUKCYJNY, DEFAULT=,", " VISIBLE,"},
    {"DOKUMENT_OBCY_STATUS", nullptr, " TYP=FT_INT, OPIS=DOKUMENT_OBCY_STATUS, DEFAULT=,", " VISIBLE,"},
    {"KOREKTA_ILOSCI", nullptr, " TYP=FT_INT, OPIS=KOREKTA_ILOSCI, DEFAULT=,", " VISIBLE,"},
    {"KOREKTA_WARTOSCI", nullptr, " TYP=FT_INT, OPIS=KOREKTA_WARTOSCI, DEFAULT=,", " VISIBLE,"},
    {"KOREKTA_VAT", nullptr, " TYP=FT_INT, OPIS=KOREKTA_VAT, DEFAULT=,", " VISIBLE,"},
    {"REZERWACJA_AUTOMATYCZNA", nullptr, " TYP=FT_INT, OPIS=REZERWACJA_AUTOMATYCZNA, DEFAULT=,", " VISIBLE,"},
    {"PRN_FIRMA_TYTUL", nullptr, " TYP=FT_STR, OPIS=PRN_FIRMA_TYTUL, DEFAULT=,", " VISIBLE,"},
    {"TYLKO_AUTOMAT", nullptr, " TYP=FT_INT, OPIS=TYLKO_AUTOMAT, DEFAULT=,", " VISIBLE,"},
    {"RAPORT_HANDLOWY", nullptr, " TYP=FT_INT, OPIS=RAPORT_HANDLOWY, DEFAULT=,", " VISIBLE,"},
    {"NIEOBROTOWY", nullptr, " TYP=FT_INT, OPIS=NIEOBROTOWY, DEFAULT=,", " VISIBLE,"},
    {"KIERUNEK", nullptr, " TYP=FT_INT, OPIS=Kierunek, DEFAULT=,", " VISIBLE,"},
    {"FK_RVT", nullptr, " TYP=FT_INT, OPIS=FK_RVT, DEFAULT=,", " VISIBLE,"},
    {"FK_DPD", nullptr, " TYP=FT_INT, OPIS=FK_DPD, DEFAULT=,", " VISIBLE,"},
    {"FK_DPD2", nullptr, " TYP=FT_INT, OPIS=FK_DPD2, DEFAULT=,", " VISIBLE,"},
    {"PODMIOT_STATUS", nullptr, " TYP=FT_INT, OPIS=PODMIOT_STATUS, DEFAULT=,", " VISIBLE,"},
    {"CZAS_TRWANIA_REZERWACJI", nullptr, " TYP=FT_INT, OPIS=CZAS_TRWANIA_REZERWACJI, DEFAULT=,", " VISIBLE,"},
    {"DKM_KSIEGOWOSC", nullptr, " TYP=FT_STR, OPIS=DKM_KSIEGOWOSC, DEFAULT=,", " VISIBLE,"},
    {"FK_DKM_DGR", nullptr, " TYP=FT_INT, OPIS=FK_DKM_DGR, DEFAULT=,", " VISIBLE,"},
};

// Document headers, again typed by TYP= and not by domain. FK_DKM leads to DOKUMENTY and is the
// column named in the foreign-key text. KNT_KOD, KNT_NAZWA, WLT_KOD and similar fields belong to
// this table itself, so the price history can show the contractor and the currency without joining
// further tables. DEW_CENY_BRUTTO already starts with the table's alias, which is why the view's
// expression reads DEW.DEW_CENY_BRUTTO.
const vynPoleDef kDokumentyEwidencja[] = {
    {"ID", nullptr, " TYP=FT_INT, OPIS=ID, DEFAULT=, GENERATOR=G_DEW_ID,", " VISIBLE, AUTOINCREMENT, REQ,"},
    {"FK_MGZ", nullptr, " TYP=FT_INT, OPIS=FK_MGZ, DEFAULT=,", " VISIBLE,"},
    {"FK_DKM", nullptr, " TYP=FT_INT, OPIS=FK_DKM, DEFAULT=,", " VISIBLE,"},
    {"FK_KNT", nullptr, " TYP=FT_INT, OPIS=FK_KNT, DEFAULT=,", " VISIBLE,"},
    {"FK_KNT2_", nullptr, " TYP=FT_INT, OPIS=FK_KNT2_, DEFAULT=,", " VISIBLE,"},
    {"FK_CNN_", nullptr, " TYP=FT_INT, OPIS=FK_CNN_, DEFAULT=,", " VISIBLE,"},
    {"FK_DEW_ZRODLO_", nullptr, " TYP=FT_INT, OPIS=FK_DEW_ZRODLO_, DEFAULT=,", " VISIBLE,"},
    {"RD_DKM_KIERUNEK", nullptr, " TYP=FT_INT, OPIS=RD_DKM_KIERUNEK, DEFAULT=,", " VISIBLE,"},
    {"RD_DKM_GRUPA", nullptr, " TYP=FT_INT, OPIS=RD_DKM_GRUPA, DEFAULT=,", " VISIBLE,"},
    {"RD_DKM_REZERWUJACY", nullptr, " TYP=FT_INT, OPIS=RD_DKM_REZERWUJACY, DEFAULT=,", " VISIBLE,"},
    {"RD_DKM_REZERWACJA_CZESCIOWA", nullptr, " TYP=FT_INT, OPIS=RD_DKM_REZERWACJA_CZESCIOWA, DEFAULT=,", " VISIBLE,"},
    {"DKM_REZERWACJA_AUTOMATYCZNA", nullptr, " TYP=FT_INT, OPIS=Typ rezerw., DEFAULT=,", " VISIBLE,"},
    {"DKM_AKTUALIZACJA_CEN_ZAKUPU", nullptr, " TYP=FT_INT, OPIS=Aktualiz.cen, DEFAULT=,", " VISIBLE,"},
    {"DATA_WYSTAWIENIA", nullptr, " TYP=FT_DATE, OPIS=Data wyst., DEFAULT=,", " VISIBLE,"},
    {"DATA_EWIDENCJI", nullptr, " TYP=FT_DATE, OPIS=Data ewidencji, DEFAULT=,", " VISIBLE,"},
    {"NUMER", nullptr, " TYP=FT_INT, OPIS=Numer, DEFAULT=,", " VISIBLE,"},
    {"SERIA", nullptr, " TYP=FT_STR, OPIS=Seria, DEFAULT=,", " VISIBLE,"},
    {"KOD", nullptr, " TYP=FT_STR, OPIS=Numer dokumentu, DEFAULT=,", " VISIBLE,"},
    {"FK_WLT", nullptr, " TYP=FT_INT, OPIS=FK_WLT, DEFAULT=,", " VISIBLE,"},
    {"FK_TKR", nullptr, " TYP=FT_INT, OPIS=FK_TKR, DEFAULT=,", " VISIBLE,"},
    {"KWL_KURS", nullptr, " TYP=FT_FLOAT, OPIS=Kurs, DEFAULT=,", " VISIBLE,"},
    {"KWL_Z_DNIA", nullptr, " TYP=FT_DATE, OPIS=z dnia, DEFAULT=,", " VISIBLE,"},
    {"STATUS", nullptr, " TYP=FT_INT, OPIS=Status, DEFAULT=,", " VISIBLE,"},
    {"DOKUMENT_KOD", nullptr, " TYP=FT_STR, OPIS=Dok.źródłowy, DEFAULT=,", " VISIBLE,"},
    {"DOKUMENT_DATA_WYSTAWIENIA", nullptr, " TYP=FT_DATE, OPIS=Data wyst.dok.źr., DEFAULT=,", " VISIBLE,"},
    {"DOKUMENT_DATA_WPLYWU", nullptr, " TYP=FT_DATE, OPIS=Data wpływu dok.źr., DEFAULT=,", " VISIBLE,"},
    {"FK_SZP", nullptr, " TYP=FT_INT, OPIS=FK_SZP, DEFAULT=,", " VISIBLE,"},
    {"KOSZTY_ZAKUPU", nullptr, " TYP=FT_FLOAT, OPIS=Koszt zakupu, DEFAULT=,", " VISIBLE,"},
    {"ZALICZKA", nullptr, " TYP=FT_FLOAT, OPIS=ZALICZKA, DEFAULT=,", " VISIBLE,"},
    {"TERMIN_ZAPLATY", nullptr, " TYP=FT_DATE, OPIS=Termin płatności, DEFAULT=,", " VISIBLE,"},
    {"FK_DEW_KORYGOWANY_", nullptr, " TYP=FT_INT, OPIS=FK_DEW_KORYGOWANY_, DEFAULT=,", " VISIBLE,"},
    {"UWAGI", nullptr, " TYP=FT_STR, OPIS=Uwagi, DEFAULT=,", " VISIBLE,"},
    {"FK_MGZ_DOCELOWY_", nullptr, " TYP=FT_INT, OPIS=FK_MGZ_DOCELOWY_, DEFAULT=,", " VISIBLE,"},
    {"EDYCJA", nullptr, " TYP=FT_INT, OPIS=EDYCJA, DEFAULT=,", " VISIBLE,"},
    {"SYSTEMOWY", nullptr, " TYP=FT_INT, OPIS=SYSTEMOWY, DEFAULT=,", " VISIBLE,"},
    {"UZT_ID", nullptr, " TYP=FT_INT, OPIS=UZT_ID, DEFAULT=,", " VISIBLE,"},
    {"RD_WARTOSC", nullptr, " TYP=FT_FLOAT, OPIS=Wartość, DEFAULT=,", " VISIBLE,"},
    {"KNT_KOD", nullptr, " TYP=FT_STR, OPIS=Kontrahent, DEFAULT=,", " VISIBLE,"},
    {"KNT_NAZWA", nullptr, " TYP=FT_STR, OPIS=KNT_NAZWA, DEFAULT=,", " VISIBLE,"},
    {"KNT_NAZWA2", nullptr, " TYP=FT_STR, OPIS=KNT_NAZWA2, DEFAULT=,", " VISIBLE,"},
    {"KNT_ULICA", nullptr, " TYP=FT_STR, OPIS=KNT_ULICA, DEFAULT=,", " VISIBLE,"},
    {"KNT_KODP", nullptr, " TYP=FT_STR, OPIS=KNT_KODP, DEFAULT=,", " VISIBLE,"},
    {"KNT_MIASTO", nullptr, " TYP=FT_STR, OPIS=KNT_MIASTO, DEFAULT=,", " VISIBLE,"},
    {"KNT_NIP_KRAJ", nullptr, " TYP=FT_STR, OPIS=KNT_NIP_KRAJ, DEFAULT=,", " VISIBLE,"},
    {"KNT_NIP", nullptr, " TYP=FT_STR, OPIS=KNT_NIP, DEFAULT=,", " VISIBLE,"},
    {"KNT2_KOD", nullptr, " TYP=FT_STR, OPIS=KNT2_KOD, DEFAULT=,", " VISIBLE,"},
    {"KNT2_NAZWA", nullptr, " TYP=FT_STR, OPIS=KNT2_NAZWA, DEFAULT=,", " VISIBLE,"},
    {"KNT2_NAZWA2", nullptr, " TYP=FT_STR, OPIS=KNT2_NAZWA2, DEFAULT=,", " VISIBLE,"},
    {"KNT2_ULICA", nullptr, " TYP=FT_STR, OPIS=KNT2_ULICA, DEFAULT=,", " VISIBLE,"},
    {"KNT2_KODP", nullptr, " TYP=FT_STR, OPIS=KNT2_KODP, DEFAULT=,", " VISIBLE,"},
    {"KNT2_MIASTO", nullptr, " TYP=FT_STR, OPIS=KNT2_MIASTO, DEFAULT=,", " VISIBLE,"},
    {"KNT2_NIP_KRAJ", nullptr, " TYP=FT_STR, OPIS=KNT2_NIP_KRAJ, DEFAULT=,", " VISIBLE,"},
    {"KNT2_NIP", nullptr, " TYP=FT_STR, OPIS=KNT2_NIP, DEFAULT=,", " VISIBLE,"},
    {"TERMIN_REALIZACJI", nullptr, " TYP=FT_DATE, OPIS=TERMIN_REALIZACJI, DEFAULT=,", " VISIBLE,"},
    {"CENY_ZEROWE", nullptr, " TYP=FT_INT, OPIS=CENY_ZEROWE, DEFAULT=,", " VISIBLE,"},
    {"FK_TRS", nullptr, " TYP=FT_INT, OPIS=FK_TRS, DEFAULT=,", " VISIBLE,"},
    {"STATUS_WYDRUKU", nullptr, " TYP=FT_INT, OPIS=STATUS_WYDRUKU, DEFAULT=,", " VISIBLE,"},
    {"RD_WARTOSC_WALUTA_SYSTEMOWA", nullptr, " TYP=FT_FLOAT, OPIS=RD_WARTOSC_WALUTA_SYSTEMOWA, DEFAULT=,", " VISIBLE,"},
    {"RD_STATUS_TRANSPORTU", nullptr, " TYP=FT_INT, OPIS=RD_STATUS_TRANSPORTU, DEFAULT=,", " VISIBLE,"},
    {"TYDZIEN", nullptr, " TYP=FT_INT, OPIS=TYDZIEN, DEFAULT=,", " VISIBLE,"},
    {"VAT", nullptr, " TYP=FT_INT, OPIS=VAT, DEFAULT=,", " VISIBLE,"},
    {"KOREKTA", nullptr, " TYP=FT_INT, OPIS=KOREKTA, DEFAULT=,", " VISIBLE,"},
    {"TYTUL_KOREKTY", nullptr, " TYP=FT_STR, OPIS=TYTUL_KOREKTY, DEFAULT=,", " VISIBLE,"},
    {"FISKALIZACJA", nullptr, " TYP=FT_INT, OPIS=FISKALIZACJA, DEFAULT=,", " VISIBLE,"},
    {"ZAKSIEGOWANY", nullptr, " TYP=FT_INT, OPIS=ZAKSIEGOWANY, DEFAULT=,", " VISIBLE,"},
    {"TRANSAKCJA_TROJSTRONNA", nullptr, " TYP=FT_INT, OPIS=TRANSAKCJA_TROJSTRONNA, DEFAULT=,", " VISIBLE,"},
    {"KOD_TRANSAKCJI", nullptr, " TYP=FT_INT, OPIS=KOD_TRANSAKCJI, DEFAULT=,", " VISIBLE,"},
    {"DATA_WYWOZU", nullptr, " TYP=FT_DATE, OPIS=DATA_WYWOZU, DEFAULT=,", " VISIBLE,"},
    {"KRAJ_WYSYLKI", nullptr, " TYP=FT_STR, OPIS=KRAJ_WYSYLKI, DEFAULT=,", " VISIBLE,"},
    {"KURS_EURO", nullptr, " TYP=FT_FLOAT, OPIS=KURS_EURO, DEFAULT=,", " VISIBLE,"},
    {"NIP_KRAJ", nullptr, " TYP=FT_STR, OPIS=NIP_KRAJ, DEFAULT=,", " VISIBLE,"},
    {"FK_KSJ", nullptr, " TYP=FT_INT, OPIS=FK_KSJ, DEFAULT=,", " VISIBLE,"},
    {"WYSLANY", nullptr, " TYP=FT_INT, OPIS=Wysłany, DEFAULT=,", " VISIBLE,"},
    {"KWL_NUMER_TABELI", nullptr, " TYP=FT_STR, OPIS=KWL_NUMER_TABELI, DEFAULT=,", " VISIBLE,"},
    {"DEW_CENY_BRUTTO", nullptr, " TYP=FT_INT, OPIS=DEW_CENY_BRUTTO, DEFAULT=,", " VISIBLE,"},
    {"FK_ETK", nullptr, " TYP=FT_INT, OPIS=FK_ETK, DEFAULT=,", " VISIBLE,"},
    {"TERMIN_REZERWACJI", nullptr, " TYP=FT_DATE, OPIS=Termin rezerwacji, DEFAULT=,", " VISIBLE,"},
    {"ZWERYFIKOWANO", nullptr, " TYP=FT_INT, OPIS=ZWERYFIKOWANO, DEFAULT=,", " VISIBLE,"},
    {"DKM_NAZWA", nullptr, " TYP=FT_STR, OPIS=DKM_NAZWA, DEFAULT=,", " VISIBLE,"},
    {"UZT_NAZWA", nullptr, " TYP=FT_STR, OPIS=UZT_NAZWA, DEFAULT=,", " VISIBLE,"},
    {"DPD_KOD", nullptr, " TYP=FT_STR, OPIS=DPD_KOD, DEFAULT=,", " VISIBLE,"},
    {"DPD2_KOD", nullptr, " TYP=FT_STR, OPIS=DPD2_KOD, DEFAULT=,", " VISIBLE,"},
    {"WLT_KOD", nullptr, " TYP=FT_STR, OPIS=WLT_KOD, DEFAULT=,", " VISIBLE,"},
    {"DATA_ZWROTU", nullptr, " TYP=FT_DATE, OPIS=DATA_ZWROTU, DEFAULT=,", " VISIBLE,"},
    {"DEW_EXPORT", nullptr, " TYP=FT_INT, OPIS=DEW_EXPORT, DEFAULT=,", " VISIBLE,"},
    {"FK_DEW_ADR", nullptr, " TYP=FT_INT, OPIS=FK_DEW_ADR, DEFAULT=,", " VISIBLE,"},
    {"PODMIOTY_ODWROTNIE", nullptr, " TYP=FT_INT, OPIS=PODMIOTY_ODWROTNIE, DEFAULT=,", " VISIBLE,"},
    {"DEW_KOLEKTOR_STATUS", nullptr, " TYP=FT_INT, OPIS=DEW_KOLEKTOR_STATUS, DEFAULT=,", " VISIBLE,"},
};

// Document lines. FK_DEW ties a line to its header, and ILOSC and CENA_ZAKUPU are multiplied into
// the view's WARTOSC, so those names are also used in SQL text further down. The last two rows
// differ from the rest: they take their type from D_IDN, which accepts NULL, so a line need not
// point to a MASZYNY or SERWIS record. Because they use a domain, this table too needs the domains
// to be filed first.
const vynPoleDef kDokumentyPozycje[] = {
    {"ID", nullptr, " TYP=FT_INT, OPIS=ID, DEFAULT=, GENERATOR=G_DPZ_ID,", " VISIBLE, AUTOINCREMENT, REQ,"},
    {"FK_DEW", nullptr, " TYP=FT_INT, OPIS=FK_DEW, DEFAULT=,", " VISIBLE,"},
    {"FK_PRD", nullptr, " TYP=FT_INT, OPIS=FK_PRD, DEFAULT=,", " VISIBLE,"},
    {"RD_FK_MGZ", nullptr, " TYP=FT_INT, OPIS=RD_FK_MGZ, DEFAULT=,", " VISIBLE,"},
    {"FK_RAR_", nullptr, " TYP=FT_INT, OPIS=FK_RAR_, DEFAULT=,", " VISIBLE,"},
    {"FK_DPZ_", nullptr, " TYP=FT_INT, OPIS=FK_DPZ_, DEFAULT=,", " VISIBLE,"},
    {"FK_DPZ_ZAMOWIENIE_", nullptr, " TYP=FT_INT, OPIS=FK_DPZ_ZAMOWIENIE_, DEFAULT=,", " VISIBLE,"},
    {"FK_DPZ_ZRODLO_", nullptr, " TYP=FT_INT, OPIS=FK_DPZ_ZRODLO_, DEFAULT=,", " VISIBLE,"},
    {"RD_DKM_KIERUNEK", nullptr, " TYP=FT_INT, OPIS=RD_DKM_KIERUNEK, DEFAULT=,", " VISIBLE,"},
    {"RD_DKM_GRUPA", nullptr, " TYP=FT_INT, OPIS=RD_DKM_GRUPA, DEFAULT=,", " VISIBLE,"},
    {"RD_DKM_AKTUALIZACJA_CEN_ZAKUPU", nullptr, " TYP=FT_INT, OPIS=RD_DKM_AKTUALIZACJA_CEN_ZAKUPU, DEFAULT=,",
     " VISIBLE,"},
    {"RD_STATUS", nullptr, " TYP=FT_INT, OPIS=RD_STATUS, DEFAULT=,", " VISIBLE,"},
    {"FK_SVT", nullptr, " TYP=FT_INT, OPIS=FK_SVT, DEFAULT=,", " VISIBLE,"},
    {"JM_BAZOWA_KOD", nullptr, " TYP=FT_STR, OPIS=Bazowa jednostka miary, DEFAULT=,", " VISIBLE,"},
    {"JM_KOD", nullptr, " TYP=FT_STR, OPIS=JM_KOD, DEFAULT=,", " VISIBLE,"},
    {"ILOSC_ZRODLO", nullptr, " TYP=FT_FLOAT, OPIS=ILOSC_ZRODLO, DEFAULT=,", " VISIBLE,"},
    {"ILOSC_PIERWOTNA", nullptr, " TYP=FT_FLOAT, OPIS=ILOSC_PIERWOTNA, DEFAULT=,", " VISIBLE,"},
    {"ILOSC_PIERWOTNA_JM", nullptr, " TYP=FT_FLOAT, OPIS=ILOSC_PIERWOTNA_JM, DEFAULT=,", " VISIBLE,"},
    {"ILOSC", nullptr, " TYP=FT_FLOAT, OPIS=Ilość, DEFAULT=, REPOSITORY=cxerIloscCalkowita,", " VISIBLE,"},
    {"ILOSC_JM", nullptr, " TYP=FT_FLOAT, OPIS=ILOSC_JM, DEFAULT=,", " VISIBLE,"},
    {"ILOSC_ZAMOWIONA", nullptr, " TYP=FT_FLOAT, OPIS=ILOSC_ZAMOWIONA, DEFAULT=,", " VISIBLE,"},
    {"ILOSC_W_REZERWACJACH", nullptr, " TYP=FT_FLOAT, OPIS=ILOSC_W_REZERWACJACH, DEFAULT=,", " VISIBLE,"},
    {"RD_REZERWACJA", nullptr, " TYP=FT_INT, OPIS=RD_REZERWACJA, DEFAULT=,", " VISIBLE,"},
    {"RD_REZERWACJA_CZESCIOWA", nullptr, " TYP=FT_INT, OPIS=RD_REZERWACJA_CZESCIOWA, DEFAULT=,", " VISIBLE,"},
    {"RD_REZERWACJA_AUTOMATYCZNA", nullptr, " TYP=FT_INT, OPIS=RD_REZERWACJA_AUTOMATYCZNA, DEFAULT=,", " VISIBLE,"},
    {"RD_ILOSC_ZREALIZOWANA", nullptr, " TYP=FT_FLOAT, OPIS=RD_ILOSC_ZREALIZOWANA, DEFAULT=,", " VISIBLE,"},
    {"RD_PRZYJETO", nullptr, " TYP=FT_FLOAT, OPIS=RD_PRZYJETO, DEFAULT=,", " VISIBLE,"},
    {"CENA_ZAKUPU", nullptr, " TYP=FT_FLOAT, OPIS=CENA_ZAKUPU, DEFAULT=,", " VISIBLE,"},
    {"TERMIN_WAZNOSCI", nullptr, " TYP=FT_DATE, OPIS=TERMIN_WAZNOSCI, DEFAULT=,", " VISIBLE,"},
    {"CENA_BRUTTO", nullptr, " TYP=FT_INT, OPIS=CENA_BRUTTO, DEFAULT=,", " VISIBLE,"},
    {"CENA_WALUTA", nullptr, " TYP=FT_FLOAT, OPIS=CENA_WALUTA, DEFAULT=,", " VISIBLE,"},
    {"RABAT", nullptr, " TYP=FT_FLOAT, OPIS=RABAT, DEFAULT=,", " VISIBLE,"},
    {"RD_DATA_EWIDENCJI", nullptr, " TYP=FT_DATE, OPIS=RD_DATA_EWIDENCJI, DEFAULT=,", " VISIBLE,"},
    {"RD_SVT_KOD", nullptr, " TYP=FT_STR, OPIS=RD_SVT_KOD, DEFAULT=,", " VISIBLE,"},
    {"RD_SVT_WARTOSC", nullptr, " TYP=FT_FLOAT, OPIS=RD_SVT_WARTOSC, DEFAULT=,", " VISIBLE,"},
    {"RD_SVT_GRUPA", nullptr, " TYP=FT_STR, OPIS=RD_SVT_GRUPA, DEFAULT=,", " VISIBLE,"},
    {"RD_KWL_KURS", nullptr, " TYP=FT_FLOAT, OPIS=RD_KWL_KURS, DEFAULT=,", " VISIBLE,"},
    {"RD_RABAT_OD_SUMY", nullptr, " TYP=FT_INT, OPIS=RD_RABAT_OD_SUMY, DEFAULT=,", " VISIBLE,"},
    {"RD__CENA_WALUTA_SYSTEMOWA", nullptr, " TYP=FT_FLOAT, OPIS=RD__CENA_WALUTA_SYSTEMOWA, DEFAULT=,", " VISIBLE,"},
    {"RD__CENA_WALUTA_RABAT", nullptr, " TYP=FT_FLOAT, OPIS=RD__CENA_WALUTA_RABAT, DEFAULT=,", " VISIBLE,"},
    {"RD__CENA_WALUTA_SYSTEMOWA_RABAT", nullptr, " TYP=FT_FLOAT, OPIS=RD__CENA_WALUTA_SYSTEMOWA_RABAT, DEFAULT=,",
     " VISIBLE,"},
    {"RD__WN_WALUTA", nullptr, " TYP=FT_FLOAT, OPIS=RD__WN_WALUTA, DEFAULT=,", " VISIBLE,"},
    {"RD__WN_WALUTA_SYSTEMOWA", nullptr, " TYP=FT_FLOAT, OPIS=RD__WN_WALUTA_SYSTEMOWA, DEFAULT=,", " VISIBLE,"},
    {"RD__WV", nullptr, " TYP=FT_FLOAT, OPIS=RD__WV, DEFAULT=,", " VISIBLE,"},
    {"RD__WB", nullptr, " TYP=FT_FLOAT, OPIS=RD__WB, DEFAULT=,", " VISIBLE,"},
    {"RD_STATUS_REZERWACJI", nullptr, " TYP=FT_INT, OPIS=RD_STATUS_REZERWACJI, DEFAULT=,", " VISIBLE,"},
    {"MATERIAL_POWIERZONY", nullptr, " TYP=FT_INT, OPIS=MATERIAL_POWIERZONY, DEFAULT=,", " VISIBLE,"},
    {"PRD_KOD", nullptr, " TYP=FT_STR, OPIS=PRD_KOD, DEFAULT=,", " VISIBLE,"},
    {"PRD_NAZWA", nullptr, " TYP=FT_STR, OPIS=PRD_NAZWA, DEFAULT=,", " VISIBLE,"},
    {"PRD_KOD_U_DOSTAWCY", nullptr, " TYP=FT_STR, OPIS=PRD_KOD_U_DOSTAWCY, DEFAULT=,", " VISIBLE,"},
    {"UZT_ID", nullptr, " TYP=FT_INT, OPIS=UZT_ID, DEFAULT=,", " VISIBLE,"},
    {"JM_PRZELICZNIK_LICZNIK", nullptr, " TYP=FT_FLOAT, OPIS=JM_PRZELICZNIK_LICZNIK, DEFAULT=,", " VISIBLE,"},
    {"JM_PRZELICZNIK_MIANOWNIK", nullptr, " TYP=FT_FLOAT, OPIS=JM_PRZELICZNIK_MIANOWNIK, DEFAULT=,", " VISIBLE,"},
    {"DATA_ZAPOTRZEBOWANIA", nullptr, " TYP=FT_DATE, OPIS=DATA_ZAPOTRZEBOWANIA, DEFAULT=,", " VISIBLE,"},
    {"RD__CENA_NETTO", nullptr, " TYP=FT_FLOAT, OPIS=RD__CENA_NETTO, DEFAULT=,", " VISIBLE,"},
    {"POWIAZANY", nullptr, " TYP=FT_INT, OPIS=POWIAZANY, DEFAULT=,", " VISIBLE,"},
    {"FK_PRD_BAZOWY", nullptr, " TYP=FT_INT, OPIS=FK_PRD_BAZOWY, DEFAULT=,", " VISIBLE,"},
    {"PRD_OPIS", nullptr, " TYP=FT_STR, OPIS=PRD_OPIS, DEFAULT=,", " VISIBLE,"},
    {"LP", nullptr, " TYP=FT_INT, OPIS=LP, DEFAULT=,", " VISIBLE,"},
    {"KOREKTA", nullptr, " TYP=FT_INT, OPIS=KOREKTA, DEFAULT=,", " VISIBLE,"},
    {"VAT", nullptr, " TYP=FT_INT, OPIS=VAT, DEFAULT=,", " VISIBLE,"},
    {"ILOSC_DO_KOREKTY", nullptr, " TYP=FT_FLOAT, OPIS=ILOSC_DO_KOREKTY, DEFAULT=,", " VISIBLE,"},
    {"ILOSC_DO_KOREKTY_JM", nullptr, " TYP=FT_FLOAT, OPIS=ILOSC_DO_KOREKTY_JM, DEFAULT=,", " VISIBLE,"},
    {"FK_NSR", nullptr, " TYP=FT_INT, OPIS=FK_NSR, DEFAULT=,", " VISIBLE,"},
    {"RD__WB_WALUTA", nullptr, " TYP=FT_FLOAT, OPIS=RD__WB_WALUTA, DEFAULT=,", " VISIBLE,"},
    {"KAUCJA", nullptr, " TYP=FT_INT, OPIS=KAUCJA, DEFAULT=,", " VISIBLE,"},
    {"WYLACZ_REZERWACJE_AUTOMATYCZNE", nullptr, " TYP=FT_INT, OPIS=WYLACZ_REZERWACJE_AUTOMATYCZNE, DEFAULT=,",
     " VISIBLE,"},
    {"CENA_WALUTA_JM_BAZOWA", nullptr, " TYP=FT_FLOAT, OPIS=CENA_WALUTA_JM_BAZOWA, DEFAULT=,", " VISIBLE,"},
    {"STATUS_REALIZACJI", nullptr, " TYP=FT_INT, OPIS=STATUS_REALIZACJI, DEFAULT=,", " VISIBLE,"},
    {"DPZ_CENA_ZAKUPU_KONCOWA", nullptr, " TYP=FT_FLOAT, OPIS=DPZ_CENA_ZAKUPU_KONCOWA, DEFAULT=,", " VISIBLE,"},
    {"FK_DPZ_MSZ", " D_IDN", " OPIS=FK_DPZ_MSZ,", " NIEDOSTEPNE,"},
    {"FK_DPZ_SRW", " D_IDN", " OPIS=FK_DPZ_SRW,", " NIEDOSTEPNE,"},
};

// Attachments. ID_REKORDU is the key that the table description ties to MASZYNY, and
// FK_ZLC_UZT_WLASCICIEL is the one tied to the owner in UZYTKOWNICY; FK_UZT and UZT_ID are not
// named as foreign keys. The owner key uses D_IDN and may be empty, which the view's join has to
// allow for. NAZWA_PLIKU and ROZMIAR_PLIKU are marked NO_EDIT, and DATA_DODANIA gets
// CURRENT_TIMESTAMP as its default through D_DATACZAS.
const vynPoleDef kZalaczniki[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_ZLC_ID,", " AUTOINCREMENT, NIEDOSTEPNE, REQ,"},
    {"MI", " D_ID", " OPIS=MI,", ""},
    {"ID_REKORDU", " D_ID", " OPIS=ID_REKORDU,", ""},
    {"FK_UZT", " D_ID", " OPIS=FK_UZT,", ""},
    {"STATUS", " D_STATUS", " OPIS=Status, REPOSITORY=erFrCheckBox,", ""},
    {"UZT_ID", " D_ID", " OPIS=UZT_ID,", ""},
    {"KOD", " D_KOD_", " OPIS=Kod, WIDTH=200, REPOSITORY=erFrTextEdit,", ""},
    {"OPIS", " D_OPIS", " OPIS=Opis, REPOSITORY=erFrMemo,", ""},
    {"ROZMIAR_PLIKU", " D_ROZMIAR_PLIKU", " OPIS=Rozmiar, REPOSITORY=erFrTextEdit,", " NO_EDIT,"},
    {"NAZWA_PLIKU", " D_PLIK", " OPIS=Nazwa pliku, WIDTH=200, REPOSITORY=erFrTextEdit,", " NO_EDIT,"},
    {"ZDJECIE_ASORTYMENTU", " D_STATUS", " OPIS=ZDJECIE_ASORTYMENTU,", ""},
    {"NOWY", " D_BOOL", " OPIS=NOWY,", ""},
    {"FORMAT", " D_STATUS", " OPIS=FORMAT,", ""},
    {"FK_ZLC_UZT_WLASCICIEL", " D_IDN", " OPIS=FK_ZLC_UZT_WLASCICIEL,", " NIEDOSTEPNE, NO_CONTROL,"},
    {"ZLC_PRYWATNY", " D_STATUS", " OPIS=Status prywatny, REPOSITORY=erFrCheckBox,", ""},
    {"PREZENTACJA", " D_EXTRA_XXL", " OPIS=PREZENTACJA,", ""},
    {"PLIK_INI", " D_BLOB_TEXT", " OPIS=PLIK_INI,", ""},
    {"MODEL", " D_KOD_", " OPIS=MODEL,", ""},
    {"DATA_DODANIA", " D_DATACZAS", " OPIS=Data dodania,", ""},
};

// User accounts. KOD is the login, as its label says, and it reaches the attachment register as
// UZT_KOD, the one column taken from this table there. Two fields are labelled "Hasło": HASLO,
// with 32 characters through D_HASLO, and SMTP_PASSWORD, with 100 through D_EXTRA_L. NIEAKTYWNY is
// shown under the label "Status", so the label does not tell which way the flag points; go by the
// column name.
const vynPoleDef kUzytkownicy[] = {
    {"ID", " D_ID", " OPIS=Identyfikator, GENERATOR=G_UZT_ID,", " AUTOINCREMENT,"},
    {"KOD", " D_KOD", " OPIS=Login, WIDTH=200,", ""},
    {"NAZWA", " D_NAZWA", " OPIS=Imię i nazwisko,", ""},
    {"HASLO", " D_HASLO", " OPIS=Hasło,", ""},
    {"SYSTEMOWY", " D_BOOL", " OPIS=SYSTEMOWY,", ""},
    {"VYN", " D_BOOL", " OPIS=VYN,", ""},
    {"UZT_ID", " D_ID", " OPIS=UZT_ID,", ""},
    {"QVR_2ANULUJ", " D_BOOL", " OPIS=QVR_2ANULUJ,", ""},
    {"MGZ_DOMYSLNY", " D_ID", " OPIS=Magazyn startowy,", ""},
    {"DKM_SERIA_DOMYSLNA", " D_SERIA", " OPIS=Seria dokumentów,", ""},
    {"DEW_OBSLUGA_TERMINU_WAZNOSCI", " D_BOOL", " OPIS=DEW_OBSLUGA_TERMINU_WAZNOSCI,", ""},
    {"ADMINISTRATOR", " D_BOOL", " OPIS=Administrator,", ""},
    {"EMAIL", " D_EXTRA_XXL", " OPIS=E-mail,", ""},
    {"FK_RBN", " D_ID", " OPIS=FK_RBN,", ""},
    {"PRODUKCJA", " D_BOOL", " OPIS=PRODUKCJA,", ""},
    {"NIEAKTYWNY", " D_BOOL", " OPIS=Status,", ""},
    {"FK_URL", " D_IDN", " OPIS=FK_URL,", ""},
    {"KASJER", " D_BOOL", " OPIS=Stanowisko kasjerskie,", ""},
    {"FK_PCZ_HANDLOWY", " D_ID", " OPIS=FK_PCZ_HANDLOWY,", ""},
    {"FK_PCZ_MAGAZYNOWY", " D_ID", " OPIS=FK_PCZ_MAGAZYNOWY,", ""},
    {"FK_PCZ_ZAMOWIENIE", " D_ID", " OPIS=FK_PCZ_ZAMOWIENIE,", ""},
    {"WYDRUKI", " D_STATUS", " OPIS=WYDRUKI,", ""},
    {"NOWY", " D_BOOL", " OPIS=NOWY,", ""},
    {"AUTOMATYCZNE_TWORZENIE_DOK", " D_STATUS", " OPIS=AUTOMATYCZNE_TWORZENIE_DOK,", ""},
    {"SMTP_SERVER", " D_EXTRA_L", " OPIS=Serwer SMTP,", ""},
    {"SMTP_PASSWORD", " D_EXTRA_L", " OPIS=Hasło,", ""},
    {"SMTP_PORT_NUMBER", " D_PORT", " OPIS=Numer portu,", ""},
    {"SMTP_SECURE_CONNECTION", " D_STATUS", " OPIS=Bezpieczne połączenie,", ""},
    {"SMTP_LOGIN", " D_EXTRA_L", " OPIS=SMTP_LOGIN,", ""},
    {"SERWER_LOKALNY", " D_BOOL", " OPIS=SERWER_LOKALNY,", ""},
    {"UZYTKOWNIK_LOKALNY", " D_BOOL", " OPIS=UZYTKOWNIK_LOKALNY,", ""},
    {"SPRZEDAZ_BEZ_LISTY_ASORTYMENTU", " D_BOOL", " OPIS=SPRZEDAZ_BEZ_LISTY_ASORTYMENTU,", ""},
    {"PRZYJECIE_BEZ_LISTY_ASORTYMENTU", " D_BOOL", " OPIS=PRZYJECIE_BEZ_LISTY_ASORTYMENTU,", ""},
    {"FK_PCZ_PRODUKCYJNY", " D_ID", " OPIS=FK_PCZ_PRODUKCYJNY,", ""},
    {"FK_PCZ_TRANSPORTOWY", " D_ID", " OPIS=FK_PCZ_TRANSPORTOWY,", ""},
};

// Names are written without an alias because the source is the single table ZALACZNIKI. The
// register list below holds the same six fields in the same order, with the owner's login in
// front, so a field added to one usually concerns the other.
const char kZalacznikiPola[] = "KOD,ZLC_PRYWATNY,NAZWA_PLIKU,ROZMIAR_PLIKU,OPIS,FK_ZLC_UZT_WLASCICIEL";
// The register over the view names its columns by their aliases: KOD is the owner's login and the
// attachment's own code, one column each.
const char kZalacznikiEwidencjaPola[] = "UZT_KOD,ZLC_KOD,ZLC_ZLC_PRYWATNY,ZLC_NAZWA_PLIKU,ZLC_ROZMIAR_PLIKU,ZLC_OPIS,"
                                        "ZLC_FK_ZLC_UZT_WLASCICIEL";

// RIGHT JOIN keeps the rows of the second table, ZALACZNIKI, even when no user matches. An
// attachment whose FK_ZLC_UZT_WLASCICIEL is NULL still appears, with UZT_KOD as NULL; with a plain
// JOIN it would vanish from the register. Swapping the two names would reverse this and keep users
// without attachments instead.
const vynPolaczenieDef kZalacznikiPolaczenia[] = {
    {"UZYTKOWNICY", "ZALACZNIKI", "RIGHT JOIN"},
};

// A chain from line to header to document type: the first join uses FK_DEW, the second FK_DKM, and
// DOKUMENTY_EWIDENCJA links the two. Both are inner joins, so a line without a header, or a header
// without a type, gives no row. DOKUMENTY supplies no column to the two sets built by hand, but it
// must stay, because the DOKUMENTY_SPRZEDAZY variant puts its conditions on it.
const vynPolaczenieDef kPozycjePolaczenia[] = {
    {"DOKUMENTY_EWIDENCJA", "DOKUMENTY_POZYCJE", "JOIN"},
    {"DOKUMENTY", "DOKUMENTY_EWIDENCJA", "JOIN"},
};

// Computed columns whose SQL uses the aliases DEW and DPZ directly, so they depend on the aliases
// given to the tables in the constructor. CENY_BRUTTO_TEXT gives 'Netto' for 0 and 'Brutto' for
// everything else, NULL included, because a comparison with NULL is not true. WARTOSC multiplies
// first and then casts, so rounding happens once, on the product: 2.5 at 3.3333 is 8.33325 and
// becomes 8.33. The cast names D_KWOTA inside the statement, so the database itself must have that
// domain.
const vynPoleDef kPozycjePola[] = {
    {"CENY_BRUTTO_TEXT", nullptr, "TYP=FT_STR", nullptr, "IIF( DEW.DEW_CENY_BRUTTO = 0, 'Netto', 'Brutto' )"},
    {"WARTOSC", nullptr, "TYP=FT_FLOAT, REPOSITORY=cxerIlosc", "POLE_DODATKOWE, SUM",
     "CAST( ( DPZ.ILOSC * DPZ.CENA_ZAKUPU ) AS D_KWOTA ) "},
};

// Nine entries, keyed "0" to "8" in this order. Entries with three values leave the attributes
// null, and setAtrybuty is not called for them; here KOD adds COUNT, RD__CENA_NETTO adds AVG and
// MAX, and CENA_WALUTA adds UKRYTE. Most columns name the table they come from, but
// CENY_BRUTTO_TEXT names the view, since it exists there as a computed field and not in either
// table.
const vynWpisDef kHistoriaCenSprzedazy[] = {
    {"DOKUMENTY_EWIDENCJA", "DATA_EWIDENCJI", "WIDTH=90, OPIS=Data sprzedaży"},
    {"DOKUMENTY_EWIDENCJA", "KOD", "WIDTH=100, OPIS=Dokument", "COUNT"},
    {"DOKUMENTY_EWIDENCJA", "WLT_KOD", "WIDTH=40, OPIS=Waluta"},
    {"DOKUMENTY_POZYCJE", "RD__CENA_WALUTA_RABAT", "WIDTH=70, OPIS=Cena sprzedaży, REPOSITORY=cxerKwota"},
    {"V_DOKUMENTY_POZYCJE", "CENY_BRUTTO_TEXT", "WIDTH=70, OPIS=Typ ceny"},
    {"DOKUMENTY_POZYCJE", "RD__CENA_NETTO", "WIDTH=70, OPIS=Netto PLN, REPOSITORY=cxerKwota", "AVG, MAX"},
    {"DOKUMENTY_POZYCJE", "CENA_WALUTA", "WIDTH=70, OPIS=Cena bazowa, REPOSITORY=cxerKwota", "UKRYTE"},
    {"DOKUMENTY_POZYCJE", "RABAT", "WIDTH=55, OPIS=Rabat"},
    {"DOKUMENTY_EWIDENCJA", "KNT_KOD", "WIDTH=150, OPIS=Kontrahent"},
};

// Ten entries, keyed "0" to "9". The tables named here are the two that V_DOKUMENTY_POZYCJE joins,
// and WARTOSC names the view because it is computed there. JM_BAZOWA_KOD, ILOSC and the two
// FK_DPZ_ keys give no OPIS of their own, while the table descriptions do have one for them. An
// entry inserted in the middle shifts the keys of those after it.
const vynWpisDef kPozycjeEwidencja[] = {
    {"DOKUMENTY_EWIDENCJA", "KOD", "WIDTH=90, OPIS=Kod dokumentu"},
    {"DOKUMENTY_EWIDENCJA", "DATA_EWIDENCJI", "WIDTH=90, OPIS=Data ewidencji"},
    {"DOKUMENTY_EWIDENCJA", "DATA_WYSTAWIENIA", "WIDTH=90, OPIS=Data wystawienia"},
    {"DOKUMENTY_POZYCJE", "PRD_KOD", "WIDTH=150, OPIS=Kod materiału"},
    {"DOKUMENTY_POZYCJE", "PRD_NAZWA", "WIDTH=150, OPIS=Nazwa materiału"},
    {"DOKUMENTY_POZYCJE", "JM_BAZOWA_KOD", "WIDTH=150"},
    {"DOKUMENTY_POZYCJE", "ILOSC", "WIDTH=150"},
    {"DOKUMENTY_POZYCJE", "FK_DPZ_MSZ", ""},
    {"DOKUMENTY_POZYCJE", "FK_DPZ_SRW", ""},
    {"V_DOKUMENTY_POZYCJE", "WARTOSC", "WIDTH=150, OPIS=Wartość", "SUM"},
};

// The register defaults, in the order they go into the caller's map; INI_PATH follows them.
const vynDomyslnaDef kPozycjeDomyslne[] = {
    {"VIEW", "V_DOKUMENTY_POZYCJE"}, {"PARAM_SET", "PRES_DOKUMENTY_POZYCJE_EWIDENCJA"},
    {"CONNECT_NAME", "MAIN"},        {"FRAME_NAME", "FR_DOKUMENTY_POZYCJE_EWIDENCJA"},
    {"GUI", "DEV_EXPRESS_GRID"},     {"PDEW:GRID_TYPE", "STD"},
};

// The counterpart of kPozycjeDomyslne for attachments: the connection, GUI and grid type are the
// same, and the view, set and frame names differ. VIEW and PARAM_SET repeat names that the
// constructor files, as plain text, so a misspelling compiles and shows up only when the action
// runs.
const vynDomyslnaDef kZalacznikiDomyslne[] = {
    {"VIEW", "V_ZALACZNIKI"},    {"PARAM_SET", "PRES_ZALACZNIKI_EWIDENCJA"},
    {"CONNECT_NAME", "MAIN"},    {"FRAME_NAME", "FR_ZALACZNIKI_EWIDENCJA"},
    {"GUI", "DEV_EXPRESS_GRID"}, {"PDEW:GRID_TYPE", "STD"},
};

}   // namespace

// Builds the document, settings, attachment and user definitions, then registers the two actions
// that open registers over them. The order carries meaning: a view looks up its tables while it is
// being built, and the sets name tables and views as their source, so each source is filed before
// what is made from it. The answers of the build calls are ignored except for V_DOKUMENTY_POZYCJE,
// which has something added to it afterwards. On a repeated run the names are taken, so the first
// objects stay.
TvynTarvo_Dkm::TvynTarvo_Dkm(TvynInterface *registry)
{
    // The foreign keys and column order are left out, so both stay null and their setters are not
    // called.
    vynZbudujTabele(registry, {"EWIDENCJA", "EWD", kEwidencja});
    vynZbudujTabele(registry, {"KONFIGURACJA", "", kKonfiguracja});
    vynZbudujTabele(registry, {"DOKUMENTY", "DKM", kDokumenty});
    // A foreign-key text pairs the referenced table with the local column, so "DOKUMENTY=FK_DKM"
    // means that FK_DKM in this table points to DOKUMENTY. The alias DEW is also written into the
    // SQL of kPozycjePola.
    vynZbudujTabele(registry, {"DOKUMENTY_EWIDENCJA", "DEW", kDokumentyEwidencja, "DOKUMENTY=FK_DKM"});
    // Three keys, separated by commas. FK_DEW serves the join to the headers; MASZYNY and SERWIS
    // are named as text and take no part in the view built below. The alias DPZ is used in the
    // WARTOSC expression and cannot change without it.
    vynZbudujTabele(registry,
                    {"DOKUMENTY_POZYCJE", "DPZ", kDokumentyPozycje,
                     "DOKUMENTY_EWIDENCJA=FK_DEW,MASZYNY=FK_DPZ_MSZ,SERWIS=FK_DPZ_SRW"});
    // UZYTKOWNICY is named as a key here before its own description is filed a few calls later.
    // The view that joins the two tables comes after both, and that order has to stay.
    vynZbudujTabele(registry,
                    {"ZALACZNIKI", "ZLC", kZalaczniki, "MASZYNY=ID_REKORDU,UZYTKOWNICY=FK_ZLC_UZT_WLASCICIEL,"});
    // A set for one attachment, generated from the table and not from the view, which is why its
    // field list has no alias prefixes. No main table is given, so that setter is skipped. Writing
    // out the struct name selects the overload of vynZbudujZestaw that generates a set.
    vynZbudujZestaw(registry, vynZestawGenerowanyDef{"FORM_ZALACZNIKI_EDC", "ZALACZNIKI", kZalacznikiPola, true});
    // Must come before V_ZALACZNIKI: the view asks MTabel for UZYTKOWNICY while it is being built.
    vynZbudujTabele(registry, {"UZYTKOWNICY", "UZT", kUzytkownicy});
    // The empty braces mean that the view has no computed fields; its columns are those of the
    // joined tables. V_ZLC is the alias of the view itself, while its columns keep the table
    // aliases UZT and ZLC.
    vynZbudujWidok(registry, {"V_ZALACZNIKI", kZalacznikiPolaczenia, {}, "V_ZLC"});
    // The view's columns are addressed as table alias, underscore, field name, so ZLC_PRYWATNY,
    // which already starts with ZLC, becomes ZLC_ZLC_PRYWATNY. ZALACZNIKI is set as the main table
    // because the source also contains the user table. The set's name is the PARAM_SET in
    // kZalacznikiDomyslne.
    vynZbudujZestaw(registry,
                    vynZestawGenerowanyDef{"PRES_ZALACZNIKI_EWIDENCJA", "V_ZALACZNIKI", kZalacznikiEwidencjaPola, true,
                                           "ZALACZNIKI"});
    // The variant goes only onto a view this run filed, so a second run adds no conditions.
    if (vynZbudujWidok(registry, {"V_DOKUMENTY_POZYCJE", kPozycjePolaczenia, kPozycjePola, "V_DPZ"})) {
        // The lookup cannot miss here: vynZloz answered true because the manager returned this
        // very object under this name.
        TvynDbParent *widok = MTabel->get(QStringLiteral("V_DOKUMENTY_POZYCJE"));
        // Two conditions, GRUPA = 1 and KIERUNEK = -1, both on DOKUMENTY. std::pair turns the
        // literals into const char pointers, so the two pairs have the same type although their
        // texts differ in length, and the braced list compiles. The values travel as text, not as
        // numbers.
        for (const auto &[pole, wartosc] : {std::pair{"GRUPA", "1"}, std::pair{"KIERUNEK", "-1"}}) {
            // A new condition object is made for each pass, since the view takes ownership of what
            // it is given. The table is named because GRUPA and KIERUNEK must be those of
            // DOKUMENTY, the second join of the view.
            auto warunek = std::make_unique<TvynDbNewWhereCondition>(
                QString::fromLatin1(pole), QString::fromLatin1(wartosc), QStringLiteral("DOKUMENTY"), false);
            // Both passes use the same variant name, so the two conditions belong to one variant,
            // DOKUMENTY_SPRZEDAZY. release() gives up the pointer without deleting it; get() in
            // its place would leave two owners and a double delete.
            widok->dodajWariant(QStringLiteral("DOKUMENTY_SPRZEDAZY"), warunek.release());   // the view's now
        }
    }
    // Follows the view because one of its entries, CENY_BRUTTO_TEXT, refers to
    // V_DOKUMENTY_POZYCJE. No main table is given, so none is set.
    vynZbudujZestaw(registry, vynZestawDef{"HISTORIA_CEN_SPRZEDAZY", kHistoriaCenSprzedazy});
    // The name is the PARAM_SET of kPozycjeDomyslne, and the two must stay the same.
    // DOKUMENTY_POZYCJE is the main table, although the first three entries come from the headers.
    vynZbudujZestaw(registry, vynZestawDef{"PRES_DOKUMENTY_POZYCJE_EWIDENCJA", kPozycjeEwidencja, "DOKUMENTY_POZYCJE"});
    // Takes three of the many settings fields, named without a prefix because the source is a
    // single table. That same table is set as the main table. A new HOL_ field in kKonfiguracja
    // does not appear in this set until it is added to the list here.
    vynZbudujZestaw(
        registry,
        vynZestawGenerowanyDef{"FORM_HOL_EDC", "KONFIGURACJA", "HOL_LOGIN,HOL_HASLO,HOL_WWW", true, "KONFIGURACJA"});
    // With a null registry the two actions are not registered, while the definitions above have
    // been built all the same.
    if (registry) {
        // The name given here is the same text that the action's constructor passes to TvynAction.
        // It is written in both places, so a rename has to cover both or the two names drift
        // apart.
        vyn::domain::zarejestruj<TvynTarvo_Dkm_Dpz_Ewidencja>(
            registry, QStringLiteral("TARVO_PREZENTACJA_DOKUMENTY_POZYCJE_EWIDENCJA"));
        // The attachment register's action, registered under the name its own constructor also
        // uses.
        vyn::domain::zarejestruj<TvynTarvo_Dkm_Zlc_Ewidencja>(registry,
                                                              QStringLiteral("TARVO_PREZENTACJA_ZALACZNIKI_EWIDENCJA"));
    }
}

// Gives the base class the name under which the Dkm constructor registers this action.
TvynTarvo_Dkm_Dpz_Ewidencja::TvynTarvo_Dkm_Dpz_Ewidencja()
    : TvynAction(QStringLiteral("TARVO_PREZENTACJA_DOKUMENTY_POZYCJE_EWIDENCJA"))
{}

// Opens the register of document lines: puts the settings folder into the caller's map and hands
// the map, with the defaults table, to vynUruchomPrezentacje. The view and the set that the
// defaults name are filed by the TvynTarvo_Dkm constructor, so that has to run before this action
// is used.
QVariant TvynTarvo_Dkm_Dpz_Ewidencja::Action(TvynParametry *p)
{
    // A null map skips this step but not the call below, which then receives the null pointer.
    // INI_PATH is worked out at run time from the user's settings folder, so it cannot be a row of
    // the constant defaults table.
    if (p)
        p->Ins(QStringLiteral("INI_PATH"), vynFolderUstawienUzytkownika());
    // Comes after the insert, so the map already holds INI_PATH when the presentation starts. The
    // defaults are a static array and outlive the call.
    vynUruchomPrezentacje(IF, p, kPozycjeDomyslne);
    // An invalid QVariant: the caller learns nothing from it about whether the register opened.
    return QVariant();
}

// The name must equal the one used for the registration in the TvynTarvo_Dkm constructor.
TvynTarvo_Dkm_Zlc_Ewidencja::TvynTarvo_Dkm_Zlc_Ewidencja()
    : TvynAction(QStringLiteral("TARVO_PREZENTACJA_ZALACZNIKI_EWIDENCJA"))
{}

// Works like the action for document lines, but with kZalacznikiDomyslne, which leads to
// V_ZALACZNIKI and the set PRES_ZALACZNIKI_EWIDENCJA. A change to how registers are opened most
// likely has to be made in both methods, since they share no common helper for the INI_PATH step.
QVariant TvynTarvo_Dkm_Zlc_Ewidencja::Action(TvynParametry *p)
{
    // The check covers just the insert, which would otherwise dereference a null map.
    if (p)
        p->Ins(QStringLiteral("INI_PATH"), vynFolderUstawienUzytkownika());
    // The defaults table is the one thing that sets this call apart from the document-line
    // register; the registry and the caller's map are passed in the same way.
    vynUruchomPrezentacje(IF, p, kZalacznikiDomyslne);
    // As with the other register, the result is an invalid QVariant whatever happened in the call
    // above.
    return QVariant();
}
