// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDewFzaPrn.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "Report.h"
#include "ufrDewSprPrn.h"
#include "uxfrDaneRaportu.h"

namespace {

// dokument_specyfikacja: the advance items
const char *const kZaliczkaSpecyfikacja = "-ID=ID\n"
                                          "LP=lp\n"
                                          "PRD_KOD=asortyment_kod\n"
                                          "PRD_NAZWA=asortyment_nazwa\n"
                                          "PRD_KOD_U_ODBIORCY=asortyment_kod_u_odbiorcy\n"
                                          "PRD_NAZWA_U_ODBIORCY=asortyment_nazwa_u_odbiorcy\n"
                                          "PRD_PKWIU=asortyment_pkwiu\n"
                                          "PRD_OPIS=asortyment_opis\n"
                                          "NR_KATALOGOWY=asortyment_numer_katalogowy\n"
                                          "NR_HANDLOWY=asortyment_numer_handlowy\n"
                                          "JM_KOD=jednostka_miary\n"
                                          "ILOSC=ilosc\n"
                                          "CENA_WALUTA=cena_bazowa_w_walucie\n"
                                          "CENA_PLN=cena_bazowa_w_pln\n"
                                          "RABAT=rabat_procent\n"
                                          "CENA_WALUTA_RABAT=cena_w_walucie\n"
                                          "CENA_PLN_RABAT=cena_w_pln\n"
                                          "CENA_PLN_NETTO=cena_netto_w_pln\n"
                                          "SVT_KOD=stawka_vat\n"
                                          "ZALICZKA_SVT_KOD=stawka_vat_zaliczki\n"
                                          "WARTOSC_NETTO=wartosc_netto_w_walucie\n"
                                          "WARTOSC_VAT=kwota_vat_w_walucie\n"
                                          "WARTOSC_BRUTTO=wartosc_brutto_w_walucie\n"
                                          "WARTOSC_NETTO_PLN=wartosc_netto_w_pln\n"
                                          "WARTOSC_VAT_PLN=kwota_vat_w_pln\n"
                                          "WARTOSC_BRUTTO_PLN=wartosc_brutto_w_pln\n"
                                          "ZALICZKA_WALUTA_NETTO=wartosc_netto_zaliczki_w_walucie\n"
                                          "ZALICZKA_WALUTA_VAT=kwota_vat_zaliczki_w_walucie\n"
                                          "ZALICZKA_WALUTA_BRUTTO=wartosc_brutto_zaliczki_w_walucie\n"
                                          "ZALICZKA_PLN_NETTO=wartosc_netto_zaliczki_w_pln\n"
                                          "ZALICZKA_PLN_VAT=kwota_vat_zaliczki_w_pln\n"
                                          "ZALICZKA_PLN_BRUTTO=wartosc_brutto_zaliczki_w_pln";
// zamowienie_kwoty_pln_wg_stawek_vat
const char *const kKwotyZamowienia = "-ID=ID\n"
                                     "SVT_KOD=stawka_vat\n"
                                     "WARTOSC_NETTO=wartosc_netto\n"
                                     "WARTOSC_VAT=wartosc_vat\n"
                                     "WARTOSC_BRUTTO=wartosc_brutto";

// The columns of an order or an advance invoice with its values (DEW the header, W its values).
const char *const kKolumnyZamowienia =
    "SELECT DEW.ID AS ID, DEW.KOD AS DEW_KOD, DEW.SERIA AS DEW_SERIA, DEW.DATA_WYSTAWIENIA AS DEW_DATA_WYSTAWIENIA,\n"
    "DEW.TERMIN_REALIZACJI AS DEW_TERMIN_REALIZACJI, DEW.DOKUMENT_KOD AS DEW_DOKUMENT_KOD,\n"
    "DEW.DOKUMENT_DATA_WYSTAWIENIA AS DEW_DOKUMENT_DATA_WYSTAWIENIA, DEW.DOKUMENT_DATA_WPLYWU AS "
    "DEW_DOKUMENT_DATA_WPLYWU,\n"
    "DEW.UWAGI AS DEW_UWAGI, DEW.KWL_KURS AS DEW_KWL_KURS, DEW.KWL_Z_DNIA AS DEW_KWL_Z_DNIA,\n"
    "DEW.KWL_NUMER_TABELI AS DEW_KWL_NUMER_TABELI, W.WARTOSC_NETTO_WALUTA AS DEW_WARTOSC_NETTO_WALUTA,\n"
    "W.WARTOSC_VAT_WALUTA AS DEW_WARTOSC_VAT_WALUTA, W.WARTOSC_NETTO AS DEW_WARTOSC_NETTO,\n"
    "W.WARTOSC_VAT AS DEW_WARTOSC_VAT, W.WARTOSC_BRUTTO AS DEW_WARTOSC_BRUTTO, W.WARTOSC_BRUTTO_WALUTA AS "
    "DEW_RD_WARTOSC\n"
    "FROM DOKUMENTY_EWIDENCJA DEW\n"
    "JOIN V_DOKUMENTY_WARTOSCI W ON W.ID = DEW.ID\n";

// In the link table the order sits in FK_DEW and its advance invoice in FK_DEW_POWIAZANY. The
// query starts from the invoice's end: if order 120 has advance invoice 500, :ID = 500 returns the
// row of 120. Both joins are inner, so an invoice without a link of kind 12 gives an empty set.
QString zamowienieSql()
{
    return QLatin1String(kKolumnyZamowienia)
        + QStringLiteral("JOIN DOKUMENTY_POWIAZANIA DPW ON DPW.FK_DEW = DEW.ID AND DPW.RODZAJ_POWIAZANIA = 12\n"
                         "WHERE DPW.FK_DEW_POWIAZANY = :ID");
}

// Each master parameter once: the printed invoice's issue date and number through a one-row table.
QString fakturyZaliczkoweSql()
{
    // Walks the link table twice: the inner select goes from the printed invoice up to its orders,
    // the outer join comes back down to their advances. Both comparisons are strict, which keeps
    // the invoice itself out. For number 7 of the 10th, number 20 of the 9th and number 5 of the
    // 10th qualify, number 9 of the 10th doesn't. The casts give types Firebird can't infer for
    // bare parameters in a select list; RDB$DATABASE has one row, so joining on 1 = 1 multiplies
    // nothing.
    return QLatin1String(kKolumnyZamowienia)
        + QStringLiteral(
               "JOIN DOKUMENTY_POWIAZANIA DPW ON DPW.FK_DEW_POWIAZANY = DEW.ID AND DPW.RODZAJ_POWIAZANIA = 12\n"
               "JOIN (SELECT CAST(:DEW_DATA_WYSTAWIENIA AS DATE) AS DATA_WYSTAWIENIA, CAST(:DEW_NUMER AS INTEGER) "
               "AS NUMER, CAST(:ID AS INTEGER) AS ID FROM RDB$DATABASE) P ON 1 = 1\n"
               "WHERE DPW.FK_DEW IN (SELECT Z.FK_DEW FROM DOKUMENTY_POWIAZANIA Z\n"
               "WHERE Z.FK_DEW_POWIAZANY = P.ID AND Z.RODZAJ_POWIAZANIA = 12)\n"
               "AND (DEW.DATA_WYSTAWIENIA < P.DATA_WYSTAWIENIA\n"
               "OR (DEW.DATA_WYSTAWIENIA = P.DATA_WYSTAWIENIA AND DEW.NUMER < P.NUMER))\n"
               "ORDER BY DEW.DATA_WYSTAWIENIA, DEW.NUMER");
}

}   // namespace

TfrDewFzaPrn::TfrDewFzaPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                           TAppMapa *zmienne)
    : TfrDokumentBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frDewFzaPrn"));
    // try_emplace leaves an existing key alone: a caller's group 40 stays 40, and only a map
    // without the key gets 25.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("25"));
    dsDokument->UstawAliasy(AliasyDokumentuFza());
    // Only the statement of the base's query is replaced; the object, and whatever already points
    // to it, stays the same. The FK_DEW and :id link is repeated in BeforePreview, so change both
    // together.
    iqSpecyfikacja->setSql(QStringLiteral("select * from v_dpz_zaliczka\nwhere fk_dew = :id\norder by lp"));
    dsDokumentSpecyfikacja->UstawAliasy(AliasySpecyfikacji());
    iqZamowienie = ZapytanieWydruku("iqZamowienie", zamowienieSql(), dsDew);
    iqFakturyZaliczkowe = ZapytanieWydruku("iqFakturyZaliczkowe", fakturyZaliczkoweSql(), dsDew);
    // Must exist before the next query, which takes it as master: there :ID means the order's ID,
    // not the invoice's. With invoice 500 under order 120, FK_DEW is compared with 120.
    m_zamowienie = std::make_unique<vyn::rtl::DataSource>(iqZamowienie);
    iqKwotyZamowienia = ZapytanieWydruku(
        "iqKwotyZamowienia",
        QStringLiteral("select * from V_DOKUMENTY_VAT\nwhere FK_DEW = :ID\nand FK_SVT > 0\nand DOKUMENT = 1"),
        m_zamowienie.get());
    dsZamowienie = ZbiorWydruku("dsZamowienie", "zamowienie", iqZamowienie, AliasyZamowienia());
    dsFakturyZaliczkowe =
        ZbiorWydruku("dsFakturyZaliczkowe", "faktury_zaliczkowe", iqFakturyZaliczkowe, AliasyZamowienia());
    dsKwotyZamowienia = ZbiorWydruku("dsKwotyZamowienia", "zamowienie_kwoty_pln_wg_stawek_vat", iqKwotyZamowienia,
                                     AliasyKwotZamowienia());
    // These strings must equal the report names given to the data sets; dokument_specyfikacja is
    // the base's set, the others are made above.
    frxReport1->design().dataSets << QStringLiteral("dokument_specyfikacja") << QStringLiteral("zamowienie")
                                  << QStringLiteral("faktury_zaliczkowe")
                                  << QStringLiteral("zamowienie_kwoty_pln_wg_stawek_vat");
}

TfrDewFzaPrn::~TfrDewFzaPrn()
{
    // The order's VAT amounts follow m_zamowienie, which reads the order query: innermost first.
    delete iqKwotyZamowienia;
    // Reset by hand because a member is destroyed only after this body ends, when the order query
    // it reads would already be gone.
    m_zamowienie.reset();
    // Follows dsDew rather than the order, so its place among these deletes is free, but it has to
    // go before the base destructor frees dsDew.
    delete iqFakturyZaliczkowe;
    delete iqZamowienie;
}

QString TfrDewFzaPrn::AliasyDokumentuFza()
{
    // Starts from the base's list and alters two entries. DEW_DATA_EWIDENCJI is the receipt date
    // of the advance here, while a sales document shows the same column as data_sprzedazy.
    // DEW_NUMER is hidden from templates, yet the query for earlier advances still needs it as a
    // parameter.
    return ZmienioneAliasy(
        AliasyDokumentu(),
        {{"DEW_DATA_EWIDENCJI", "data_otrzymania_zaliczki"}, {"DEW_NUMER", nullptr, ZmianaPola::Ukryte}});
}

// ILOSC is published as ilosc here, whereas in the sales items that column becomes ilosc_bazowa.
// Don't swap the two lists.
QString TfrDewFzaPrn::AliasySpecyfikacji()
{
    return QString::fromLatin1(kZaliczkaSpecyfikacja);
}

// Both queries using these names take their columns from kKolumnyZamowienia, so a name added to
// the shared list needs a matching column there too.
QString TfrDewFzaPrn::AliasyZamowienia()
{
    // The same report names as the advance invoices of a final invoice.
    return TfrDewSprPrn::AliasyFakturZaliczkowych();
}

QString TfrDewFzaPrn::AliasyKwotZamowienia()
{
    return QString::fromLatin1(kKwotyZamowienia);
}

void TfrDewFzaPrn::BeforePreview()
{
    ZwiazSzczegoly(rdDetail, iqSpecyfikacja, IDX("MI_DPZZAL"), QStringLiteral("FK_DEW"), QStringLiteral(":ID"), {},
                   "dokument_specyfikacja");
    // The order opens before its VAT amounts, because their :ID comes from the order row. The
    // items aren't in this list: they are bound as a detail source above.
    for (vyn::fb::FbQuery *q : {iqZamowienie, iqFakturyZaliczkowe, iqKwotyZamowienia})
        OtworzWydruku(q);
    TfrDokumentBazowyPrn::BeforePreview();
}
