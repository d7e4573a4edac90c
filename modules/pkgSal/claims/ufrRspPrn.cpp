// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRspPrn.h"

#include "uClaimsPomoc.h"


namespace {

// rewers_zgloszeniowy: the receipt
const char *const kRewers[] = {
    "-ID=ID",
    "-FK_DKM=FK_DKM",
    "-FK_RSP_RZG=FK_RSP_RZG",
    "-FK_ETK=FK_ETK",
    "-FK_PRD=FK_PRD",
    "-FK_PRC=FK_PRC",
    "-FK_DPZ=FK_DPZ",
    "-FK_PDP=FK_PDP",
    "DATA_WYSTAWIENIA=data_wystawienia",
    "DATA_REALIZACJI=data_realizacji",
    "-NUMER=NUMER",
    "-SERIA=SERIA",
    "KOD=numer_dokumentu",
    "KLASYFIKACJA=klasyfikacja",
    "KOSZT=koszt",
    "CENNIK=cennik",
    "WALUTA=waluta",
    "STATUS=status",
    "UWAGI=uwagi",
    "PRD_KOD=produkt_kod",
    "PRD_NAZWA=produkt_nazwa",
    "PRD_KOD_KRESKOWY=produkt_kod_kreskowy",
    "PRD_NR_KATALOGOWY=produkt_numer_katalogowy",
    "PRD_NR_HANDLOWY=produkt_numer_handlowy",
    "PRD_KOD_U_DOSTAWCY=produkt_kod_u_dostawcy",
    "PRC_KOD=pracownik_odpowiedzialny_kod",
    "PRC_IMIE=pracownik_odpowiedzialny_imie",
    "PRC_NAZWISKO=pracownik_odpowiedzialny_nazwisko",
    "PRC_TEL=pracownik_odpowiedzialny_telefon",
    "PRC_TEL_KOM=pracownik_odpowiedzialny_komorka",
    "PRC_EMAIL=pracownik_odpowiedzialny_email",
    "DEW_KOD=dokument_sprzedazy_nr",
    "OPIS_USERTKI=opis_uszkodzenia",
    "PLAN_NAPRAWY=plan_naprawy",
    "PRZYCZYNY_REKLAMACJI=przyczyny_reklamacji",
    "RZG_KOD=zgloszenie_reklamacyjne_nr",
};

}   // namespace

// Prepares the print of one service receipt from the row that the base class query iqMain
// delivers. The constructor sets the template group, wraps iqMain as a report data set under the
// names of kRewers, adds the company set and loads the built-in layout from the resources.
// AfterCreate, which runs later, passes the finished object to the shared claims helper. Both sets
// must exist by then, so they are made in the constructor.
TfrRspPrn::TfrRspPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frRspPrn"));
    (*Parametry)[QStringLiteral("_@WSC_GRUPA")] = QStringLiteral("44");
    // No query is opened here: the set only refers to iqMain, which the base constructor has to
    // have created.
    dsRewers = claims::ZbiorWydruku(*this, "dsRewers", "rewers_zgloszeniowy", iqMain, AliasyRewersu());
    dsFirma = claims::FirmaWydruku(*this);
    WczytajUkladWbudowany(QStringLiteral(":/pkgSal/service_receipt.xml"));
}

TfrRspPrn::~TfrRspPrn() = default;

QString TfrRspPrn::AliasyRewersu()
{
    // Each entry pairs a column with the name a template uses, for example KOD is read as
    // numer_dokumentu, so renaming the right side breaks stored layouts.
    return claims::Aliasy(kRewers);
}

void TfrRspPrn::AfterCreate()
{
    claims::PrzygotujWydruk(*this);
}
