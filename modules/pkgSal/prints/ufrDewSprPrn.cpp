// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDewSprPrn.h"

#include "FbQuery.h"
#include "Identifiers.h"
#include "Report.h"
#include "uxfrDaneRaportu.h"

namespace {

// dokument_specyfikacja: the sales items
const char *const kSpecyfikacja = "-ID=ID\n"
                                  "LP=lp\n"
                                  "PRD_KOD=asortyment_kod\n"
                                  "PRD_NAZWA=asortyment_nazwa\n"
                                  "PRD_NAZWA_FISKALNA=asortyment_nazwa_fiskalna\n"
                                  "PRD_KOD_U_ODBIORCY=asortyment_kod_u_odbiorcy\n"
                                  "PRD_NAZWA_U_ODBIORCY=asortyment_nazwa_u_odbiorcy\n"
                                  "NR_KATALOGOWY=asortyment_numer_katalogowy\n"
                                  "NR_HANDLOWY=asortyment_numer_handlowy\n"
                                  "KCN_KOD=asortyment_kod_cn\n"
                                  "PKWIU=asortyment_pkwiu\n"
                                  "NUMER_SERYJNY=produkt_numer_seryjny\n"
                                  "NUMERY_PARTII=numery_partii\n"
                                  "PRD_OPIS=asortyment_opis\n"
                                  "MASA_JEDN_NETTO=asortyment_masa_jedn_netto\n"
                                  "MASA_NETTO=asortyment_masa_netto\n"
                                  "MASA_JEDN_BRUTTO=asortyment_masa_jedn_brutto\n"
                                  "MASA_BRUTTO=asortyment_masa_brutto\n"
                                  "PRD_OBJETOSC=asortyment_objetosc\n"
                                  "PRD_WSPOLCZYNNIK_WYPELNIENIA=asortyment_wspolczynnik_wypelnienia\n"
                                  "JM_KOD=jednostka_miary\n"
                                  "JM_BAZOWA_KOD=jednostka_miary_bazowa\n"
                                  "ILOSC_JM=ilosc\n"
                                  "ILOSC=ilosc_bazowa\n"
                                  "CENA_WALUTA=cena_bazowa_w_walucie\n"
                                  "CENA_PLN=cena_bazowa_w_pln\n"
                                  "RABAT=rabat_procent\n"
                                  "CENA_WALUTA_RABAT=cena_w_walucie\n"
                                  "CENA_PLN_RABAT=cena_w_pln\n"
                                  "SVT_KOD=stawka_vat\n"
                                  "WARTOSC_NETTO=wartosc_netto_w_walucie\n"
                                  "WARTOSC_VAT=kwota_vat_w_walucie\n"
                                  "WARTOSC_BRUTTO=wartosc_brutto_w_walucie\n"
                                  "WARTOSC_NETTO_PLN=wartosc_netto_w_pln\n"
                                  "WARTOSC_VAT_PLN=kwota_vat_w_pln\n"
                                  "WARTOSC_BRUTTO_PLN=wartosc_brutto_w_pln";
// faktury_zaliczkowe: the advance invoices of the order a final invoice settles
const char *const kFakturyZaliczkowe = "-ID=ID\n"
                                       "DEW_KOD=numer\n"
                                       "DEW_SERIA=seria\n"
                                       "DEW_DATA_WYSTAWIENIA=data_wystawienia\n"
                                       "DEW_TERMIN_REALIZACJI=termin_realizacji\n"
                                       "DEW_DOKUMENT_KOD=dokument_obcy_kod\n"
                                       "DEW_DOKUMENT_DATA_WYSTAWIENIA=dokument_obcy_data_wystawienia\n"
                                       "DEW_DOKUMENT_DATA_WPLYWU=dokument_obcy_data_wplywu\n"
                                       "DEW_WARTOSC_NETTO_WALUTA=wartosc_netto_w_walucie\n"
                                       "DEW_WARTOSC_VAT_WALUTA=kwota_vat_w_walucie\n"
                                       "DEW_RD_WARTOSC=wartosc_brutto_w_walucie\n"
                                       "DEW_WARTOSC_NETTO=wartosc_netto_w_pln\n"
                                       "DEW_WARTOSC_VAT=kwota_vat_w_pln\n"
                                       "DEW_WARTOSC_BRUTTO=wartosc_brutto_w_pln\n"
                                       "DEW_UWAGI=uwagi\n"
                                       "DEW_KWL_KURS=waluta_kurs\n"
                                       "DEW_KWL_Z_DNIA=waluta_kurs_z_dnia\n"
                                       "DEW_KWL_NUMER_TABELI=waluta_nr_tabeli_nbp";
// partie_sprzedarz: the batches of the sold items
const char *const kPartie = "-ID=ID\n"
                            "ILOSC=ilosc\n"
                            "NUMER_PARTII=numer_partii\n"
                            "TERMIN_WAZNOSCI=partia_termin_waznosci\n"
                            "LP=lp\n"
                            "-FK_DEW=FK_DEW\n"
                            "PRD_KOD=asortyment_kod\n"
                            "PRD_NAZWA=asortyment_nazwa\n"
                            "PRD_OPIS=asortyment_opis\n"
                            "PRD_KOD_U_DOSTAWCY=asortyment_kod_u_dostawcy\n"
                            "CENA=cena_zakupu\n"
                            "WARTOSC=wartosc_zakupu\n"
                            "CENA_SPRZEDAZY=cena_w_walucie\n"
                            "CENA_SPRZEDAZY_PLN=cena_w_pln\n"
                            "WARTOSC_SPRZEDAZY=wartosc_w_walucie\n"
                            "WARTOSC_SPRZEDAZY_PLN=wartosc_w_pln\n"
                            "JM_KOD=jednostka_miary\n"
                            "JM_BAZOWA_KOD=jednostka_miary_bazowa\n"
                            "SVT_KOD=stawka_vat\n"
                            "NUMER_SERYJNY=produkt_numer_seryjny\n"
                            "MASA_JEDN_NETTO=produkt_masa_jednostkowa_netto\n"
                            "MASA_NETTO=produkt_masa_netto\n"
                            "MASA_JEDN_BRUTTO=produkt_masa_jednostkowa_brutto\n"
                            "MASA_BRUTTO=produkt_masa_brutto\n"
                            "NUMER_KOMPLETU=produkt_numer_kompletu\n"
                            "KOMPLET_ZNAK=produkt_znak_kompletu\n"
                            "UWAGI_DO_PRODUKCJI=uwagi_do_produkcji\n"
                            "NR_KATALOGOWY=asortyment_numer_katalogowy\n"
                            "NR_HANDLOWY=asortyment_numer_handlowy\n"
                            "KCN_KOD=asortyment_kod_cn\n"
                            "PRD_OBJETOSC=asortyment_objetosc\n"
                            "PRD_WSPOLCZYNNIK_WYPELNIENIA=asortyment_wspolczynnik_wypelnienia\n"
                            "RCP_KOD=receptura_kod";
// dokumenty_zamowienia: the customer orders the document was made from
const char *const kZamowienia = "-ID=ID\n"
                                "KOD=numer_wlasny\n"
                                "SERIA=seria\n"
                                "DATA_WYSTAWIENIA=data_wystawienia\n"
                                "DOKUMENT_KOD=dokument_obcy_numer\n"
                                "DOKUMENT_DATA_WYSTAWIENIA=dokument_obcy_data_wystawienia\n"
                                "DOKUMENT_DATA_WPLYWU=dokument_obcy_data_wplywu";
// dokument_kwoty_pln_vat_pomniejszone
const char *const kVatPomniejszone = "-ID=ID\n"
                                     "SVT_KOD=stawka_vat\n"
                                     "WARTOSC_NETTO=wartosc_netto\n"
                                     "WARTOSC_VAT=wartosc_vat\n"
                                     "WARTOSC_BRUTTO=wartosc_brutto";
// dokumenty_powiazane: the issue documents the document was made from
const char *const kPowiazane = "-ID=ID\n"
                               "-FK_DEW_ZRODLOWY=FK_DEW_ZRODLOWY\n"
                               "KOD=dokument_powiazany_numer\n"
                               "SERIA=dokument_powiazany_seria\n"
                               "DATA_WYSTAWIENIA=dokument_powiazany_data_wystawienia\n"
                               "DATA_EWIDENCJI=dokument_powiazany_data_ewidencji\n"
                               "MGZ_KOD=magazyn_kod\n"
                               "MGZ_SYGNATURA=magazyn_sygnatura";

// Goes from the final invoice up to its order through a link of kind 13, then down to that order's
// advances through links of kind 12. With final invoice 900 under order 120 and advances 500 and
// 510 under 120, :MASTER_ID = 900 returns 500 and 510, oldest first. Without an order the subquery
// is null, the comparison is never true and the set is empty. The subquery stands after an equals
// sign, so it may yield one order at most: Firebird raises an error on a second row.
const char *const kFakturyZaliczkoweSql = "SELECT DEW.*\n"
                                          "FROM V_DEW_WYDRUK DEW\n"
                                          "JOIN DOKUMENTY_POWIAZANIA DPW\n"
                                          "ON DEW.ID = DPW.FK_DEW_POWIAZANY\n"
                                          "AND RODZAJ_POWIAZANIA = 12\n"
                                          "WHERE DPW.FK_DEW = \n"
                                          "( SELECT DPW2.FK_DEW\n"
                                          "FROM DOKUMENTY_POWIAZANIA DPW2\n"
                                          "WHERE DPW2.FK_DEW_POWIAZANY = :MASTER_ID\n"
                                          "AND DPW2.RODZAJ_POWIAZANIA = 13\n"
                                          ")\n"
                                          "ORDER BY DEW.DEW_DATA_WYSTAWIENIA, DEW.DEW_NUMER";

}   // namespace

// Works on objects the base constructor has already made (dsDokument, iqSpecyfikacja, iqDkmVat,
// iqDkmPwz, dsDew, frxReport1): it gives the base's queries sales statements, then adds four
// queries of its own with dsDew as master. TfrDewFakPrn builds on this constructor, so what is set
// here holds for corrections too unless that class changes it.
TfrDewSprPrn::TfrDewSprPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                           TAppMapa *zmienne)
    : TfrDokumentBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frDewSprPrn"));
    dsDokument->UstawAliasy(AliasyDokumentuSpr());
    // The order by lp gives the items their sequence on the print. FK_DEW and :MASTER_ID are named
    // again when BeforePreview binds this query, so the two places have to agree.
    iqSpecyfikacja->setSql(
        QStringLiteral("select * from  V_DPZ_DOKUMENT_SPRZEDAZY\nwhere FK_DEW = :MASTER_ID\norder by lp"));
    dsDokumentSpecyfikacja->UstawAliasy(AliasySpecyfikacji());
    // Reads the same view as iqVatPomniejszony below and differs from it only in the last
    // condition, DOKUMENT = 1 against REJESTR = 1. A row with both flags appears in both sets. A
    // null FK_SVT fails the > 0 test, so such rows are left out of either.
    iqDkmVat->setSql(
        QStringLiteral("select * from V_DOKUMENTY_VAT\nwhere FK_DEW = :MASTER_ID\nand FK_SVT > 0\nand DOKUMENT = 1"));
    // The printed document is at the source end of the link, so the rows describe the documents it
    // was made from. The alias list set next keeps FK_DEW_ZRODLOWY under its own name.
    iqDkmPwz->setSql(QStringLiteral(
        "SELECT * FROM V_DOKUMENTY_POWIAZANIA \nWHERE FK_DEW_ZRODLOWY = :MASTER_ID\nAND RODZAJ_POWIAZANIA = 101"));
    dsDokumentyPowiazane->UstawAliasy(QString::fromLatin1(kPowiazane));
    // The REJESTR rows carry the amounts reduced by advances; the full amounts of the document
    // stay in iqDkmVat. Using one in place of the other would change the totals without any error,
    // as both have the same columns.
    iqVatPomniejszony = ZapytanieWydruku(
        "iqVatPomniejszony",
        QStringLiteral("select * from V_DOKUMENTY_VAT\nwhere FK_DEW = :MASTER_ID\nand FK_SVT > 0\nand REJESTR = 1"),
        dsDew);
    iqZamowienia = ZapytanieWydruku("iqZamowienia",
                                    QStringLiteral("SELECT * FROM V_DEW_FA_ZO\nWHERE FK_DEW_ZRODLOWY = :ID"), dsDew);
    iqFakturyZaliczkowe = ZapytanieWydruku("iqFakturyZaliczkowe", QString::fromLatin1(kFakturyZaliczkoweSql), dsDew);
    iqPartie = ZapytanieWydruku("iqPartie", QStringLiteral("SELECT * FROM V_PRT_SPR\nWHERE FK_DEW = :ID"), dsDew);
    // Each call ties a query to two names: the first is the object's, the second is the one stored
    // templates read. Renaming the second breaks the templates that use it.
    dsVatPomniejszone = ZbiorWydruku("dsVatPomniejszone", "dokument_kwoty_pln_vat_pomniejszone", iqVatPomniejszony,
                                     AliasyVatPomniejszonego());
    dsDokumentyZamowienia =
        ZbiorWydruku("dsDokumentyZamowienia", "dokumenty_zamowienia", iqZamowienia, AliasyZamowien());
    dsFakturyZaliczkowe =
        ZbiorWydruku("dsFakturyZaliczkowe", "faktury_zaliczkowe", iqFakturyZaliczkowe, AliasyFakturZaliczkowych());
    // The text partie_sprzedarz appears here, in the list below and in BeforePreview, and must be
    // spelled the same in all three.
    dsPartie = ZbiorWydruku("dsPartie", "partie_sprzedarz", iqPartie, AliasyPartii());
    // Appends to the report's list, so names put there earlier remain. dokument_specyfikacja and
    // dokumenty_powiazane belong to the base's data sets, which get sales columns above.
    frxReport1->design().dataSets << QStringLiteral("dokument_specyfikacja")
                                  << QStringLiteral("dokument_kwoty_pln_vat_pomniejszone")
                                  << QStringLiteral("dokumenty_powiazane") << QStringLiteral("dokumenty_zamowienia")
                                  << QStringLiteral("faktury_zaliczkowe") << QStringLiteral("partie_sprzedarz");
}

// Deletes only the queries this class created, in reverse order of creation; those of the base
// whose statements were replaced are not touched. A derived destructor runs before its base's, so
// dsDew still exists at this point.
TfrDewSprPrn::~TfrDewSprPrn()
{
    // They follow dsDew, which the base frees.
    for (vyn::fb::FbQuery *q : {iqPartie, iqFakturyZaliczkowe, iqZamowienia, iqVatPomniejszony})
        delete q;
}

QString TfrDewSprPrn::AliasyDokumentuSpr()
{
    // The whole base list is passed on with three changes. Hiding MASTER_ID only keeps it from the
    // templates: the items, the VAT amounts and the advances are still selected by it.
    return ZmienioneAliasy(AliasyDokumentu(),
                           {{"DEW_DATA_EWIDENCJI", "data_sprzedazy"},
                            {"CNN_KOD", "cennik_kod"},
                            {"MASTER_ID", nullptr, ZmianaPola::Ukryte}});
}

// Watch the quantities: ILOSC_JM, in the item's own unit, is published as ilosc, while ILOSC
// becomes ilosc_bazowa. Prices work alike: CENA_WALUTA is the base price and CENA_WALUTA_RABAT,
// after the discount, is cena_w_walucie. WARTOSC_NETTO is in the document's currency; the złoty
// amount has the _PLN suffix.
QString TfrDewSprPrn::AliasySpecyfikacji()
{
    return QString::fromLatin1(kSpecyfikacja);
}

// Also used by TfrDewFzaPrn for the order and for the earlier advances, whose SQL lists its
// columns one by one. Here the suffixes run the other way from the items: DEW_WARTOSC_NETTO is in
// złoty and DEW_WARTOSC_NETTO_WALUTA in the currency.
QString TfrDewSprPrn::AliasyFakturZaliczkowych()
{
    return QString::fromLatin1(kFakturyZaliczkowe);
}

// One row carries both purchase and sale figures. CENA and WARTOSC are the purchase ones
// (cena_zakupu, wartosc_zakupu); the sale price in currency comes from CENA_SPRZEDAZY, although it
// shares the report name cena_w_walucie with the items.
QString TfrDewSprPrn::AliasyPartii()
{
    return QString::fromLatin1(kPartie);
}

// KOD is the order's own number (numer_wlasny) and DOKUMENT_KOD the other party's, published as
// dokument_obcy_numer. The advance invoices call the matching column dokument_obcy_kod, so
// template fields can't be copied between the two sets.
QString TfrDewSprPrn::AliasyZamowien()
{
    return QString::fromLatin1(kZamowienia);
}

QString TfrDewSprPrn::AliasyVatPomniejszonego()
{
    // fromLatin1 turns each byte into one character, so the alias tables have to stay plain ASCII:
    // a Polish letter such as ł saved as UTF-8 would come out as two wrong characters.
    return QString::fromLatin1(kVatPomniejszone);
}

void TfrDewSprPrn::BeforePreview()
{
    const QString master = QStringLiteral(":MASTER_ID");
    // MI_DPZSPR is the items list registered in SalTabelaRejestracji. The last argument has to be
    // the report name of the set that reads this query.
    ZwiazSzczegoly(rdDetail, iqSpecyfikacja, IDX("MI_DPZSPR"), QStringLiteral("FK_DEW"), master, {},
                   "dokument_specyfikacja");
    ZwiazSzczegoly(rdDetail2, iqPartie, IDX("MI_PRTSPR"), QStringLiteral("FK_DEW"), master, {}, "partie_sprzedarz");
    // These three follow dsDew and not one another, so their order is free. The items and batches
    // are absent because the calls above bind them. A query added to this class that isn't a
    // detail source needs a place in this loop.
    for (vyn::fb::FbQuery *q : {iqVatPomniejszony, iqZamowienia, iqFakturyZaliczkowe})
        OtworzWydruku(q);
    // Comes last, so the sales sets are bound and opened before the base does its own preparation.
    TfrDokumentBazowyPrn::BeforePreview();
}
