// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDewWzPrn.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "Report.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppWidoki.h"
#include "uvynInterface.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uxfrDaneRaportu.h"

#include <QStringList>

namespace {

// ---- the report names of the data sets ----

// dokument_specyfikacja
const char *const kWzSpecyfikacja = "-ID=ID\n"
                                    "LP=lp\n"
                                    "PRD_KOD=asortyment_kod\n"
                                    "PRD_NAZWA=asortyment_nazwa\n"
                                    "PRD_OPIS=asortyment_opis\n"
                                    "PRD_KOD_U_DOSTAWCY=asortyment_kod_u_dostawcy\n"
                                    "PRD_KOD_U_ODBIORCY=asortyment_kod_u_odbiorcy\n"
                                    "PRD_NAZWA_U_ODBIORCY=asortyment_nazwa_u_odbiorcy\n"
                                    "NR_KATALOGOWY=asortyment_numer_katalogowy\n"
                                    "NR_HANDLOWY=asortyment_numer_handlowy\n"
                                    "KCN_KOD=asortyment_kod_cn\n"
                                    "PRD_WSPOLCZYNNIK_WYPELNIENIA=asortyment_wspolczynnik_wypelnienia\n"
                                    "PRD_OBJETOSC=asortyment_objetosc\n"
                                    "ILOSC=ilosc_bazowa\n"
                                    "ILOSC_JM=ilosc\n"
                                    "CENA=cena_zakupu\n"
                                    "WARTOSC=wartosc_zakupu\n"
                                    "CENA_SPRZEDAZY=cena_w_walucie\n"
                                    "CENA_SPRZEDAZY_PLN=cena_w_pln\n"
                                    "WARTOSC_SPRZEDAZY=wartosc_w_walucie\n"
                                    "WARTOSC_SPRZEDAZY_PLN=wartosc_w_pln\n"
                                    "JM_KOD=jednostka_miary\n"
                                    "JM_BAZOWA_KOD=jednostka_miary_bazowa\n"
                                    "SVT_KOD=stawka_vat\n"
                                    "NUMER_KOMPLETU=produkt_numer_kompletu\n"
                                    "KOMPLET_ZNAK=produkt_znak_kompletu\n"
                                    "UWAGI_DO_PRODUKCJI=uwagi_do_produkcji\n"
                                    "DEWZAM_DOKUMENT_KOD=numer_zamowienia\n"
                                    "MASA_JEDN_NETTO=produkt_masa_jednostkowa_netto\n"
                                    "MASA_NETTO=produkt_masa_netto\n"
                                    "MASA_JEDN_BRUTTO=produkt_masa_jednostkowa_brutto\n"
                                    "MASA_BRUTTO=produkt_masa_brutto\n"
                                    "PPC_ILOSC=produkt_ilosc_opakowan\n"
                                    "OPAKOWANIE_KOD=opakowanie_kod\n"
                                    "OPAKOWANIE_NAZWA=opakowanie_nazwa\n"
                                    "OPAKOWANIE_ILOSC=opakowanie_ilosc\n"
                                    "OPAKOWANIE_SREDNIA_ILOSC=opakowanie_srednia_ilosc\n"
                                    "NUMER_SERYJNY=produkt_numer_seryjny";
// dokumenty_zamowienia
const char *const kWzZamowienia = "-ID=ID\n"
                                  "KOD=numer_wlasny\n"
                                  "SERIA=seria\n"
                                  "DATA_WYSTAWIENIA=data_wystawienia\n"
                                  "DOKUMENT_KOD=dokument_obcy_numer\n"
                                  "DOKUMENT_DATA_WYSTAWIENIA=dokument_obcy_data_wystawienia\n"
                                  "DOKUMENT_DATA_WPLYWU=dokument_obcy_data_wplywu";
// partie
const char *const kWzPartie = "-ID=ID\n"
                              "-FK_DPZ=FK_DPZ\n"
                              "ILOSC=ilosc\n"
                              "NUMER_PARTII=numer_partii\n"
                              "TERMIN_WAZNOSCI=termin_waznosci\n"
                              "MATERIAL_POWIERZONY=material_powierzony\n"
                              "PRT_ILOSC=partia_ilosc_przyjeta\n"
                              "WYPRODUKOWANO=wyprodukowano\n"
                              "KOD=dokument_przyjecia_kod\n"
                              "SERIA=dokument_przyjecia_seria\n"
                              "DATA_WYSTAWIENIA=dokument_przyjecia_data_wystawienia\n"
                              "DATA_EWIDENCJI=dokument_przyjecia_data_ewidencji\n"
                              "KNT_KOD=dokument_przyjecia_kontrahent_kod\n"
                              "KNT_NAZWA=dokument_przyjecia_kontrahent_nazwa\n"
                              "NUMER_KOMPLETU=produkt_numer_kompletu\n"
                              "KOMPLET_ZNAK=produkt_znak_kompletu\n"
                              "UWAGI_DO_PRODUKCJI=uwagi_do_produkcji\n"
                              "DEWZAM_KOD=zamowienie_numer\n"
                              "DEWZAM_DOKUMENT_KOD=zamowienie_numer_obcy\n"
                              "NUMER_SERYJNY=produkt_numer_seryjny\n"
                              "RCP_KOD=receptura_kod";
// partie_specyfikacja
const char *const kWzPartieSpecyfikacja = "-ID=ID\n"
                                          "-FK_DPZ=FK_DPZ\n"
                                          "LP=lp\n"
                                          "PRD_KOD=asortyment_kod\n"
                                          "PRD_NAZWA=asortyment_nazwa\n"
                                          "PRD_OPIS=asortyment_opis\n"
                                          "PRD_KOD_U_DOSTAWCY=asortyment_kod_u_dostawcy\n"
                                          "NR_KATALOGOWY=asortyment_numer_katalogowy\n"
                                          "NR_HANDLOWY=asortyment_numer_handlowy\n"
                                          "KCN_KOD=asortyment_kod_cn\n"
                                          "PRD_OBJETOSC=asortyment_objetosc\n"
                                          "PRD_WSPOLCZYNNIK_WYPELNIENIA=asortyment_wspolczynnik_wypelnienia\n"
                                          "NUMER_PARTII=numer_partii\n"
                                          "CENA_ZAKUPU=cena_zakupu\n"
                                          "ILOSC=ilosc\n"
                                          "WARTOSC=wartosc_zakupu\n"
                                          "CENA_SPRZEDAZY=cena_w_walucie\n"
                                          "CENA_SPRZEDAZY_PLN=cena_w_pln\n"
                                          "WARTOSC_SPRZEDAZY=wartosc_w_walucie\n"
                                          "WARTOSC_SPRZEDAZY_PLN=wartosc_w_pln\n"
                                          "JM_KOD=jednostka_miary\n"
                                          "JM_BAZOWA_KOD=jednostka_miary_bazowa\n"
                                          "SVT_KOD=stawka_vat\n"
                                          "MASA_JEDN_NETTO=produkt_masa_jednostkowa_netto\n"
                                          "MASA_NETTO=produkt_masa_netto\n"
                                          "MASA_JEDN_BRUTTO=produkt_masa_jednostkowa_brutto\n"
                                          "MASA_BRUTTO=produkt_masa_brutto\n"
                                          "NUMER_KOMPLETU=produkt_numer_kompletu\n"
                                          "KOMPLET_ZNAK=produkt_znak_kompletu\n"
                                          "UWAGI_DO_PRODUKCJI=uwagi_do_produkcji\n"
                                          "DEWZAM_KOD=zamowienie_numer\n"
                                          "DEWZAM_DOKUMENT_KOD=numer_zamowienia\n"
                                          "DEWZAM_DOKUMENT_KOD2=zamowienie_numer_obcy\n"
                                          "TERMIN_WAZNOSCI=partia_termin_waznosci\n"
                                          "NUMER_SERYJNY=produkt_numer_seryjny\n"
                                          "PPC_ILOSC=produkt_ilosc_opakowan\n"
                                          "RCP_KOD=receptura_kod";
// dokument_kwoty_pln_vat_pomniejszone
const char *const kWzVatPomniejszone = "-ID=ID\n"
                                       "SVT_KOD=stawka_vat\n"
                                       "WARTOSC_NETTO=wartosc_netto\n"
                                       "WARTOSC_VAT=wartosc_vat\n"
                                       "WARTOSC_BRUTTO=wartosc_brutto";
// dokument_specyfikacja
const char *const kZdSpecyfikacja = "-ID=ID\n"
                                    "LP=lp\n"
                                    "PRD_KOD=asortyment_kod\n"
                                    "PRD_NAZWA=asortyment_nazwa\n"
                                    "PRD_OPIS=asortyment_opis\n"
                                    "PRD_KOD_U_DOSTAWCY=asortyment_kod_u_dostawcy\n"
                                    "PRD_KOD_KRESKOWY=asortyment_kod_kreskowy\n"
                                    "NUMER_SERYJNY=produkt_numer_seryjny\n"
                                    "NUMERY_PARTII=numery_partii\n"
                                    "TERMIN_WAZNOSCI=asortyment_termin_waznosci\n"
                                    "JM_KOD=jednostka_miary\n"
                                    "JM_BAZOWA=jednostka_miary_bazowa\n"
                                    "ILOSC=ilosc\n"
                                    "ILOSC_BAZOWA=ilosc_bazowa\n"
                                    "ILOSC_ZREALIZOWANA=ilosc_zrealizowana\n"
                                    "CENA=cena_zakupu_w_walucie\n"
                                    "CENA_PLN=cena_zakupu_bazowa_w_pln\n"
                                    "SVT_KOD=stawka_vat\n"
                                    "WN_WALUTA=wartosc_netto_w_walucie\n"
                                    "WV=kwota_vat_w_walucie\n"
                                    "WB=wartosc_brutto_w_walucie\n"
                                    "WARTOSC_NETTO_PLN=wartosc_netto_w_pln\n"
                                    "WARTOSC_VAT_PLN=kwota_vat_w_pln\n"
                                    "WARTOSC_BRUTTO_PLN=wartosc_brutto_w_pln\n"
                                    "MASA_JEDN_NETTO=masa_jednostkowa_netto\n"
                                    "MASA_NETTO=masa_netto\n"
                                    "MASA_JEDN_BRUTTO=masa_jednostkowa_brutto\n"
                                    "MASA_BRUTTO=masa_brutto\n"
                                    "TERMIN_REALIZACJI=planowany_termin_dostawy";
// partie
const char *const kZdPartie = "-ID=ID\n"
                              "-FK_PRT_DPZ=FK_PRT_DPZ\n"
                              "NUMER_PARTII=numer_partii\n"
                              "TERMIN_WAZNOSCI=termin_waznosci\n"
                              "MATERIAL_POWIERZONY=material_powierzony\n"
                              "PRT_ILOSC=ilosc";

// Builds the extra field and value conditions that BeforePreview hands to both the lines and their
// batches, so the two data sets leave out the same services. The result has either one pair or
// none.
QList<QPair<QString, QString>> bezUslug()
{
    // The comparison is exact: the setting "0" yields the pair PRD_USLUGA, "0", which narrows the
    // rows to those with PRD_USLUGA at 0. A setting of "1", or one that reads as empty, does not
    // match and falls through.
    if (AppLog::Konfiguracja(QStringLiteral("MGZ_USLUGI_NA_WYDANIACH")) == u"0")
        return {{QStringLiteral("PRD_USLUGA"), QStringLiteral("0")}};
    // An empty list adds no condition, so services and goods print together.
    return {};
}

}   // namespace

// ---- the issue print ----

TfrDewWzPrn::TfrDewWzPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                         TAppMapa *zmienne)
    : TfrDokumentBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne),
      m_pozycja(std::make_unique<vyn::rtl::DataSource>(iqSpecyfikacja))
{
    // By this point the base constructor has run and m_pozycja already wraps iqSpecyfikacja. That
    // order matters: the base must have created the query before the initializer list reads the
    // pointer, and the batch query below takes m_pozycja as its master.
    setObjectName(QStringLiteral("frDewWzPrn"));
    // try_emplace writes only when the key is absent. A caller that passed "_@WSC_GRUPA" as "20"
    // keeps "20"; a caller that passed nothing gets "16". An assignment here would overwrite the
    // caller's choice.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("16"));
    // dsDokument and dsDokumentSpecyfikacja come from the base, so they are not created again
    // here; only their field names are replaced with the ones this print's templates use.
    dsDokument->UstawAliasy(AliasyDokumentuWz());
    dsDokumentSpecyfikacja->UstawAliasy(AliasySpecyfikacji());
    // Follows dsDew, so :ID is the document's own ID and the result is one list of orders for the
    // whole document, not one for each line.
    iqZamowienia = ZapytanieWydruku("iqZamowienia",
                                    QStringLiteral("SELECT * FROM V_DEW_WZ_ZO WHERE FK_DEW_ZRODLOWY = :ID"), dsDew);
    // The master is m_pozycja and not dsDew, so here :ID is the ID of the current line. With dsDew
    // as master a document ID would be compared with FK_DPZ and the batches would belong to
    // unrelated lines. Rows where AUTOMAT is null drop out as well, since in SQL a comparison with
    // null is not true.
    iqPartie = ZapytanieWydruku(
        "iqPartie", QStringLiteral("SELECT * FROM V_PARTIE_DPZ WHERE FK_DPZ = :ID AND AUTOMAT = 0"), m_pozycja.get());
    // Created without a statement because its view depends on the document's status. BeforePreview
    // picks the view and binds this query through ZwiazSzczegoly; the object has to exist already,
    // since the data set made below is attached to it.
    iqPartieSpecyfikacja = ZapytanieWydruku("iqPartieSpecyfikacja", QString(), dsDew);
    // FK_SVT > 0 drops the rows with no VAT rate, whether the key is null or 0, and REJESTR = 1
    // keeps only rows flagged for the register. The query follows the document, so the amounts are
    // for all of it.
    iqVatPomniejszony = ZapytanieWydruku(
        "iqVatPomniejszony",
        QStringLiteral("SELECT * FROM V_DOKUMENTY_VAT WHERE FK_DEW = :ID AND FK_SVT > 0 AND REJESTR = 1"), dsDew);
    // Each ZbiorWydruku call ties a query made above to the name that templates use for the data
    // set, so the queries must be assigned first. Moved above them, the call would get a null
    // pointer.
    dsDokumentyZamowienia =
        ZbiorWydruku("dsDokumentyZamowienia", "dokumenty_zamowienia", iqZamowienia, AliasyZamowien());
    dsPartie = ZbiorWydruku("dsPartie", "partie", iqPartie, AliasyPartii());
    // BeforePreview passes this same name, "partie_specyfikacja", when it binds the query. The two
    // strings have to stay equal, and stored templates refer to the name too.
    dsPartieSpecyfikacja =
        ZbiorWydruku("dsPartieSpecyfikacja", "partie_specyfikacja", iqPartieSpecyfikacja, AliasyPartiiSpecyfikacji());
    dsVatPomniejszone = ZbiorWydruku("dsVatPomniejszone", "dokument_kwoty_pln_vat_pomniejszone", iqVatPomniejszony,
                                     AliasyVatPomniejszonego());
    // Names the data sets the report's design may draw on. These are plain strings, so renaming a
    // data set in a ZbiorWydruku call above means changing it here as well. The entry
    // dokumenty_powiazane belongs to no data set created in this constructor.
    frxReport1->design().dataSets << QStringLiteral("dokument_specyfikacja") << QStringLiteral("dokumenty_zamowienia")
                                  << QStringLiteral("partie") << QStringLiteral("partie_specyfikacja")
                                  << QStringLiteral("dokumenty_powiazane");
}

// Runs before the base destructor, so iqSpecyfikacja, which m_pozycja wraps, is still alive while
// the queries that depend on it are torn down.
TfrDewWzPrn::~TfrDewWzPrn()
{
    // The batches of a line follow m_pozycja: they go before it, the others with them.
    for (vyn::fb::FbQuery *q : {iqPartie, iqPartieSpecyfikacja, iqZamowienia, iqVatPomniejszony})
        delete q;
    // Only after iqPartie is gone may its master go. Resetting m_pozycja before the loop would
    // leave that query holding a pointer to a destroyed source.
    m_pozycja.reset();
}

// Starts from the base's document names and applies a short list of changes, so the shared part of
// the list is kept in one place and only the differences are written here.
QString TfrDewWzPrn::AliasyDokumentuWz()
{
    // An entry with two values gives a field its report name, for example MGZ_KOD becomes
    // magazyn_kod. The last entry passes no name and marks the field hidden; the other print in
    // this module gives that same field, DEW_TYDZIEN_PRODUKCYJNY, a name instead.
    return ZmienioneAliasy(AliasyDokumentu(),
                           {{"MGZ_KOD", "magazyn_kod"},
                            {"MGZ_SYGNATURA", "magazyn_sygnatura"},
                            {"CNN_KOD", "cennik_kod"},
                            {"DEW_TYDZIEN_PRODUKCYJNY", nullptr, ZmianaPola::Ukryte}});
}

// Each row of the table reads FIELD=name, with a line break between rows and none after the last.
// Take care with quantities: ILOSC is read as ilosc_bazowa, while the name ilosc belongs to
// ILOSC_JM. A template that asks for ilosc therefore gets ILOSC_JM, not the field of the same
// name.
QString TfrDewWzPrn::AliasySpecyfikacji()
{
    return QString::fromLatin1(kWzSpecyfikacja);
}

// Two numbers sit side by side in this list: KOD is read as numer_wlasny, the order's own number,
// and DOKUMENT_KOD as dokument_obcy_numer, the number of the foreign document. Swapping them would
// still print, but with the wrong number.
QString TfrDewWzPrn::AliasyZamowien()
{
    return QString::fromLatin1(kWzZamowienia);
}

// Two quantities appear here: ILOSC is read as ilosc and PRT_ILOSC as partia_ilosc_przyjeta.
// FK_DPZ stays in the list because it is the key that links a batch to its line.
QString TfrDewWzPrn::AliasyPartii()
{
    return QString::fromLatin1(kWzPartie);
}

// The names differ from those of the partie data set even where the field is the same.
// DEWZAM_DOKUMENT_KOD is numer_zamowienia here but zamowienie_numer_obcy there; in this list
// zamowienie_numer_obcy belongs to DEWZAM_DOKUMENT_KOD2. One list cannot stand in for the other.
// It serves both the issued and the reserved view, so both are read under the same field names.
QString TfrDewWzPrn::AliasyPartiiSpecyfikacji()
{
    return QString::fromLatin1(kWzPartieSpecyfikacja);
}

// Besides the ID the rows carry the rate's code and three amounts: net, VAT and gross. The amounts
// are taken from the view as they are; nothing is summed here.
QString TfrDewWzPrn::AliasyVatPomniejszonego()
{
    return QString::fromLatin1(kWzVatPomniejszone);
}

// The order counts: the lines are bound first, then the batches once the status is known, then the
// fixed queries are opened, and the base's step comes last, when the data is in place.
void TfrDewWzPrn::BeforePreview()
{
    // This is the parameter's name, not a number: it goes in as the value that the key field is
    // compared with, and the query's master supplies the ID.
    const QString id = QStringLiteral(":ID");
    // Read once and used for both bindings below, so lines and batches cannot follow different
    // settings within one preview.
    const auto uslugi = bezUslug();
    // Binds the lines through the view registered under MI_DPZWD, with FK_DEW as the link to the
    // document and the service condition added. It precedes the opening of iqPartie, whose :ID
    // comes from the current row of this query.
    ZwiazSzczegoly(rdDetail, iqSpecyfikacja, IDX("MI_DPZWD"), QStringLiteral("FK_DEW"), id, uslugi,
                   "dokument_specyfikacja");
    // A document row gone reads as not approved: the reserved batches.
    QString status;
    // Without an application interface or a registered table the lookup is skipped and status
    // stays empty, which is handled like any other value that is not "2".
    if (TvynTable *dokumenty = AppIF ? AppIF->Tables.Val(IDX("MI_DEW")) : nullptr)
        dokumenty->SelectFieldPk(status, QStringLiteral("STATUS"), QString::number(IdRekordu));
    // The status is compared as text. "2" selects MI_PDPZ, the issued batches; "1", or an empty
    // value, selects MI_RDPZ. The key is DEW_ID here and not FK_DEW as for the lines, because
    // these rows are batches that reach the document through their line.
    ZwiazSzczegoly(rdDetail2, iqPartieSpecyfikacja, status == u"2" ? IDX("MI_PDPZ") : IDX("MI_RDPZ"),
                   QStringLiteral("DEW_ID"), id, uslugi, "partie_specyfikacja");
    // These three have had their full statements since the constructor, so they only need opening.
    // iqPartieSpecyfikacja is not among them because ZwiazSzczegoly has just dealt with it.
    for (vyn::fb::FbQuery *q : {iqZamowienia, iqVatPomniejszony, iqPartie})
        OtworzWydruku(q);
    // Called last so that the base works with detail queries that are already bound to this
    // document.
    TfrDokumentBazowyPrn::BeforePreview();
}

// ---- the receipt-side print ----

TfrDewZdPrn::TfrDewZdPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                         TAppMapa *zmienne)
    : TfrDokumentBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne),
      m_pozycja(std::make_unique<vyn::rtl::DataSource>(iqSpecyfikacja))
{
    // As in the issue print, m_pozycja already wraps the base's iqSpecyfikacja here. No template
    // group is put into Parametry, so whatever the caller passed stands.
    setObjectName(QStringLiteral("frDewZdPrn"));
    dsDokument->UstawAliasy(AliasyDokumentuZd());
    dsDokumentSpecyfikacja->UstawAliasy(AliasySpecyfikacji());
    // Reads the PARTIE table directly, linked by FK_PRT_DPZ to the current line through m_pozycja.
    // Unlike the issue print's query it has no AUTOMAT condition, so every batch of the line is
    // returned.
    iqPartie =
        ZapytanieWydruku("iqPartie", QStringLiteral("SELECT * FROM PARTIE WHERE FK_PRT_DPZ = :ID"), m_pozycja.get());
    dsPartie = ZbiorWydruku("dsPartie", "partie", iqPartie, AliasyPartii());
    // The built-in layout's page header: the kind's name.
    vyn::report::Band naglowek;
    // The band is filled in completely, its memo included, before it is added to the page at the
    // end of the constructor.
    naglowek.name = QStringLiteral("PageHeader1");
    naglowek.kind = vyn::report::BandKind::PageHeader;
    naglowek.height = 24;
    vyn::report::Memo nazwa;
    nazwa.name = QStringLiteral("Nazwa");
    // The brackets hold an expression worked out at print time: the field called nazwa in the data
    // set dokument. It uses the report name, so renaming that field in the document's names would
    // break this header.
    nazwa.text = QStringLiteral("[dokument.\"nazwa\"]");
    nazwa.width = 718;
    // The memo is 20 high in a band of 24, which leaves 4 units free below it.
    nazwa.height = 20;
    naglowek.memos << nazwa;
    // prepend puts the header ahead of the bands the base has laid out. first() requires at least
    // one page, so the base constructor must have built the design before this runs.
    frxReport1->design().pages.first().bands.prepend(naglowek);
}

// The same order as in the issue print: the dependent query goes first, then its master, and the
// base's iqSpecyfikacja after both.
TfrDewZdPrn::~TfrDewZdPrn()
{
    delete iqPartie;
    m_pozycja.reset();
}

// Three kinds of change are applied to the base's list: a new name, a hidden field and a removed
// one. The receivables of both contractors are hidden, while the seven KNT_DOSTAWA_ fields are
// removed.
QString TfrDewZdPrn::AliasyDokumentuZd()
{
    // Dates take their receipt-side meaning here: DEW_DATA_EWIDENCJI is read as data_przyjecia and
    // DEW_TERMIN_REALIZACJI as planowany_termin_dostawy. DEW_FK_DKM is hidden but keeps its own
    // name, unlike the other hidden fields, which are given none.
    return ZmienioneAliasy(AliasyDokumentu(),
                           {{"DEW_DATA_EWIDENCJI", "data_przyjecia"},
                            {"KNT_NALEZNOSCI", nullptr, ZmianaPola::Ukryte},
                            {"KNT_NALEZNOSCI_PO_TERMINIE", nullptr, ZmianaPola::Ukryte},
                            {"KNT2_NALEZNOSCI", nullptr, ZmianaPola::Ukryte},
                            {"KNT2_NALEZNOSCI_PO_TERMINIE", nullptr, ZmianaPola::Ukryte},
                            {"DEW_TERMIN_REALIZACJI", "planowany_termin_dostawy"},
                            {"DEW_TYDZIEN_PRODUKCYJNY", "tydzien_dostawy"},
                            {"DEW_FK_DKM", "DEW_FK_DKM", ZmianaPola::Ukryte},
                            {"KNT_DOSTAWA_NAZWA", nullptr, ZmianaPola::Usuniete},
                            {"KNT_DOSTAWA_NAZWA2", nullptr, ZmianaPola::Usuniete},
                            {"KNT_DOSTAWA_KOD_POCZTOWY", nullptr, ZmianaPola::Usuniete},
                            {"KNT_DOSTAWA_MIASTO", nullptr, ZmianaPola::Usuniete},
                            {"KNT_DOSTAWA_ADRES", nullptr, ZmianaPola::Usuniete},
                            {"KNT_DOSTAWA_KRAJ", nullptr, ZmianaPola::Usuniete},
                            {"KNT_DOSTAWA_TEL", nullptr, ZmianaPola::Usuniete}});
}

// Here ILOSC is read as ilosc and ILOSC_BAZOWA as ilosc_bazowa, whereas in the issue print ILOSC
// is ilosc_bazowa. A template moved from one print to the other would find the same names over
// different fields.
QString TfrDewZdPrn::AliasySpecyfikacji()
{
    return QString::fromLatin1(kZdSpecyfikacja);
}

// The name ilosc is given to PRT_ILOSC, the quantity held on the batch itself. In the issue print
// that field is partia_ilosc_przyjeta and ilosc comes from another one.
QString TfrDewZdPrn::AliasyPartii()
{
    return QString::fromLatin1(kZdPartie);
}

// Binds the lines, opens their batches, then lets the base go on, in the same order as the issue
// print but without a choice by status.
void TfrDewZdPrn::BeforePreview()
{
    // V_DPZ_DS holds a line once per active price list: the base price list's row only.
    const QList<QPair<QString, QString>> cennik = {
        {QStringLiteral("FK_CNN"), QString::number(AppLog::System(QStringLiteral("CNN_PODSTAWOWY")))}};
    // The price list condition keeps each line to one row. With a base list of 3 the pair is
    // FK_CNN, "3"; without it, a line priced in two active lists would print twice and its batches
    // would repeat with it. The service setting is not applied here, so services stay on the
    // print.
    ZwiazSzczegoly(rdDetail, iqSpecyfikacja, IDX("MI_DPZDS"), QStringLiteral("FK_DEW"), QStringLiteral(":ID"), cennik,
                   "dokument_specyfikacja");
    // Opened after the lines are bound, because its :ID is taken from the current line.
    OtworzWydruku(iqPartie);
    TfrDokumentBazowyPrn::BeforePreview();
}
