// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSprzedazOkresPrn.h"

#include "uSprzedazOkres.h"

namespace {

using SprzedazOkres::Kolumna;

const char *const kAliasyPrd = "FK_PRD=ID asortymentu\n"
                               "JM_KOD=Jm\n"
                               "ILOSC=Ilość\n"
                               "DEW_KOD=Dokument\n"
                               "DEW_DATA_WYSTAWIENIA=Data wyst.\n"
                               "DEW_DATA_EWIDENCJI=Data sprzed.\n"
                               "SERIA=Seria\n"
                               "KNT_KOD=Nabywca\n"
                               "KNT_NAZWA=Nazwa nabywcy\n"
                               "CENA_ZAKUPU=Cena zakupu\n"
                               "CENA_SPRZEDAZY_BAZOWA=Bazowa cena sprzedaży\n"
                               "CENA_SPRZEDAZY=Cena sprzedaży\n"
                               "RABAT=Rabat\n"
                               "KWOTA_RABATU_JM=Kowta rabatu / jm\n"
                               "KWOTA_RABATU=Kwota rabatu\n"
                               "WARTOSC_ZAKUPU=Wartość w cenach zak.\n"
                               "WARTOSC_SPRZEDAZY=Wartość w cenach sprz.\n"
                               "ZYSK=Zysk\n"
                               "ZYSK_JM=Zysk / jm\n"
                               "MARZA=Marża\n"
                               "NARZUT=Narzut\n"
                               "KOD=Asortyment\n"
                               "NAZWA=Nazwa asortymentu\n"
                               "OPIS=Opis";

// The columns of the report names and of the groups' and the order's keys, read unsorted and sorted in
// the program (FbQuery::setOrder) by the product code's rank, the issue date, the document and the
// line: the database would sort every selected column at its declared width (≈1.5 KB a row with
// the buyer's name and the codes), where the program sorts four numbers a row. The product's long
// texts and the rank of its code in the database's collation (the codes' order, equal codes equal
// ranks) are looked up once per product from their narrow table (DPZ_RAPORT_ASORTYMENT) and follow
// these columns: no text is looked up or fetched again for each of the period's lines.
const char *const kZapytaniePrd =
    " SELECT ID, FK_PRD, FK_KNT, FK_DEW, DPZ_LP, JM_KOD, ILOSC, DEW_KOD, DEW_DATA_WYSTAWIENIA, DEW_DATA_EWIDENCJI,"
    " SERIA, KNT_KOD, KNT_NAZWA, CENA_ZAKUPU, CENA_SPRZEDAZY_BAZOWA, CENA_SPRZEDAZY, RABAT, KWOTA_RABATU_JM,"
    " KWOTA_RABATU, WARTOSC_ZAKUPU, WARTOSC_SPRZEDAZY, ZYSK, ZYSK_JM, MARZA, NARZUT, KOD FROM %2 %1 ";

const char *const kTekstyAsortymentu =
    "SELECT R.ID, A.NAZWA, A.OPIS, R.PRD_PORZADEK FROM (SELECT ID, DENSE_RANK() OVER (ORDER BY KOD COLLATE "
    "UNICODE_PL_CI) AS PRD_PORZADEK FROM PRODUKTY) R LEFT JOIN DPZ_RAPORT_ASORTYMENT A ON A.ID = R.ID";

const Kolumna kKolumnyPrd[] = {
    {"Lp", nullptr, 30, nullptr},
    {"Dokument", "Dokument", 138, nullptr},
    {"Seria", "Seria", 50, nullptr},
    {"Data wyst.", "Data wyst.", 70, nullptr},
    {"Ilość", "Ilość", 60, nullptr},
    {"Wartość\nnetto", "Wartość w cenach zak.", 80, "#,##0.00"},
    {"Wartość\nsprzedaży", "Wartość w cenach sprz.", 80, "#,##0.00"},
    {"Zysk / strata", "Zysk", 80, "#,##0.00"},
    {"Marża %", "Marża", 65, "0.00"},
    {"Narzut %", "Narzut", 65, "0.00"},
};

const SprzedazOkres::Raport &raportPrd()
{
    static const SprzedazOkres::Raport r{
        {"Raport sprzedaży według asortymentu",
         "ID asortymentu",
         "FK_KNT",
         QStringLiteral("[dsMain.\"Asortyment\"]   [dsMain.\"Nazwa asortymentu\"]\n[dsMain.\"Opis\"]   Jm: "
                        "[dsMain.\"Jm\"]"),
         QStringLiteral("Nabywca: [dsMain.\"Nabywca\"]"),
         kKolumnyPrd,
         int(std::size(kKolumnyPrd)),
         {"Ilość", "Wartość w cenach zak.", "Wartość w cenach sprz.", "Zysk"},
         "RAZEM NABYWCA:",
         "RAZEM ASORTYMENT:",
         nullptr},
        "V_DPZ_RAPORT_SPRZEDAZY_PRD",
        nullptr,
        true,
        kAliasyPrd,
        kZapytaniePrd,
        "FK_PRD",
        kTekstyAsortymentu,
        "PRD_PORZADEK,DEW_DATA_WYSTAWIENIA,FK_DEW,DPZ_LP"};
    return r;
}

}   // namespace

TfrSprzedazOkresPrn::TfrSprzedazOkresPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner,
                                         TAppMapa *parametry, TAppMapa *zmienne)
    : TfrSprzedazOkresBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne, raportPrd())
{
    setObjectName(QStringLiteral("frSprzedazOkresPrn"));
}

QString TfrSprzedazOkresPrn::Aliasy()
{
    return QString::fromUtf8(kAliasyPrd);
}
