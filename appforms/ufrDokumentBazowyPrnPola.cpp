// SPDX-License-Identifier: GPL-3.0-or-later
// The report names of the document datasets. Stored templates refer to data by these names: the
// tables are a contract with every template in the database and change only by adding rows.
#include "ufrDokumentBazowyPrn.h"

#include <QStringList>

namespace {

// Keeps the tables that pair database columns with report names, and turns each into the alias
// text a data set takes. The public methods at the end each hand one table to the template
// `aliasy`, which writes one line per row in table order. A line reads `COLUMN=name`, with a
// leading `-` when the row is hidden. There is no shared state: the tables are constants and the
// text is built anew on each call, so a new column needs only a new row.
struct Pole
{
    // Both names are read as Latin-1 when the line is built, so rows should stay plain ASCII; a
    // UTF-8 Polish letter here would come out as two wrong characters.
    const char *kolumna;
    const char *nazwa;
    // A row that leaves out the third value gets false, so `{"DEW_KOD", "numer"}` is offered and
    // `{"ID", "ID", true}` is hidden.
    bool ukryte = false;   // usable in expressions, not offered in the designer
};

// The `kontrahent_` and `kontrahent2_` blocks mirror each other name for name, so a column added
// to one usually needs its twin in the other. Amounts come in pairs, `_w_walucie` and `_w_pln`,
// and the column names do not follow one pattern: the gross in currency is DEW_RD_WARTOSC, while
// the gross in PLN is DEW_WARTOSC_BRUTTO.
const Pole kDokument[] = {
    {"ID", "ID", true},
    {"NIP_KRAJ", "NIP_KRAJ", true},
    {"DKM_NAZWA", "nazwa"},
    {"DEW_KOD", "numer"},
    {"DEW_SERIA", "seria"},
    {"DEW_DATA_WYSTAWIENIA", "data_wystawienia"},
    {"DEW_DATA_EWIDENCJI", "data_ewidencji"},
    {"DEW_DOKUMENT_KOD", "dokument_obcy_kod"},
    {"DEW_DOKUMENT_DATA_WYSTAWIENIA", "dokument_obcy_data_wystawienia"},
    {"DEW_DOKUMENT_DATA_WPLYWU", "dokument_obcy_data_wplywu"},
    {"DKM_KONTRAHENT_NAZWA", "kontrahent_podmiot_kod"},
    {"DEW_KNT_KOD", "kontrahent_kod"},
    {"DEW_KNT_NAZWA", "kontrahent_nazwa"},
    {"DEW_KNT_NAZWA2", "kontrahent_nazwa_cd"},
    {"DEW_KNT_KODP", "kontrahent_kod_pocztowy"},
    {"DEW_KNT_MIASTO", "kontrahent_miasto"},
    {"DEW_KNT_ULICA", "kontrahent_adres"},
    {"DEW_KNT_NIP", "kontrahent_nip"},
    {"KNT_WOJEWODZTWO", "kontrahent_wojewodztwo"},
    {"KNT_KRAJ", "kontrahent_kraj"},
    {"KNT_REGION", "kontrahent_region"},
    {"KNT_TEL", "kontrahent_telefon"},
    {"KNT_FAX", "kontrahent_fax"},
    {"KNT_KONTO_WN", "kontrahent_numer_odbiorcy"},
    {"KNT_KONTO_MA", "kontrahent_numer_dostawcy"},
    {"KNT_NALEZNOSCI", "kontrahent_naleznosci_pln"},
    {"KNT_NALEZNOSCI_PO_TERMINIE", "kontrahent_naleznosci_po_terminie_pln"},
    {"KNT_SALDO", "kontrahent_saldo_rozrachunkow_pln"},
    {"DKM_KONTRAHENT2_NAZWA", "kontrahent2_podmiot_kod"},
    {"DEW_KNT2_KOD", "kontrahent2_kod"},
    {"DEW_KNT2_NAZWA", "kontrahent2_nazwa"},
    {"DEW_KNT2_NAZWA2", "kontrahent2_nazwa_cd"},
    {"DEW_KNT2_KODP", "kontrahent2_kod_pocztowy"},
    {"DEW_KNT2_MIASTO", "kontrahent2_miasto"},
    {"DEW_KNT2_ULICA", "kontrahent2_adres"},
    {"DEW_KNT2_NIP", "kontrahent2_nip"},
    {"KNT2_WOJEWODZTWO", "kontrahent2_wojewodztwo"},
    {"KNT2_KRAJ", "kontrahent2_kraj"},
    {"KNT2_REGION", "kontrahent2_region"},
    {"KNT2_TEL", "kontrahent2_telefon"},
    {"KNT2_FAX", "kontrahent2_fax"},
    {"KNT2_KONTO_WN", "kontrahent2_numer_odbiorcy"},
    {"KNT2_KONTO_MA", "kontrahent2_numer_dostawcy"},
    {"KNT2_NALEZNOSCI", "kontrahent2_naleznosci_pln"},
    {"KNT2_NALEZNOSCI_PO_TERMINIE", "kontrahent2_naleznosci_po_terminie_pln"},
    {"KNT2_SALDO", "kontrahent2_saldo_rozrachunkow_pln"},
    {"DEW_TERMIN_ZAPLATY", "termin_zaplaty"},
    {"DEW_TYDZIEN_PRODUKCYJNY", "tydzien_produkcyjny", true},
    {"DEW_ZALICZKA", "wplata_biezaca"},
    {"DEW_WARTOSC_CENY_ZAKUPU", "wartosc_w_cenach_zakupu"},
    {"DEW_WARTOSC_NETTO_WALUTA", "wartosc_netto_w_walucie"},
    {"DEW_WARTOSC_VAT_WALUTA", "kwota_vat_w_walucie"},
    {"DEW_RD_WARTOSC", "wartosc_brutto_w_walucie"},
    {"DEW_WARTOSC_NETTO", "wartosc_netto_w_pln"},
    {"DEW_WARTOSC_VAT", "kwota_vat_w_pln"},
    {"DEW_WARTOSC_BRUTTO", "wartosc_brutto_w_pln"},
    {"POZOSTALO_DO_ZAPLATY", "pozostalo_do_zaplaty"},
    {"DEW_UWAGI", "uwagi"},
    {"SZP_KOD", "sposob_zaplaty"},
    {"MGZ_KOD", "MGZ_KOD", true},
    {"MGZ_SYGNATURA", "MGZ_SYGNATURA", true},
    {"CNN_KOD", "CNN_KOD", true},
    {"CNN_BRUTTO", "cennik_rodzaj"},
    {"WLT_KOD", "waluta_kod"},
    {"DEW_KWL_KURS", "waluta_kurs"},
    {"DEW_KWL_Z_DNIA", "waluta_kurs_z_dnia"},
    {"DEW_KWL_NUMER_TABELI", "waluta_nr_tabeli_nbp"},
    {"DEW_UZT_NAZWA", "uzytkownik_nazwa"},
    {"KNT_DOSTAWA_NAZWA", "miejsce_dostawy_nazwa"},
    {"KNT_DOSTAWA_NAZWA2", "miejsce_dostawy_nazwa2"},
    {"KNT_DOSTAWA_KOD_POCZTOWY", "miejsce_dostawy_kod_pocztowy"},
    {"KNT_DOSTAWA_MIASTO", "miejsce_dostawy_miasto"},
    {"KNT_DOSTAWA_ADRES", "miejsce_dostawy_adres"},
    {"KNT_DOSTAWA_KRAJ", "miejsce_dostawy_kraj"},
    {"KNT_DOSTAWA_TEL", "miejsce_dostawy_tel"},
};

// Most columns keep their own name. The last three rows do not: PRZEDSTAWICIEL is offered as the
// place of issue, and UZT_KOD and UZT_NAZWA as the user's login and full name.
const Pole kFirma[] = {
    {"KOD", "KOD"},
    {"NAZWA", "NAZWA"},
    {"NAZWA2", "NAZWA2"},
    {"KOD_POCZTOWY", "KOD_POCZTOWY"},
    {"MIASTO", "MIASTO"},
    {"ADRES", "ADRES"},
    {"TEL", "TEL"},
    {"FAX", "FAX"},
    {"EMAIL", "EMAIL"},
    {"URL", "URL"},
    {"NIP", "NIP"},
    {"REGON", "REGON"},
    {"PESEL", "PESEL"},
    {"UWAGI", "UWAGI"},
    {"BANK_NAZWA", "BANK_NAZWA"},
    {"BANK_NR_RACHUNKU", "BANK_NR_RACHUNKU"},
    {"LOGO", "LOGO"},
    {"PRZEDSTAWICIEL", "MIEJSCE_WYSTAWIANIA_DOKUMENTOW"},
    {"UZT_KOD", "UZYTKOWNIK_LOGIN"},
    {"UZT_NAZWA", "UZYTKOWNIK_IMIE_I_NAZWISKO"},
};

// The currency names end in `_waluta` here but in `_w_walucie` in the document table, so a
// template expression cannot be carried from one data set to the other unchanged. Net and gross
// have a currency column; the VAT amount has none.
const Pole kKwotyVat[] = {
    {"ID", "ID", true},
    {"SVT_KOD", "stawka_vat"},
    {"WARTOSC_NETTO", "wartosc_netto"},
    {"WARTOSC_VAT", "wartosc_vat"},
    {"WARTOSC_BRUTTO", "wartosc_brutto"},
    {"WARTOSC_NETTO_WALUTA", "wartosc_netto_waluta"},
    {"WARTOSC_BRUTTO_WALUTA", "wartosc_brutto_waluta"},
};

// The prefix `dokument_powiazany_` keeps these fields apart from the document's own `numer`,
// `seria` and dates. Hidden rows keep their column name.
const Pole kPowiazane[] = {
    {"ID", "ID", true},
    {"FK_DEW_ZRODLOWY", "FK_DEW_ZRODLOWY", true},
    {"KOD", "dokument_powiazany_numer"},
    {"SERIA", "dokument_powiazany_seria"},
    {"DATA_WYSTAWIENIA", "dokument_powiazany_data_wystawienia"},
    {"DATA_EWIDENCJI", "dokument_powiazany_data_ewidencji"},
    {"MGZ_KOD", "MGZ_KOD", true},
    {"MGZ_SYGNATURA", "MGZ_SYGNATURA", true},
};

// The array is taken by reference so that its length is deduced; the loop follows the table when
// rows are added, and a plain pointer would not compile.
template <size_t N>
QString aliasy(const Pole (&pola)[N])
{
    QStringList linie;
    // For example, `{"DKM_NAZWA", "nazwa"}` gives `DKM_NAZWA=nazwa`, and `{"MGZ_KOD", "MGZ_KOD",
    // true}` gives `-MGZ_KOD=MGZ_KOD`.
    for (const Pole &p : pola)
        linie << (p.ukryte ? QStringLiteral("-") : QString()) + QLatin1String(p.kolumna) + u'='
                + QLatin1String(p.nazwa);
    // Line breaks stand only between rows, so text appended to the result must bring its own
    // leading break.
    return linie.join(u'\n');
}

}   // namespace

QString TfrDokumentBazowyPrn::AliasyDokumentu()
{
    return aliasy(kDokument);
}

QString TfrDokumentBazowyPrn::AliasyFirmy()
{
    return aliasy(kFirma);
}

QString TfrDokumentBazowyPrn::AliasyKwotVat()
{
    return aliasy(kKwotyVat);
}

QString TfrDokumentBazowyPrn::AliasyPowiazanych()
{
    return aliasy(kPowiazane);
}
