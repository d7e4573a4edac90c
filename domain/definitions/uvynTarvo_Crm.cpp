// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynTarvo_Crm.h"

#include "uvynDefinicje.h"

namespace {

// Fields of the contact-person table. Lengths come from the domains, so TELEFON_DOMYSLNY
// (D_EXTRA_S) holds 20 characters, NAZWISKO (D_EXTRA_M) 50 and UWAGI (D_UWAGI) 500. UZT_ID uses
// the nullable D_IDN but adds DEFAULT=0 and REQ of its own.
const vynPoleDef kOsobyKontaktowe[] = {
    {"ID", " D_ID", " OPIS=ID, GENERATOR=G_OKN_ID,", " AUTOINCREMENT, "},
    {"FK_KNT", " D_ID", " OPIS=FK_KNT, REPOSITORY=LCOMBO_KONTRAHENCI", "NIEDOSTEPNE"},
    {"NAZWISKO", " D_EXTRA_M", " OPIS=Nazwisko, REPOSITORY=erFrTextEdit, WIDTH=100", ""},
    {"IMIE", " D_EXTRA_M", " OPIS=Imię, REPOSITORY=erFrTextEdit, WIDTH=100", ""},
    {"STANOWISKO", " D_EXTRA_M", " OPIS=Stanowisko, REPOSITORY=erFrTextEdit, WIDTH=100", ""},
    {"ODPOWIEDZIALNY_ZA", " D_EXTRA_L", " OPIS=Odpowiada za, REPOSITORY=erFrTextEdit", ""},
    {"TELEFON_DOMYSLNY", " D_EXTRA_S", " OPIS=Nr telefonu, REPOSITORY=erFrTextEdit, WIDTH=100", ""},
    {"EMAIL_DOMYSLNY", " D_EXTRA_M", " OPIS=E-mail, REPOSITORY=erFrTextEdit, WIDTH=100", ""},
    {"KOMUNIKATOR_DOMYSLNY", " D_EXTRA_M", " OPIS=Komunikator, REPOSITORY=erFrTextEdit, WIDTH=100", ""},
    {"PRZETW_DANYCH_OSOBOWYCH", " D_BOOL", " OPIS=PRZETW_DANYCH_OSOBOWYCH,", ""},
    {"UPOWAZN_DO_ODBIOR_FAKT", " D_BOOL", " OPIS=UPOWAZN_DO_ODBIOR_FAKT,", ""},
    {"UWAGI", " D_UWAGI", " OPIS=Uwagi, REPOSITORY=erFrMemo", ""},
    {"KATEGORIA", " D_EXTRA_M", " OPIS=Kategoria, REPOSITORY=erFrTextEdit, WIDTH=100", ""},
    {"UZT_ID", " D_IDN", " OPIS=UZT_ID, DEFAULT=0,", "REQ"},
    {"WYS_HANDLOWE", " D_BOOL", " OPIS=WYS_HANDLOWE, REPOSITORY=erFrCheckBox", ""},
    {"WYS_WYDANIA", " D_BOOL", " OPIS=WYS_WYDANIA, REPOSITORY=erFrCheckBox", ""},
    {"WYS_ZAMOWIENIA", " D_BOOL", " OPIS=WYS_ZAMOWIENIA, REPOSITORY=erFrCheckBox", ""},
};

// Repeats the 17 field names of kOsobyKontaktowe in the same order; a field added, renamed or
// removed there must be changed here too.
const char *const kOsobyKontaktoweKolejnosc =
    "ID, FK_KNT, NAZWISKO, IMIE, STANOWISKO, ODPOWIEDZIALNY_ZA, TELEFON_DOMYSLNY, EMAIL_DOMYSLNY, "
    "KOMUNIKATOR_DOMYSLNY, PRZETW_DANYCH_OSOBOWYCH, UPOWAZN_DO_ODBIOR_FAKT, UWAGI, KATEGORIA, UZT_ID, "
    "WYS_HANDLOWE, WYS_WYDANIA, WYS_ZAMOWIENIA";

// An inner join, so a person whose FK_KNT matches no contractor does not appear in the view.
const vynPolaczenieDef kOsobyKontaktowePolaczenia[] = {
    {"KONTRAHENCI", "OSOBY_KONTAKTOWE", "JOIN"},
};

// Both names also exist as D_BOOL columns of the table; here they are computed texts, typed by
// TYP=FT_STR because no domain is given. The CASE has no ELSE, so 1 gives 'TAK', 0 gives '' and
// anything else gives NULL. "OKN" is the table's alias written out by hand and must follow it if
// it changes.
const vynPoleDef kOsobyKontaktowePola[] = {
    {"PRZETW_DANYCH_OSOBOWYCH", nullptr, "OPIS=Przetwarzanie danych osobowych, TYP=FT_STR, ", "POLE_DODATKOWE",
     "CASE OKN.PRZETW_DANYCH_OSOBOWYCH WHEN 1 THEN 'TAK' WHEN 0 THEN '' END "},
    {"UPOWAZN_DO_ODBIOR_FAKT", nullptr, "OPIS=Upoważnienie do odbioru faktur, TYP=FT_STR, ", "POLE_DODATKOWE",
     "CASE OKN.UPOWAZN_DO_ODBIOR_FAKT WHEN 1 THEN 'TAK' WHEN 0 THEN '' END "},
};

}   // namespace

TvynTarvo_Crm::TvynTarvo_Crm(TvynInterface *registry)
{
    // The table comes first: the set below is generated from it and the view looks it up by name.
    vynZbudujTabele(registry,
                    {"OSOBY_KONTAKTOWE", "OKN", kOsobyKontaktowe, "KONTRAHENCI=FK_KNT", kOsobyKontaktoweKolejnosc});
    vynZbudujZestaw(registry, vynZestawGenerowanyDef{"PRES_OSOBY_KONTAKTOWE_MAIN", "OSOBY_KONTAKTOWE", "", true});
    vynZbudujWidok(registry, {"V_OSOBY_KONTAKTOWE", kOsobyKontaktowePolaczenia, kOsobyKontaktowePola});
    // The listed columns are the table alias, an underscore and the field name: KNT_KOD is KOD of
    // the contractor, OKN_IMIE is IMIE of the person. The main table is named because the view
    // spans two tables.
    vynZbudujZestaw(
        registry,
        vynZestawGenerowanyDef{"PRES_V_OSOBY_KONTAKTOWE_MAIN", "V_OSOBY_KONTAKTOWE",
                               "OKN_ID,OKN_FK_KNT,KNT_KOD,OKN_IMIE,OKN_NAZWISKO,OKN_STANOWISKO,"
                               "OKN_TELEFON_DOMYSLNY,OKN_EMAIL_DOMYSLNY,OKN_KOMUNIKATOR_DOMYSLNY,OKN_KATEGORIA",
                               true, "OSOBY_KONTAKTOWE"});
}
