// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSzgPrn.h"

#include "Report.h"
#include "uMchWydruk.h"

namespace {

using namespace vyn::report;

// The names stored templates read: a contract, changed only by adding rows.
const mch::TPoleWydruku kZgloszenia[] = {
    {"ID", "ID", true},
    {"NUMER", "zgloszenie_numer"},
    {"DATA", "zgloszenie_data"},
    {"FK_SZG_PRC", "FK_SZG_PRC", true},
    {"FK_SZG_MSZ", "FK_SZG_MSZ", true},
    {"OPIS", "zgloszenie_opis"},
    {"UZT_ID", "UZT_ID", true},
    {"NUMER_ZLECENIA_PRODUKCYJNEGO", "numer_zlecenia_produkcyjnego"},
    {"MSZ_KOD", "obiekt_kod"},
    {"MSZ_NAZWA", "obiekt_nazwa"},
    {"MSZ_NUMER_INW", "obiekt_numer_inw"},
    {"PRC_KOD", "zgloszenie_pracownik_kod"},
    {"PRC_IMIE_NAZWISKO", "zgloszenie_pracownik_imie_nazwisko"},
    {"MSZ_PRIORYTET", "obiekt_priorytet"},
    {"DZL_KOD", "awaria_kod"},
    {"DZL_OPIS", "awaria_opis"},
    {"SRW_NUMER", "zlecenie_numer"},
    {"SRW_STATUS", "zlecenie_status"},
    {"PRIORYTET", "zgloszenie_priorytet"},
    {"DATA_ZATRZYMANIA", "zgloszenie_data_zatrzymania"},
    {"SAW_NAZWA", "skutek_awarii_nazwa"},
    {"PAW_NAZWA", "zgloszenie_przyczyna"},
    {"LMS_KOD", "obiekt_lokalizacja"},
};

// The group goes into the parameters as text under _@WSC_GRUPA.
const QString kGrupa = QStringLiteral("39");

}   // namespace

// Prepares the whole print: the group parameter, the two data sets and the default design. The
// base constructor must run first, since Parametry, iqMain and frxReport1 come from it.
TfrSzgPrn::TfrSzgPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                     TAppMapa *zmienne)
    : TxfrFRWydrukBazowyPrn(idRekordu, identyfikator, tytul, owner, parametry, zmienne)
{
    setObjectName(QStringLiteral("frSzgPrn"));
    (*Parametry)[QStringLiteral("_@WSC_GRUPA")] = kGrupa;
    // "zgloszenia" is the name by which the design knows this set. The same word stands in
    // d.dataSets and in the bracketed expressions below, so all of them must change together.
    dsZgloszenia = mch::ZbiorWydruku(*this, "dsZgloszenia", "zgloszenia", iqMain, AliasyZgloszen());
    dsFirma = mch::FirmaWydruku(*this);
    Design &d = frxReport1->design();
    d.dataSets = {QStringLiteral("zgloszenia"), QStringLiteral("firma")};

    d.options.twoPass = true;
    // The design must already have a page here, as first() requires a non-empty list. The quoted
    // names are aliases from kZgloszenia: number 15 and object code P-2 give the title "Zgłoszenie
    // nr 15: P-2".
    mch::TytulIDane(d.pages.first(), QStringLiteral("zgloszenia"),
                    QStringLiteral("Zgłoszenie nr [zgloszenia.\"zgloszenie_numer\"]: [zgloszenia.\"obiekt_kod\"]"),
                    QStringLiteral("[zgloszenia.\"zgloszenie_numer\"]"));
}

TfrSzgPrn::~TfrSzgPrn() = default;

// Static, so the aliases can be had without creating a print.
QString TfrSzgPrn::AliasyZgloszen()
{
    return mch::AliasyWydruku(kZgloszenia);
}

// Adds nothing to the base step, as the constructor has already set up the data and the design.
void TfrSzgPrn::AfterCreate()
{
    TxfrFRWydrukBazowyPrn::AfterCreate();
}

void TfrSzgPrn::BeforePreview()
{
    TxfrFRWydrukBazowyPrn::BeforePreview();
}

#include "moc_ufrSzgPrn.cpp"
