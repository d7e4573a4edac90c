// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKntPrn.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynRefreshData.h"
#include "uxfrDaneRaportu.h"

namespace {

// One FIELD=alias pair per line, the column on the left and the name the report uses on the right.
// Templates refer to the aliases, so a changed alias leaves their fields without a source.
// Adjacent literals join into one string, so a pair without its closing newline would merge with
// the next.
const char *const kAliasyFirmyKarty = "KOD=kod\n"
                                      "NAZWA=nazwa\n"
                                      "NAZWA2=nazwa2\n"
                                      "KOD_POCZTOWY=kod_pocztowy\n"
                                      "MIASTO=miasto\n"
                                      "ADRES=adres\n"
                                      "TEL=telefon\n"
                                      "FAX=fax\n"
                                      "EMAIL=email\n"
                                      "URL=url\n"
                                      "NIP=nip\n"
                                      "REGON=regon\n"
                                      "PESEL=pesel\n"
                                      "PRZEDSTAWICIEL=przedstawiciel\n"
                                      "UWAGI=uwagi\n"
                                      "BANK_NAZWA=bank_nazwa\n"
                                      "BANK_NR_RACHUNKU=bank_numer_rahunku\n"
                                      "LOGO=logo";

// REGON, last, is what the default card prints under "REGON:"; region stays for stored templates.
const char *const kAliasyKontrahentow = "-ID=ID\n"
                                        "KOD=kod\n"
                                        "NAZWA=nazwa\n"
                                        "NAZWA2=nazwa2\n"
                                        "KOD_POCZTOWY=kod_pocztowy\n"
                                        "MIASTO=miasto\n"
                                        "ADRES=adres\n"
                                        "KRAJ=kraj\n"
                                        "WOJEWODZTWO=wojewodztwo\n"
                                        "TEL=telefon\n"
                                        "FAX=fax\n"
                                        "EMAIL=email\n"
                                        "URL=url\n"
                                        "NIP=nip\n"
                                        "TERMIN_ZAPLATY=termin_zaplaty\n"
                                        "FIRMA=firma\n"
                                        "DOSTAWCA=dostawca\n"
                                        "ODBIORCA=odbiorca\n"
                                        "NALEZNOSCI=naleznosci\n"
                                        "NALEZNOSCI_PO_TERMINIE=naleznosci_po_terminie\n"
                                        "NALEZNOSCI_PLN=naleznosci_pln\n"
                                        "NALEZNOSCI_PO_TERMINIE_PLN=naleznosci_po_terminie_pln\n"
                                        "ZOBOWIAZANIA=zobowiazania\n"
                                        "ZOBOWIAZANIA_PO_TERMINIE=zobowiazania_po_terminie\n"
                                        "ZOBOWIAZANIA_PLN=zobowiazania_pln\n"
                                        "ZOBOWIAZANIA_PO_TERMINIE_PLN=zobowiazania_po_terminie_pln\n"
                                        "SALDO=saldo\n"
                                        "SALDO_PLN=saldo_pln\n"
                                        "TYP_KONTRAHENTA=kontrahent_typ\n"
                                        "CENNIK_KOD=cennik_kod\n"
                                        "REGION=region\n"
                                        "GRUPA=grupa\n"
                                        "REGON=regon";

const char *const kAliasyRachunkow = "-ID=ID\n"
                                     "KOD=kod\n"
                                     "NAZWA=nazwa\n"
                                     "NR_RACHUNKU=numer_rachunku\n"
                                     "BNK_KOD=bank_kod\n"
                                     "BNK_NAZWA=bank_nazwa\n"
                                     "WLT_KOD=waluta_kod";

}   // namespace

// Sets up three report datasets: the firm, the contractors and, as a detail of the contractors,
// their bank accounts. Each gets its query and aliases before the built-in card is loaded at the
// end.
TfrKntPrn::TfrKntPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frKntPrn"));
    // try_emplace adds the value only when the key is absent, so one passed in by the caller wins.
    Parametry->try_emplace(QStringLiteral("_@WSC_GRUPA"), QStringLiteral("12"));
    dsFirma = new TxfrDaneRaportu(QStringLiteral("dsFirma"), QStringLiteral("firma"), frxReport1, iqFrm, this);
    dsFirma->UstawAliasy(AliasyFirmy());
    // With a negative record id the dataset gets no query; iqMain is still the master of the
    // accounts below.
    dsKontrahenci = new TxfrDaneRaportu(QStringLiteral("dsKontrahenci"), QStringLiteral("kontrahenci"), frxReport1,
                                        IdRekordu < 0 ? nullptr : iqMain, this);
    dsKontrahenci->UstawAliasy(AliasyKontrahentow());

    // The accounts of the current contractor, requeried as the master row moves.
    dsMaster = std::make_unique<vyn::rtl::DataSource>(iqMain);
    iqRbk = std::make_unique<vyn::fb::FbQuery>();
    iqRbk->setObjectName(QStringLiteral("iqRbk"));
    // The accounts are read in AppDM's transaction itr1; when there is none, the query is given no
    // transaction here.
    if (AppDM && AppDM->itr1)
        iqRbk->setTransaction(*AppDM->itr1);
    iqRbk->setMasterSource(dsMaster.get());
    dsRbk =
        new TxfrDaneRaportu(QStringLiteral("dsRbk"), QStringLiteral("rachunki bankowe"), frxReport1, iqRbk.get(), this);
    dsRbk->UstawAliasy(AliasyRachunkow());
    // Bound before the template step too, which gives the detail its stored order.
    zwiazRachunki();
    WczytajUkladWbudowany(QStringLiteral(":/pkgCtc2/contractor_card.xml"));
}

TfrKntPrn::~TfrKntPrn() = default;

// Points the detail refresh at iqRbk and its view and ties it to the master row. It runs in the
// constructor and again before each preview, so it must give the same result however often it is
// called.
void TfrKntPrn::zwiazRachunki()
{
    rdDetail->MainQuery = iqRbk.get();
    rdDetail->SetView(AppIF ? AppIF->Views.Val(IDX("MI_RBN")) : nullptr);
    // Removed first, so that a repeated call leaves one FK_KNT condition, the one built here.
    rdDetail->Conditions.erase(QStringLiteral("FK_KNT"));
    // The value is the parameter :ID, not a number: it comes from the master's current row, so for
    // the contractor with ID 57 the condition reads FK_KNT = 57.
    rdDetail->Conditions.insert(
        {QStringLiteral("FK_KNT"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral(":ID"), vynMasterDetailCondition, false, false)});
}

// Binds and refreshes the accounts first and only then hands over to the base class, so its part
// of the preview finds the detail already prepared.
void TfrKntPrn::BeforePreview()
{
    rdDetail->Active = true;
    // Bound again because the detail may have changed since the constructor, for instance in the
    // template step that sets its order.
    zwiazRachunki();
    // While iqMain is closed there is no current row to give :ID, so the detail is not refreshed.
    if (iqMain->isActive())
        rdDetail->DoRefresh(-1);
    TxfrFRWydrukBazowyPrn::BeforePreview();
}

QString TfrKntPrn::AliasyFirmy()
{
    // fromLatin1 fits because the alias tables hold plain ASCII; a letter such as ł in UTF-8
    // source would turn into two wrong characters and would need fromUtf8.
    return QString::fromLatin1(kAliasyFirmyKarty);
}

QString TfrKntPrn::AliasyKontrahentow()
{
    return QString::fromLatin1(kAliasyKontrahentow);
}

QString TfrKntPrn::AliasyRachunkow()
{
    return QString::fromLatin1(kAliasyRachunkow);
}
