// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDewFakPrn.h"

#include "FbQuery.h"
#include "Identifiers.h"
#include "Report.h"
#include "uAppLog.h"
#include "uxfrDaneRaportu.h"

namespace {

// dokument_korygowany_specyfikacja: the items of the corrected document
const char *const kKorygowanySpecyfikacja = "-ID=ID\n"
                                            "LP=lp\n"
                                            "PRD_KOD=asortyment_kod\n"
                                            "PRD_NAZWA=asortyment_nazwa\n"
                                            "PRD_NAZWA_FISKALNA=asortyment_nazwa_fiskalna\n"
                                            "PRD_KOD_U_ODBIORCY=asortyment_kod_u_odbiorcy\n"
                                            "PRD_NAZWA_U_ODBIORCY=asortyment_nazwa_u_odbiorcy\n"
                                            "NUMER_SERYJNY=produkt_numer_seryjny\n"
                                            "PKWIU=asortyment_pkwiu\n"
                                            "PRD_OPIS=asortyment_opis\n"
                                            "JM_KOD=jednostka_miary\n"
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
// dokument_korygowany: the documents this correction corrects
const char *const kKorygowany = "-ID=ID\n"
                                "KOD=numer\n"
                                "SERIA=seria\n"
                                "DATA_WYSTAWIENIA=data_wystawienia\n"
                                "DATA_EWIDENCJI=data_sprzedazy";

// The printed document is matched on FK_DEW_POWIAZANY, and the rows returned are the documents on
// the FK_DEW side of the link. Only link kinds 5, 6 and 7 count. There is no DISTINCT or ORDER BY,
// so a document linked twice comes back twice and the order of several is not fixed. The selected
// columns are the left-hand names in kKorygowany, so the two lists have to change together.
const char *const kKorygowanySql = "SELECT DEW.ID, DEW.KOD, DEW.SERIA, DEW.DATA_WYSTAWIENIA, DEW.DATA_EWIDENCJI \n"
                                   "FROM DOKUMENTY_POWIAZANIA DPW JOIN DOKUMENTY_EWIDENCJA DEW ON DPW.FK_DEW = DEW.ID\n"
                                   "WHERE DPW.FK_DEW_POWIAZANY = :ID AND RODZAJ_POWIAZANIA IN (5,6,7)";

}   // namespace

// Builds on the queries and data sets that the TfrDewSprPrn constructor has already set up: some
// get invoice settings here, then the two sets about the corrected document are added.
TfrDewFakPrn::TfrDewFakPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                           TAppMapa *zmienne)
    : TfrDewSprPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frDewFakPrn"));
    // try_emplace leaves an existing entry alone: a _@WSC_GRUPA already in Parametry keeps its
    // value, and "15" goes in only when the key is absent.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("15"));
    dsDokument->UstawAliasy(AliasyDokumentuFak());
    // Rows with a null FK_SVT drop out along with zero and negative ones, because a comparison
    // with null is never true in SQL.
    iqDkmVat->setSql(
        QStringLiteral("select * from V_DOKUMENTY_VAT\nwhere FK_DEW = :ID\nand FK_SVT > 0\nand REJESTR = 1"));
    iqDkmPwz->setSql(QStringLiteral(
        "SELECT * FROM V_DOKUMENTY_POWIAZANIA \nWHERE FK_DEW_ZRODLOWY = :MASTER_ID\nAND RODZAJ_POWIAZANIA = 108"));
    // No query until the corrected document is known (AfterCreate).
    iqKorygowanySpecyfikacja = ZapytanieWydruku("iqKorygowanySpecyfikacja", QString(), nullptr);
    // This query has an :ID parameter and is tied to dsDew; the items query above gets nullptr
    // because its key is written straight into its SQL text.
    iqKorygowany = ZapytanieWydruku("iqKorygowany", QString::fromLatin1(kKorygowanySql), dsDew);
    dsKorygowanySpecyfikacja = ZbiorWydruku("dsKorygowanySpecyfikacja", "dokument_korygowany_specyfikacja",
                                            iqKorygowanySpecyfikacja, AliasyKorygowanegoSpecyfikacji());
    dsKorygowany = ZbiorWydruku("dsKorygowany", "dokument_korygowany", iqKorygowany, AliasyKorygowanego());
    // These names repeat the ones given to ZbiorWydruku above, so a rename has to be made in both
    // places. They are appended, which keeps the entries already in the list.
    frxReport1->design().dataSets << QStringLiteral("dokument_korygowany_specyfikacja")
                                  << QStringLiteral("dokument_korygowany");
}

// Runs before the base destructor, so the two queries created by this class go while the base part
// of the object still exists.
TfrDewFakPrn::~TfrDewFakPrn()
{
    delete iqKorygowany;
    delete iqKorygowanySpecyfikacja;
}

// Starts from the base list, so a change to AliasyDokumentuSpr carries over to invoices except for
// the fields named here. An entry marked Usuniete has no alias, hence the nullptr: MGZ_KOD, for
// example, stays MGZ_KOD in the report.
QString TfrDewFakPrn::AliasyDokumentuFak()
{
    // The delivery place, the warehouse and the price list keep their column names.
    return ZmienioneAliasy(AliasyDokumentuSpr(),
                           {{"DEW_TYTUL_KOREKTY", "tytul_korekty"},
                            {"CNN_KOD", nullptr, ZmianaPola::Usuniete},
                            {"MGZ_KOD", nullptr, ZmianaPola::Usuniete},
                            {"MGZ_SYGNATURA", nullptr, ZmianaPola::Usuniete},
                            {"KNT_DOSTAWA_NAZWA", nullptr, ZmianaPola::Usuniete},
                            {"KNT_DOSTAWA_NAZWA2", nullptr, ZmianaPola::Usuniete},
                            {"KNT_DOSTAWA_KOD_POCZTOWY", nullptr, ZmianaPola::Usuniete},
                            {"KNT_DOSTAWA_MIASTO", nullptr, ZmianaPola::Usuniete},
                            {"KNT_DOSTAWA_ADRES", nullptr, ZmianaPola::Usuniete},
                            {"KNT_DOSTAWA_KRAJ", nullptr, ZmianaPola::Usuniete},
                            {"KNT_DOSTAWA_TEL", nullptr, ZmianaPola::Usuniete}});
}

// Each line pairs a column with its report name, and some pairs are easy to mix up: ilosc comes
// from ILOSC_JM, while the column ILOSC is ilosc_bazowa. Likewise cena_w_pln is the discounted
// CENA_PLN_RABAT, and CENA_PLN is cena_bazowa_w_pln.
QString TfrDewFakPrn::AliasyKorygowanegoSpecyfikacji()
{
    return QString::fromLatin1(kKorygowanySpecyfikacja);
}

QString TfrDewFakPrn::AliasyKorygowanego()
{
    return QString::fromLatin1(kKorygowany);
}

// Asks the procedure which document IdRekordu corrects and prepares the items query from the
// answer before the base AfterCreate runs. The query is only given its text here; BeforePreview
// opens it.
void TfrDewFakPrn::AfterCreate()
{
    TAppMapa we{{QStringLiteral("PI_DEW_ID_KOREKTA"), QString::number(IdRekordu)}};
    TAppMapa wy;
    AppLog::SPExecute(IDX("SPI_P_DEW_DOKUMENT_KORYGOWANY"), &we, &wy);
    // Only a whole positive key reaches the query; without one the corrected items stay empty.
    bool liczba = false;
    // Empty or non-numeric text leaves liczba false, and "0" converts but fails the test for a
    // positive key. With "1234" the query ends in WHERE FK_DEW = 1234.
    const qlonglong korygowany = AppLog::vynValue(&wy, QStringLiteral("PO_DEW_ID_KORYGOWANY")).toLongLong(&liczba);
    if (liczba && korygowany > 0) {
        iqKorygowanySpecyfikacja->setSql(QStringLiteral("SELECT * FROM V_DPZ_DOKUMENT_SPRZEDAZY WHERE FK_DEW = ")
                                         + QString::number(korygowany));
    }
    TfrDewSprPrn::AfterCreate();
}

// Opens both queries about corrected documents ahead of the base step. The items query is passed
// on even when AfterCreate found no key and its SQL is still empty.
void TfrDewFakPrn::BeforePreview()
{
    for (vyn::fb::FbQuery *q : {iqKorygowanySpecyfikacja, iqKorygowany})
        OtworzWydruku(q);
    TfrDewSprPrn::BeforePreview();
}
