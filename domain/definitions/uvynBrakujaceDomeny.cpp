// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynBrakujaceDomeny.h"

#include "uvynDefinicje.h"
#include "uvynDomena.h"

#include <memory>

namespace {

// One row of the domain table, copied setter by setter into a TvynDomena. Precision and scale are
// filled for the FT_FLOAT rows and the character count for the FT_STR rows; the other types carry
// zeros there.
struct DomenaDef
{
    const char *nazwa;
    const char *typ;
    // The default is passed on as text, so "NULL" is a four-letter word here and not a null
    // pointer, and CURRENT_TIMESTAMP is handed over unevaluated.
    const char *domyslna;
    // Read as SQL precision and scale, the 15 and 2 of D_KWOTA leave 13 digits before the decimal
    // point and two after it.
    int precyzja;
    int skala;
    int znaki;
    // This flag is the whole difference between D_ID and D_IDN: both are FT_INT with the default
    // "NULL", but D_ID refuses an empty value and D_IDN accepts it. Optional foreign keys
    // therefore use D_IDN.
    bool notNull;
};

// In this order; D_DATACZAS comes twice, the first one stays.
const DomenaDef kDomeny[] = {
    {"D_BOOL", "FT_INT", "0", 0, 0, 0, true},
    {"D_STATUS", "FT_INT", "0", 0, 0, 0, true},
    {"D_TERMIN", "FT_INT", "0", 0, 0, 0, true},
    {"D_KIERUNEK", "FT_INT", "1", 0, 0, 0, true},
    {"D_ILOSC_C", "FT_INT", "0", 0, 0, 0, true},
    {"D_ILOSC_CU", "FT_INT", "0", 0, 0, 0, true},
    {"D_LICZNIK", "FT_INT", "1", 0, 0, 0, true},
    {"D_ROZMIAR_PLIKU", "FT_INT", "0", 0, 0, 0, true},
    {"D_ID", "FT_INT", "NULL", 0, 0, 0, true},
    {"D_IDN", "FT_INT", "NULL", 0, 0, 0, false},
    {"D_LICZBA_DNI", "FT_INT", "NULL", 0, 0, 0, false},
    {"D_KOLOR", "FT_INT", "NULL", 0, 0, 0, false},
    {"D_PORT", "FT_INT", "NULL", 0, 0, 0, false},
    {"D_DATA", "FT_DATE", "TODAY", 0, 0, 0, false},
    {"D_DATAN", "FT_DATE", "NULL", 0, 0, 0, false},
    {"D_CZAS", "FT_TIME", "current_time", 0, 0, 0, false},
    {"D_DATACZAS", "FT_DATETIME", "CURRENT_TIMESTAMP", 0, 0, 0, false},
    {"D_GODZINA", "FT_TIME", "NULL", 0, 0, 0, false},
    {"D_ZNAK2", "FT_STR", "", 0, 0, 2, true},
    {"D_ZNAK", "FT_STR", "", 0, 0, 1, false},
    {"D_ILOSC", "FT_FLOAT", "0", 15, 4, 0, true},
    {"D_ILOSC_R", "FT_FLOAT", "0", 15, 4, 0, true},
    {"D_WAGA", "FT_FLOAT", "0", 15, 4, 0, true},
    {"D_KWOTA", "FT_FLOAT", "0", 15, 2, 0, true},
    {"D_KWOTA_U", "FT_FLOAT", "0", 15, 2, 0, true},
    {"D_PROCENT", "FT_FLOAT", "0", 15, 2, 0, true},
    {"D_STOSUNEK_MIAR", "FT_FLOAT", "1", 15, 2, 0, true},
    {"D_ZAOKRAGLENIE", "FT_FLOAT", "0.01", 15, 2, 0, true},
    {"D_KURS_WALUTY", "FT_FLOAT", "1", 18, 6, 0, true},
    {"D_CENA", "FT_FLOAT", "0", 18, 6, 0, true},
    {"D_CENA_U", "FT_FLOAT", "0", 18, 6, 0, true},
    {"D_ZAOKR", "FT_FLOAT", "0.01", 18, 6, 0, true},
    {"D_ILOSC_DODATNIA", "FT_FLOAT", "NULL", 15, 4, 0, true},
    {"D_PACZKA_ID", "FT_FLOAT", "NULL", 17, 0, 0, true},
    {"D_DATACZAS", "FT_DATETIME", "CURRENT_TIMESTAMP", 0, 0, 0, false},
    {"D_SYMBOL", "FT_STR", "", 0, 0, 2, true},
    {"D_KOD_WALUTY", "FT_STR", "", 0, 0, 3, true},
    {"D_SYGNATURA", "FT_STR", "", 0, 0, 3, true},
    {"D_KOD_JM", "FT_STR", "", 0, 0, 7, true},
    {"D_NUMER_SERYJNY", "FT_STR", "", 0, 0, 50, true},
    {"D_KOD_KROTKI", "FT_STR", "", 0, 0, 15, true},
    {"D_KOD", "FT_STR", "", 0, 0, 35, true},
    {"D_WIADOMOSC", "FT_STR", "''", 0, 0, 255, false},
    {"D_SYGNATURA_", "FT_STR", "", 0, 0, 3, false},
    {"D_EXTRA_XXS", "FT_STR", "", 0, 0, 5, false},
    {"D_SERIA", "FT_STR", "", 0, 0, 6, false},
    {"D_EXTRA_XS", "FT_STR", "", 0, 0, 10, false},
    {"D_KOD_CN", "FT_STR", "", 0, 0, 11, false},
    {"D_KOD_KRESKOWY", "FT_STR", "", 0, 0, 20, false},
    {"D_GRUPA", "FT_STR", "", 0, 0, 20, false},
    {"D_EXTRA_S", "FT_STR", "", 0, 0, 20, false},
    {"D_PRZEZNACZENIE", "FT_STR", "", 0, 0, 30, false},
    {"D_HASLO", "FT_STR", "", 0, 0, 32, false},
    {"D_KOD_", "FT_STR", "", 0, 0, 35, false},
    {"D_NAZWA_FISKALNA", "FT_STR", "", 0, 0, 40, false},
    {"D_EXTRA_M", "FT_STR", "", 0, 0, 50, false},
    {"D_NAZWA", "FT_STR", "", 0, 0, 100, false},
    {"D_KONFIGURACJA", "FT_STR", "", 0, 0, 100, false},
    {"D_EXTRA_L", "FT_STR", "", 0, 0, 100, false},
    {"D_EXTRA_XXL", "FT_STR", "", 0, 0, 200, false},
    {"D_STOPKA_NAGLOWEK", "FT_STR", "", 0, 0, 250, false},
    {"D_UPRAWNIENIA", "FT_STR", "", 0, 0, 255, false},
    {"D_PLIK", "FT_STR", "", 0, 0, 256, false},
    {"D_UWAGI", "FT_STR", "", 0, 0, 500, false},
    {"D_SCIEZKA", "FT_STR", "", 0, 0, 1000, false},
    {"D_OPIS", "FT_STR", "", 0, 0, 1000, false},
    {"D_XMLDATA", "FT_STR", "", 0, 0, 32000, false},
    {"D_BLOB_BINARY", "FT_UNKNOWN", "NULL", 0, 0, 0, false},
    {"D_BLOB_TEXT", "FT_UNKNOWN", "NULL", 0, 0, 0, false},
};

}   // namespace

// The registry argument is unnamed because nothing here uses it; the results go to MDomen alone.
TvynBrakujaceDomeny::TvynBrakujaceDomeny(TvynInterface *)
{
    for (const DomenaDef &d : kDomeny) {
        // The unique_ptr owns the domain until vynZloz hands it over, so a domain that is turned
        // down is freed.
        std::unique_ptr<TvynDomena> domena(vynNew<TvynDomena>(QString::fromLatin1(d.nazwa)));
        domena->setWartoscDomyslna(QString::fromLatin1(d.domyslna));
        domena->setTypDanych(QString::fromLatin1(d.typ));
        domena->setPrecyzja(d.precyzja);
        domena->setSkala(d.skala);
        domena->setIloscZnakow(d.znaki);
        domena->setNotNull(d.notNull);
        // Filing comes last, so a domain is complete before others can find it by name. The answer
        // is ignored on purpose of the table: the second D_DATACZAS gets false and is freed, and
        // as its values equal the first row's, nothing is lost. Running the constructor again
        // leaves the filed domains in place in the same way.
        vynZloz(MDomen, std::move(domena));
    }
}
