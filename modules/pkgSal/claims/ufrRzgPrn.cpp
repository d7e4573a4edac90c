// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRzgPrn.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "uAppDM.h"
#include "uClaimsPomoc.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"


namespace {

// zgloszenia_reklamacyjne: the report
const char *const kZgloszenia[] = {
    "-ID=ID",
    "DATA_WYSTAWIENIA=data_zgloszenia",
    "-NUMER=NUMER",
    "SERIA=seria",
    "KOD=numer_dokumentu",
    "KNT_KOD=zglaszajacy_kod",
    "KNT_NAZWA=zglaszajacy_nazwa",
    "KNT_NAZWA2=zglaszajacy_nazwa2",
    "KNT_ADRES=zglaszajacy_adres",
    "KNT_KOD_POCZTOWY=zglaszajacy_kod_pocztowy",
    "KNT_MIASTO=zglaszajacy_miasto",
    "KNT_WOJEWODZTWO=zglaszajacy_wojewodztwo",
    "KNT_KRAJ=zglaszajacy_kraj",
    "KNT_TEL=zglaszajacy_telefon",
    "KNT_FAX=zglaszajacy_fax",
    "KNT_EMAIL=zglaszajacy_email",
    "OKN_IMIE=osoba_kontaktowa_imie",
    "OKN_NAZWISKO=osoba_kontaktowa_nazwisko",
    "OKN_STANOWISKO=osoba_kontaktowa_stanowisko",
    "OKN_ODPOWIEDZIALNY_ZA=osoba_kontaktowa_odpowiedzialny_za",
    "OKN_TELEFON_DOMYSLNY=osoba_kontaktowa_telefon",
    "OKN_EMAIL_DOMYSLNY=osoba_kontaktowa_email",
    "OKN_KOMUNIKATOR_DOMYSLNY=osoba_kontaktowa_komunikator",
    "STATUS=status_zgloszenia",
    "UWAGI=uwagi",
};

// rewersy_zgloszeniowe: the report's receipts
const char *const kRewersy[] = {
    "-ID=ID",
    "-FK_DKM=FK_DKM",
    "-FK_RSP_RZG=FK_RSP_RZG",
    "-FK_ETK=FK_ETK",
    "-FK_PRD=FK_PRD",
    "-FK_PRC=FK_PRC",
    "-FK_DPZ=FK_DPZ",
    "-FK_PDP=FK_PDP",
    "DATA_WYSTAWIENIA=data_zgłoszenia",
    "-NUMER=NUMER",
    "SERIA=seria",
    "KOD=numer_rewersu",
    "KLASYFIKACJA=klasyfikacja_reklamacji",
    "PRD_KOD=prd_kod",
    "PRD_NAZWA=prd_nazwa",
    "PRD_KOD_KRESKOWY=prd_kod_kreskowy",
    "PRD_NR_KATALOGOWY=prd_nr_katalogowy",
    "PRD_NR_HANDLOWY=prd_nr_handlowy",
    "PRD_KOD_U_DOSTAWCY=prd_kod_u_dostawcy",
    "PRC_KOD=pracownik_odpowiedzialny_kod",
    "PRC_IMIE=pracownik_odpowiedzialny_imie",
    "PRC_NAZWISKO=pracownik_odpowiedzialny_nazwisko",
    "PRC_TEL=pracownik_odpowiedzialny_telefon",
    "PRC_TEL_KOM=pracownik_odpowiedzialny_telefon_kom",
    "PRC_EMAIL=pracownik_odpowiedzialny_email",
    "DATA_REALIZACJI=data_realizacji",
    "STATUS=status_zgloszenia",
    "UWAGI=uwagi",
};

}   // namespace

// Prints a complaint report together with its service receipts as a master and detail pair. The
// base query iqMain supplies the report, and iqRewersy, owned by this class, selects the receipts
// whose FK_RSP_RZG is the report's ID. m_zrodlo links the two and is created over iqMain before
// the body runs. The constructor only prepares the queries, data sets and layout; the receipts are
// read in BeforePreview.
TfrRzgPrn::TfrRzgPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne),
      m_zrodlo(std::make_unique<vyn::rtl::DataSource>(iqMain)),
      iqRewersy(std::make_unique<vyn::fb::FbQuery>())
{
    setObjectName(QStringLiteral("frRzgPrn"));
    (*Parametry)[QStringLiteral("_@WSC_GRUPA")] = QStringLiteral("43");
    iqRewersy->setObjectName(QStringLiteral("iqRewersy"));
    // Without the data module the query is left with no transaction assigned here.
    if (AppDM && AppDM->itr1)
        iqRewersy->setTransaction(*AppDM->itr1);
    iqRewersy->setSql(QStringLiteral("select * from   V_RSP WHERE FK_RSP_RZG = :ID"));
    // The link supplies :ID from the current row of iqMain, so a report with ID 15 brings the
    // receipts with FK_RSP_RZG 15.
    iqRewersy->setMasterSource(m_zrodlo.get());
    dsZgloszenia = claims::ZbiorWydruku(*this, "dsZgloszenia", "zgloszenia_reklamacyjne", iqMain, AliasyZgloszen());
    dsRewersy = claims::ZbiorWydruku(*this, "dsRewersy", "rewersy_zgloszeniowe", iqRewersy.get(), AliasyRewersow());
    dsFirma = claims::FirmaWydruku(*this);
    WczytajUkladWbudowany(QStringLiteral(":/pkgSal/complaint_report.xml"));
}

TfrRzgPrn::~TfrRzgPrn() = default;

QString TfrRzgPrn::AliasyZgloszen()
{
    return claims::Aliasy(kZgloszenia);
}

// These names differ from the report's set and from the single receipt's print: DATA_WYSTAWIENIA
// is data_zgłoszenia here, with "ł", but data_zgloszenia in the report's set. Templates refer to
// the exact spelling, so don't unify them.
QString TfrRzgPrn::AliasyRewersow()
{
    return claims::Aliasy(kRewersy);
}

void TfrRzgPrn::AfterCreate()
{
    claims::PrzygotujWydruk(*this);
}

// Reads the receipts again before every preview and only then runs the base step, which needs the
// detail rows in place.
void TfrRzgPrn::BeforePreview()
{
    // Closed first so that the reopening runs the query for the report now in iqMain and shows no
    // rows of an earlier one.
    iqRewersy->close();
    // With iqMain inactive there is no ID to select by, so the receipts stay closed. A failed
    // opening is only logged as a warning, and the preview goes on without them.
    if (iqMain->isActive() && !iqRewersy->open())
        IF->Log->Warning(iqRewersy->objectName() + QStringLiteral(": ") + iqRewersy->errorText());
    TxfrFRWydrukBazowyPrn::BeforePreview();
}
