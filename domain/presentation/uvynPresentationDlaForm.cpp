// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPresentationDlaForm.h"

#include "uvynDefinicje.h"

namespace {

// Holds the field tables of three edit forms and files each one as a named presentation set. An
// entry gives a table, a field and a comma-separated text of KEY=value pairs with width and
// caption; the constructor hands the tables to vynZbudujZestaw one after another. Captions belong
// to the set and not to the field: FK_KNT is "Dostawca" in this table and "Kontrahent" among the
// contact persons.
const vynWpisDef kDostawca[] = {
    {"KNT_2_PRD", "FK_KNT", "WIDTH=150, OPIS=Dostawca"},
    {"KNT_2_PRD", "KOD_U_DOSTAWCY", "WIDTH=150, OPIS=Kod asortymentu u dostawcy"},
    {"KNT_2_PRD", "KOD_KRESKOWY_U_DOSTAWCY", "WIDTH=150, OPIS=Kod kreskowy asortymentu u dostawcy"},
    {"KNT_2_PRD", "ZAMAWIAC_PO", "WIDTH=150, OPIS=Zamawiać po"},
    {"KNT_2_PRD", "MINIMALNA_WIELKOSC_DOSTAWY", "WIDTH=150, OPIS=Minimalna wielkość dostawy"},
    {"KNT_2_PRD", "CZAS_REALIZACJI_DOSTAWY", "WIDTH=150, OPIS=Czas realizacji dostawy"},
    {"KNT_2_PRD", "CENA_ZAKUPU", "WIDTH=150, OPIS=Cena zakupu"},
    {"KNT_2_PRD", "DATA_WPROWADZENIA_CENY", "WIDTH=150, OPIS=Data wprowadzenia ceny"},
    {"KNT_2_PRD", "JM_KOD", "WIDTH=150, OPIS=Jednostka"},
    {"KNT_2_PRD", "ULAMEK_DZIESIETNY", "WIDTH=150, UKRYJ=1.JM_PRZELICZNIK_MIANOWNIK, POKAZ=0.JM_PRZELICZNIK_MIANOWNIK"},
    {"KNT_2_PRD", "JM_PRZELICZNIK_LICZNIK", "WIDTH=150, OPIS=Przelicznik"},
    {"KNT_2_PRD", "JM_PRZELICZNIK_MIANOWNIK", "WIDTH=150, OPIS=/"},
    {"KNT_2_PRD", "FK_WLT", "WIDTH=150, OPIS=Waluta"},
    {"KNT_2_PRD", "CENA_KATALOGOWA", "WIDTH=150, OPIS=Cena katalogowa"},
    {"KNT_2_PRD", "UWAGI", "WIDTH=150, OPIS=Uwagi"},
    {"KNT_2_PRD", "DATA_WPROWADZENIA_CENY_KATALOG", "WIDTH=150, OPIS=Data ceny z katalogu"},
    {"KNT_2_PRD", "DOMYSLNY", "WIDTH=150, OPIS=Dostawca domyślny"},
};

// KOLEKTOR_ID alone carries the fourth text, READ_ONLY; entries without it leave that member at
// its default.
const vynWpisDef kKolektor[] = {
    {"REJESTRATORY", "KOLEKTOR_ID", "WIDTH=150, OPIS=Identyfikator", "READ_ONLY"},
    {"REJESTRATORY", "KOD", "WIDTH=150, OPIS=Kod"},
    {"REJESTRATORY", "UWAGI", "WIDTH=150, OPIS=Uwagi"},
};

// The captions of the three WYS_ fields are lower-case phrase endings and not titles that stand
// alone, so they need their context when they are changed.
const vynWpisDef kOsobaKontaktowa[] = {
    {"OSOBY_KONTAKTOWE", "FK_KNT", "WIDTH=150, OPIS=Kontrahent"},
    {"OSOBY_KONTAKTOWE", "IMIE", "WIDTH=150, OPIS=Imię"},
    {"OSOBY_KONTAKTOWE", "NAZWISKO", "WIDTH=150, OPIS=Nazwisko"},
    {"OSOBY_KONTAKTOWE", "STANOWISKO", "WIDTH=150, OPIS=Stanowisko"},
    {"OSOBY_KONTAKTOWE", "ODPOWIEDZIALNY_ZA", "WIDTH=150, OPIS=Odpowiedzialna za"},
    {"OSOBY_KONTAKTOWE", "TELEFON_DOMYSLNY", "WIDTH=150, OPIS=Numer telefonu"},
    {"OSOBY_KONTAKTOWE", "EMAIL_DOMYSLNY", "WIDTH=150, OPIS=Email"},
    {"OSOBY_KONTAKTOWE", "KOMUNIKATOR_DOMYSLNY", "WIDTH=150, OPIS=Komunikator internetowy"},
    {"OSOBY_KONTAKTOWE", "UWAGI", "WIDTH=150, OPIS=Inne"},
    {"OSOBY_KONTAKTOWE", "WYS_HANDLOWE", "WIDTH=150, OPIS=handlowych"},
    {"OSOBY_KONTAKTOWE", "WYS_WYDANIA", "WIDTH=150, OPIS=wydań magazynowych"},
    {"OSOBY_KONTAKTOWE", "WYS_ZAMOWIENIA", "WIDTH=150, OPIS=zamówień do dostawców"},
};

}   // namespace

// The three sets are independent and their order does not matter. Each name is the key under which
// a form's set is filed, so renaming one here means renaming it wherever it is asked for. The
// tables themselves are constants that last for the whole run.
TvynPresentationDlaForm::TvynPresentationDlaForm(TvynInterface *registry)
{
    vynZbudujZestaw(registry, vynZestawDef{"FORM_PRD_EDC_KNT_2_PRD", kDostawca});
    vynZbudujZestaw(registry, vynZestawDef{"FORM_KOLEKTORY_EDC", kKolektor});
    vynZbudujZestaw(registry, vynZestawDef{"FORM_OSOBY_KONTAKTOWE_EDC", kOsobaKontaktowa});
}
