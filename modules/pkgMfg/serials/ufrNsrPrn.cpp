// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrNsrPrn.h"

#include "uAppLog.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

namespace {

// Prepares the printout of serial-number labels: the constructor narrows rdMain by conditions,
// exposes the rows to the report as dsProdukty under the aliases listed here, and loads the
// built-in layout. Each line of the list is COLUMN=alias; with PRD_KOD=produkt_kod a template
// reads produkt_kod. The literals are joined into one text, so an entry needs its closing \n as
// soon as another follows, or the two run together. Renaming an alias on the right breaks the
// stored templates that use it.
const char *const kProdukty = "-ID=ID\n"
                              "NUMER_SERYJNY=numer_seryjny\n"
                              "NUMER_ZAMOWIENIA=zamowienie_numer\n"
                              "NUMER_ZAMOWIENIA_WLASNY=zamowienie_numer_wlasny\n"
                              "DATA_WYSTAWIENIA=zamowienie_data_wystawienia_wlasna\n"
                              "DATA_ZAMOWIENIA_OBCEGO=zamowienie_data_wystawienia\n"
                              "DPZ_ILOSC=zamowienie_ilosc\n"
                              "DEW_TERMIN_REALIZACJI=zamowienie_termin_realizacji\n"
                              "DEW_TYDZIEN=zamowienie_tydzien_produkcyjny\n"
                              "PRD_KOD=produkt_kod\n"
                              "PRD_NAZWA=produkt_nazwa\n"
                              "PRD_OPIS=produkt_opis\n"
                              "PRD_KOD_U_DOSTAWCY=produkt_kod_u_dostawcy\n"
                              "PRD_KOD_U_ODBIORCY=produkt_kod_u_odbiorcy\n"
                              "PRD_NAZWA_U_ODBIORCY=produkt_nazwa_u_odbiorcy\n"
                              "PRD_KOD_KRESKOWY=produkt_kod_kreskowy\n"
                              "PRD_NR_KATALOGOWY=produkt_numer_katalogowy\n"
                              "PRD_NR_HANDLOWY=produkt_numer_handlowy\n"
                              "PRD_PKWIU=produkt_pkwiu\n"
                              "KCN_KOD=produkt_kod_taryfy_celnej\n"
                              "PRD_KRAJ_POCHODZENIA=produkt_kraj_pochodzenia\n"
                              "PRD_WAGA_JM_NETTO=produkt_masa_netto\n"
                              "PRD_WAGA_JM=produkt_masa_brutto\n"
                              "ODBIORCA_KOD=kontrahent_1_kod\n"
                              "ODBIORCA_NAZWA=kontrahent_1_nazwa\n"
                              "ODBIORCA_NAZWA2=kontrahent_1_nazwa2\n"
                              "ODBIORCA_KODP=kontrahent_1_kod_pocztowy\n"
                              "ODBIORCA_MIASTO=kontrahent_1_miasto\n"
                              "ODBIORCA_ULICA=kontrahent_1_ulica\n"
                              "ZAMAWIAJACY_KOD=kontrahent_2_kod\n"
                              "ZAMAWIAJACY_NAZWA=kontrahent_2_nazwa\n"
                              "ZAMAWIAJACY_NAZWA2=kontrahent_2_nazwa2\n"
                              "ZAMAWIAJACY_KODP=kontrahent_2_kod_pocztowy\n"
                              "ZAMAWIAJACY_MIASTO=kontrahent_2_miasto\n"
                              "ZAMAWIAJACY_ULICA=kontrahent_2_ulica\n"
                              "RODZINA_KOD=produkt_rodzina_kod\n"
                              "RODZINA_NAZWA=produkt_rodzina_nazwa\n"
                              "RODZINA_ELEMENTY_KOD=produkt_element_kod\n"
                              "RODZINA_ELEMENTY_NAZWA=produkt_element_nazwa\n"
                              "RD_KPR1_KOD=skladnik_1\n"
                              "RD_KPR2_KOD=skladnik_2\n"
                              "RD_KPR3_KOD=skladnik_3\n"
                              "RD_KPR4_KOD=skladnik_4\n"
                              "RD_KPR5_KOD=skladnik_5\n"
                              "RD_KPR6_KOD=skladnik_6\n"
                              "RD_KPR7_KOD=skladnik_7\n"
                              "RD_KPR8_KOD=skladnik_8\n"
                              "RD_KPR9_KOD=skladnik_9\n"
                              "RD_KPR10_KOD=skladnik_10\n"
                              "NUMER_PARTII=numer_partii\n"
                              "NSR_LP=lp\n"
                              "-FK_PRC=FK_PRC\n"
                              "ZPR_KOD=zlecenie_numer\n"
                              "ZPR_NUMER_WEWNETRZNY=zlecenie_numer_wewnetrzny\n"
                              "ZPR_DATA_WYSTAWIENIA=zlecenie_data_wystawienia\n"
                              "ZPR_SERIA=zlecenie_seria\n"
                              "ZPR_UWAGI=zlecenie_uwagi\n"
                              "ZPRPZ_ZPRPZ_ILOSC=zlecenie_ilosc_zlecona\n"
                              "ZPRPZ_ZPRPZ_ILOSC_WYPRODUKOWANA=zlecenie_ilosc_wyprodukowana\n"
                              "PPC_KOD=paczka_kod\n"
                              "PPC_LP=paczka_numer\n"
                              "PPC_LP2=paczka_numer_pelny\n"
                              "NUMER_KOMPLETU=komplet_numer\n"
                              "KOMPLET_LP=komplet_pozycja\n"
                              "KOMPLET_ZNAK=komplet_pozycja_litera\n"
                              "ILOSC_KOMPLETOW=komplet_ilosc_produktow\n"
                              "DATA_ROZPOCZECIA=data_rozpoczecia_produkcji\n"
                              "DATA_ZAKONCZENIA=data_zakonczenia_produkcji\n"
                              "UWAGI_DO_PRODUKCJI=uwagi_do_produkcji\n"
                              "RCP_KOD=receptura_kod";

// Takes an int, so the value of a condition built here can only be a number, whatever text the
// parameter held.
TvynDbWhereConditions warunek(vynSqlGlobal::vynWhereOperators op, int wartosc)
{
    return TvynDbWhereConditions(op, QString::number(wartosc), QString(), false, false);
}

}   // namespace

// The base constructor runs first and provides Parametry, IdRekordu, rdMain, iqMain and
// frxReport1, all used here. The record id has three cases: 0 adds a condition on ID 0, a negative
// id leaves dsProdukty without a query, and a positive id adds no ID condition in this class. The
// remaining conditions are added whatever the id is.
TfrNsrPrn::TfrNsrPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frNsrPrn"));
    // The template group is only a default: a group already given in the parameters stays.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("10"));
    // Record id 0 names no item: no label, rather than every label of the database.
    if (IdRekordu == 0)
        rdMain->Conditions.insert({QStringLiteral("ID"), warunek(vynSqlGlobal::woEqual, 0)});
    // Restricts the print to records with archive status 1, whichever parameters were passed.
    rdMain->Conditions.insert({QStringLiteral("ARCHIWUM_STATUS"), warunek(vynSqlGlobal::woEqual, 1)});
    // Validated as numbers: the parameters never reach the statement as text.
    const int prc = AppLog::vynValue(Parametry, QStringLiteral("FK_PRC")).trimmed().toInt();
    // toInt gives 0 for a missing, empty or non-numeric text such as "12a", and then the labels
    // are not narrowed to one worker. With "12" the condition is FK_PRC equal to 12.
    if (prc > 0)
        rdMain->Conditions.insert({QStringLiteral("FK_PRC"), warunek(vynSqlGlobal::woEqual, prc)});
    // Only the text "1", spaces aside, turns this on; "true" or "2" does not. The comparison is
    // strict: an item with status 2 is printed, one with status 3 is not.
    if (AppLog::vynValue(Parametry, QStringLiteral("TYLKO_PRODUKCJA_NIEZAKONCZONA")).trimmed() == u"1")
        rdMain->Conditions.insert({QStringLiteral("STATUS"), warunek(vynSqlGlobal::woLess, 3)});
    // With a negative id the data set gets nullptr instead of iqMain, so it is still there under
    // its name and aliases but has no query behind it. Ids of 0 and above read from iqMain.
    dsProdukty = new TxfrDaneRaportu(QStringLiteral("dsProdukty"), QStringLiteral("produkty"), frxReport1,
                                     IdRekordu < 0 ? nullptr : iqMain, this);
    // The aliases are set before the layout is loaded, as layouts refer to fields by alias and not
    // by column name.
    dsProdukty->UstawAliasy(AliasyProduktow());
    // The group's default template is built in as the layout printed without a stored one.
    WczytajUkladWbudowany(QStringLiteral(":/pkgMfg/serial_number_label.xml"));
}

TfrNsrPrn::~TfrNsrPrn() = default;

// Static, so the list of names can be read without creating a printout. The text is decoded as
// Latin-1, so entries must stay plain ASCII: a letter such as "ł" in a UTF-8 source would come out
// as two wrong characters.
QString TfrNsrPrn::AliasyProduktow()
{
    return QString::fromLatin1(kProdukty);
}

#include "moc_ufrNsrPrn.cpp"
