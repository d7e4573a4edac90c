// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrjLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"

#include <QTabWidget>

namespace {

// The tabs in page order: sheet, its name and caption, the key field, the title, and the main,
// logic and SQL identifiers of its list.
struct ZakladkaProjektu
{
    // A pointer to member, since the table is constant while each window creates its own pages;
    // this->*z.strona finds the page of the window at hand.
    QWidget *TfmPrjLst::*strona;
    // Plain UTF-8 literals: the identifiers are ASCII and can be read as Latin-1, but a title such
    // as "HISTORIA AKTYWNOŚCI" must go through fromUtf8.
    const char *nazwa, *podpis, *poleFk, *tytul, *ramka, *logika, *sql;
};

// The three identifiers may differ in a row: the activities use frame and SQL MI_AKT2PRJ with the
// logic of MI_AKT, the stages use frame MI_PETZAL with the logic and SQL of MI_PET.
const ZakladkaProjektu kZakladkiProjektu[] = {
    {&TfmPrjLst::tsAktywnosc, "tsAktywnosc", "Aktywność ", "FK_PRJ", " · HISTORIA AKTYWNOŚCI PROJEKTU · ", "MI_AKT2PRJ",
     "MI_AKT", "MI_AKT2PRJ"},
    {&TfmPrjLst::tsPkn, "tsPkn", "Kontrahenci", "FK_PKN_PRJ", " · PRZYPISANI KONTRAHENCI · ", "MI_PKN", "MI_PKN",
     "MI_PKN"},
    {&TfmPrjLst::tsUzt, "tsUzt", "Użytkownicy", "FK_PUZ_PRJ", " · PRZYPISANI UŻYTKOWNICY · ", "MI_PUZ", "MI_PUZ",
     "MI_PUZ"},
    {&TfmPrjLst::tsPet, "tsPet", "Etapy", "FK_PET_PRJ", " · ETAPY · ", "MI_PETZAL", "MI_PET", "MI_PET"},
    {&TfmPrjLst::tsPzd, "tsPzd", "Zadania", "FK_PZD_PRJ", " · ZADANIA · ", "MI_PZDZAL", "MI_PZD", "MI_PZD"},
};

int numer(const char *nazwa)
{
    // Without the application interface the answer is 0, which RamkiZalezne takes as "not
    // registered".
    return AppIF ? AppIF->IConst(QLatin1String(nazwa)) : 0;
}

}   // namespace

TfmPrjLst::TfmPrjLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrjLst::TfmPrjLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrjLst::~TfmPrjLst() = default;

// Called by both constructors, so a window opened either way has the same columns and pages.
void TfmPrjLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPrjLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"KOD", 100},
                  {"NAZWA", 200},
                  {"TYP_PROJEKTU", 100},
                  {"OPIS", 200, false},
                  {"DATA_ROZPOCZECIA", 90, false},
                  {"DATA_ZAKONCZENIA", 90, false},
                  {"DATA_ROZPOCZECIA_PLANOWANA", 90},
                  {"DATA_ZAKONCZENIA_PLANOWANA", 90},
                  {"BUDZET", 90, true, true, "cxerKwota"}});
    ZastosujEdytory(*this, {});
    StopkaListy(*tvMain, "KOD", {}, {true, false});
    // The pages follow the attachments page in table order: with attachments at index 2,
    // activities get 3 and tasks 7.
    int pozycja = LogCommon::GetTabIndex(pcDetails, tsZalaczniki) + 1;
    for (const ZakladkaProjektu &z : kZakladkiProjektu)
        this->*z.strona = StronaSzczegolow(pcDetails, pozycja++, z.nazwa, z.podpis);
    pcDetails->setCurrentIndex(0);
}

void TfmPrjLst::AfterCreate()
{
    // emplace keeps a title already present, so the opener's wins; it runs before the base method
    // so that the title is in place by then.
    if (Params)
        Params->emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · PROJEKTY · "));
    TxfmLista::AfterCreate();
}

void TfmPrjLst::RamkiZalezne()
{
    // Created once; a repeated call keeps the same tab manager.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    if (!AppIF)
        return;
    for (const ZakladkaProjektu &z : kZakladkiProjektu) {
        QWidget *s = this->*z.strona;
        const int ramka = numer(z.ramka);
        // A tab whose list is not registered (not built, or its plug-in not loaded) stays empty.
        if (ramka <= 0 || !AppIF->ListFrames.Val(ramka))
            continue;
        TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QLatin1String(z.poleFk)},
                           {QStringLiteral("_@TITLE"), QString::fromUtf8(z.tytul)}};
        // The page's index is looked up, not taken from the table position, as other pages stand
        // before these.
        Zakladki->RejestrujRamke(dsMain.get(), ramka, numer(z.logika), numer(z.sql), parametry, s,
                                 LogCommon::GetTabIndex(pcDetails, s), QStringLiteral("ID"));
    }
}
