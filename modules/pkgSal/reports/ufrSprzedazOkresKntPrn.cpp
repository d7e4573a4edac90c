// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSprzedazOkresKntPrn.h"

#include "uSprzedazOkres.h"

namespace {

using SprzedazOkres::Kolumna;

// Describes the contractor report as data and hands it to the shared base form, which builds the
// layout and runs the query. The names to the right of "=" in this list are the ones the columns,
// sums and header texts refer to, so a renamed entry has to be changed in all of them. Names kept
// out of the list, such as FK_KNT and FK_DEW, are used as they stand in the view.
const char *const kAliasyKnt = "JM_KOD=Jm\n"
                               "ILOSC=Ilość\n"
                               "DEW_KOD=Dokument\n"
                               "DEW_DATA_WYSTAWIENIA=Data wystawienia\n"
                               "DEW_DATA_EWIDENCJI=Data sprzedaży\n"
                               "SERIA=Seria\n"
                               "KNT_KOD=Nabywca\n"
                               "KNT_NAZWA=Nazwa nabywcy\n"
                               "CENA_ZAKUPU=Cena zakupu\n"
                               "CENA_SPRZEDAZY_BAZOWA=Bazowa cena sprzedaży\n"
                               "CENA_SPRZEDAZY=Cena sprzedaży\n"
                               "RABAT=Rabat\n"
                               "KWOTA_RABATU_JM=Kwota rabatu / jm\n"
                               "KWOTA_RABATU=Kwota rabatu\n"
                               "WARTOSC_ZAKUPU=Wartość netto\n"
                               "WARTOSC_SPRZEDAZY=Wartość w cenach sprzedaży\n"
                               "ZYSK=Zysk\n"
                               "ZYSK_JM=Zysk / jm\n"
                               "MARZA=Marża\n"
                               "NARZUT=Narzut\n"
                               "KOD=Asortyment\n"
                               "NAZWA=Nazwa asortymentu\n"
                               "OPIS=Opis\n"
                               "WOJEWODZTWO=Województwo\n"
                               "REGION=Region\n"
                               "GRUPA=Grupa kontrahentów\n"
                               "STATUS=Status";

// From "Ilość" on, the order is the one in which the base places its sums: quantity, purchase
// value, sales value, profit, margin, markup. The widths add up to 718, the width of the headers
// above them, so widening one column means narrowing another.
const Kolumna kKolumnyKnt[] = {
    {"Lp", nullptr, 30, nullptr},
    {"Specyfikacja", "Asortyment", 170, nullptr},
    {"Jm", "Jm", 40, nullptr},
    {"Ilość", "Ilość", 70, "#,##0.00"},
    {"Wartość\nnetto", "Wartość netto", 85, "#,##0.00"},
    {"Wartość\nsprzedaży", "Wartość w cenach sprzedaży", 85, "#,##0.00"},
    {"Zysk / strata", "Zysk", 85, "#,##0.00"},
    {"Marża %", "Marża", 75, "#,##0.00"},
    {"Narzut %", "Narzut", 78, "#,##0.00"},
};

// Built on the first call and kept until the program ends, so the reference held by each form
// stays valid.
const SprzedazOkres::Raport &raportKnt()
{
    // The values are positional and follow the fields of OpisUkladu and then Raport. The four
    // nulls at the end choose the default statement over every column of the view, no lookup and
    // sorting by the database, which is why the order text before them must be filled in.
    static const SprzedazOkres::Raport r{{"Raport sprzedaży według kontrahentów",
                                          "FK_KNT",
                                          "FK_DEW",
                                          QStringLiteral("[dsMain.\"Nabywca\"]   [dsMain.\"Nazwa nabywcy\"]"),
                                          QStringLiteral("[dsMain.\"Dokument\"]   [dsMain.\"Data wystawienia\"]"),
                                          kKolumnyKnt,
                                          int(std::size(kKolumnyKnt)),
                                          {"Ilość", "Wartość netto", "Wartość w cenach sprzedaży", "Zysk"},
                                          "RAZEM DOKUMENT:",
                                          "RAZEM KONTRAHENT:",
                                          "#,##0.00"},
                                         "V_DPZ_RAPORT_SPRZEDAZY_KNT",
                                         "KNT_KOD COLLATE UNICODE_PL_CI, DEW_DATA_WYSTAWIENIA, FK_DEW, DPZ_LP",
                                         false,
                                         kAliasyKnt,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr};
    return r;
}

}   // namespace

TfrSprzedazOkresKntPrn::TfrSprzedazOkresKntPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                                               TAppMapa *parametry, TAppMapa *zmienne)
    : TfrSprzedazOkresBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne, raportKnt())
{
    // The base's AfterCreate puts this name in front of a query error in the log.
    setObjectName(QStringLiteral("frSprzedazOkresKntPrn"));
}

// Reads the same text the base gives to dsMain, so the two cannot differ.
QString TfrSprzedazOkresKntPrn::Aliasy()
{
    return QString::fromUtf8(kAliasyKnt);
}
