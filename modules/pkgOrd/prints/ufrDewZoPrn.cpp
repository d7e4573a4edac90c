// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDewZoPrn.h"

#include "Identifiers.h"
#include "uxfrDaneRaportu.h"

namespace {

// dokument_specyfikacja
const char *const kZoSpecyfikacja = "-ID=ID\n"
                                    "PRD_KOD=asortyment_kod\n"
                                    "PRD_NAZWA=asortyment_nazwa\n"
                                    "PRD_KOD_U_ODBIORCY=asortyment_kod_u_odbiorcy\n"
                                    "PRD_NAZWA_U_ODBIORCY=asortyment_nazwa_u_odbiorcy\n"
                                    "PRD_OPIS=asortyment_opis\n"
                                    "PRD_TYP=asortyment_typ\n"
                                    "PRD_KOD_KRESKOWY=asortyment_kod_kreskowy\n"
                                    "PRD_NR_KATALOGOWY=asortyment_nr_katalogowy\n"
                                    "PRD_NR_HANDLOWY=asortyment_nr_handlowy\n"
                                    "PRD_PKWIU=asortyment_pkwiu\n"
                                    "PRD_WAGA_JM_NETTO=asortyment_masa_netto\n"
                                    "PRD_WAGA_JM_BRUTTO=asortyment_masa_brutto\n"
                                    "PRD_KRAJ_POCHODZENIA=asortyment_kraj_pochodzenia\n"
                                    "KCN_KOD=asortyment_kod_taryfy_celnej\n"
                                    "JM_KOD=jednostka_miary\n"
                                    "ILOSC=ilosc\n"
                                    "CENA_BAZOWA_WALUTA=cena_bazowa_waluta\n"
                                    "CENA_BAZOWA_PLN=cena_bazowa_pln\n"
                                    "RABAT=rabat_procent\n"
                                    "CENA_WALUTA=cena_waluta\n"
                                    "CENA_PLN=cena_pln\n"
                                    "CENA_NETTO_PLN=cena_netto_pln\n"
                                    "WARTOSC_NETTO_PLN=wartosc_netto_pln\n"
                                    "WARTOSC_VAT_PLN=wartosc_vat_pln\n"
                                    "WARTOSC_BRUTTO_PLN=wartosc_brutto_pln\n"
                                    "WARTOSC_NETTO_WALUTA=wartosc_netto_waluta\n"
                                    "WARTOSC_VAT_WALUTA=wartosc_vat_waluta\n"
                                    "WARTOSC_BRUTTO_WALUTA=wartosc_brutto_waluta\n"
                                    "KPR1_KOD=skladnik1\n"
                                    "KPR2_KOD=skladnik2\n"
                                    "KPR3_KOD=skladnik3\n"
                                    "KPR4_KOD=skladnik4\n"
                                    "KPR5_KOD=skladnik5\n"
                                    "KPR6_KOD=skladnik6\n"
                                    "KPR7_KOD=skladnik7\n"
                                    "KPR8_KOD=skladnik8\n"
                                    "KPR9_KOD=skladnik9\n"
                                    "KPR10_KOD=skladnik10\n"
                                    "ZSZ_NUMER_KOMPLETU=komplet_numer\n"
                                    "ZSZ_UWAGI_DO_PRODUKCJI=uwagi_do_produkcji\n"
                                    "RCP_KOD=receptura_kod\n"
                                    "WARTOSC_SZACUNKOWA=wartosc_szacunkowa\n"
                                    "DATA_SZACOWANIA_WARTOSCI=data_szacowana_wartosc\n"
                                    "ROBOCIZNA_NORMA=robocizna_norma\n"
                                    "ROBOCIZNA_AKORD=robocizna_akord\n"
                                    "DPZ_TERMIN_REALIZACJI=termin_realizacji";

}   // namespace

// Prints a customer order as two linked data sets, the document header inherited from the base
// print and the order's items. The constructor gives both sets the column names that templates use
// and loads the built-in layout. BeforePreview later ties the item query to the printed header and
// then hands over to the base. The alias lists are static functions, so they can be read without a
// print form, and they have to agree with the names used in customer_order.xml and in stored
// templates.
TfrDewZoPrn::TfrDewZoPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                         TAppMapa *zmienne)
    : TfrDokumentBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frDewZoPrn"));
    // try_emplace leaves an existing entry alone: a caller that already passed _@WSC_GRUPA keeps
    // its own template group, and 24 is inserted only when the key is absent.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("24"));
    // The aliases replace the raw column names before the layout is loaded, as the layout refers
    // to fields by alias.
    dsDokument->UstawAliasy(AliasyDokumentuZo());
    dsDokumentSpecyfikacja->UstawAliasy(AliasySpecyfikacji());
    WczytajUkladWbudowany(QStringLiteral(":/pkgOrd/customer_order.xml"));
}

TfrDewZoPrn::~TfrDewZoPrn() = default;

// Starts from the base document's list and applies the differences an order needs, so a row added
// to the base list reaches this print too. Entries with a name give a column its alias, for
// example DEW_TERMIN_REALIZACJI becomes termin_realizacji. Entries marked Ukryte or Usuniete carry
// no name, hence the null pointer. The item list also has a termin_realizacji, taken from
// DPZ_TERMIN_REALIZACJI; the two do not clash because they belong to different data sets.
QString TfrDewZoPrn::AliasyDokumentuZo()
{
    return ZmienioneAliasy(AliasyDokumentu(),
                           {{"DEW_TERMIN_REALIZACJI", "termin_realizacji"},
                            {"DEW_TYDZIEN_PRODUKCYJNY", "tydzien_produkcyjny"},
                            {"DEW_DATA_EWIDENCJI", nullptr, ZmianaPola::Ukryte},
                            {"KNT_NALEZNOSCI", nullptr, ZmianaPola::Ukryte},
                            {"KNT_NALEZNOSCI_PO_TERMINIE", nullptr, ZmianaPola::Ukryte},
                            {"KNT2_NALEZNOSCI", nullptr, ZmianaPola::Ukryte},
                            {"KNT2_NALEZNOSCI_PO_TERMINIE", nullptr, ZmianaPola::Ukryte},
                            {"MGZ_KOD", nullptr, ZmianaPola::Usuniete},
                            {"MGZ_SYGNATURA", nullptr, ZmianaPola::Usuniete},
                            {"CNN_KOD", nullptr, ZmianaPola::Usuniete}});
}

// Each row of the table reads COLUMN=alias, with the database column on the left and the
// template's name on the right, so KCN_KOD is read as asortyment_kod_taryfy_celnej. The last row
// has no line break, so a row added after it must first end that one with a line break.
QString TfrDewZoPrn::AliasySpecyfikacji()
{
    // Latin-1 is enough because the table holds plain ASCII; an alias with a Polish letter would
    // come out garbled here and would need fromUtf8.
    return QString::fromLatin1(kZoSpecyfikacja);
}

void TfrDewZoPrn::BeforePreview()
{
    // Selects the items whose FK_DEW equals the ID of the header row. The link is made before the
    // base's step, so the detail query is already bound when the preview is prepared.
    ZwiazSzczegoly(rdDetail, iqSpecyfikacja, IDX("MI_DPZZO"), QStringLiteral("FK_DEW"), QStringLiteral(":ID"), {},
                   "dokument_specyfikacja");
    TfrDokumentBazowyPrn::BeforePreview();
}
