// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmEtapyLst.h"

#include "GridControl.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uxfmListaBazowa.h"
#include "uxfmPolecenia.h"

#include <QTabWidget>
#include <QToolButton>

namespace {

// Builds the stage and task lists from two shared column sets, one for stages and one for tasks. A
// stand-alone list and its counterpart on a project's tab start from the same set, and the latter
// adds its own columns. The layout functions take the common base TxfmListaBazowa, so they serve
// both kinds of list. They run in the constructors; the dependent tabs are registered later, in
// RamkiZalezne.
void etapy(TxfmListaBazowa &l, const char *nazwa)
{
    l.setObjectName(QLatin1String(nazwa));
    l.cxgrMain->show();
    DodajKolumny(l,
                 {{"ID", 20, false, false},
                  {"KOD", 100},
                  {"OPIS", 200},
                  {"DATA_ROZPOCZECIA", 90},
                  {"DATA_ZAKONCZENIA", 90},
                  {"PRIORYTET", 70},
                  {"BUDZET", 90, true, true, "cxerKwota"},
                  {"KAMIEN_MILOWY", 90, true, true, "erNieTak"}});
}

// The task columns for both task lists. The editors named here are put to use by ZastosujEdytory,
// which each caller runs once its columns are complete.
void zadania(TxfmListaBazowa &l, const char *nazwa)
{
    l.setObjectName(QLatin1String(nazwa));
    l.cxgrMain->show();
    DodajKolumny(l,
                 {{"ID", 20, false, false},
                  {"NAZWA", 200},
                  {"OPIS", 200},
                  {"DATA_ROZPOCZECIA", 90},
                  {"DATA_ZAKONCZENIA", 90},
                  {"BUDZET", 90, true, true, "cxerKwota"},
                  {"STATUS", 80, true, true, "erNieTak"},
                  {"POSTEP", 90, true, true, "cxerPostep"},
                  {"PRIORYTET", 70}});
}

void etapyProjektu(TxfmListaBazowa &l)
{
    etapy(l, "fmPetZalLst");
    // Added after the shared columns, and before ZastosujEdytory so that these two get their
    // yes/no editor as well.
    DodajKolumny(l, {{"SZABLON", 70, true, true, "erNieTak"}, {"STATUS", 80, true, true, "erNieTak"}});
    ZastosujEdytory(l, {});
    l.sbKlonuj->hide();
}

void zadaniaProjektu(TxfmListaBazowa &l)
{
    zadania(l, "fmPzdZalLst");
    DodajKolumny(l, {{"SZABLON", 70, true, true, "erNieTak"}});
    ZastosujEdytory(l, {});
    l.sbKlonuj->hide();
}

void etapySamodzielne(TxfmListaBazowa &l)
{
    etapy(l, "fmPetLst");
    ZastosujEdytory(l, {});
}

}   // namespace

// Gives a class both constructors and its destructor. The layout runs in the constructor's body,
// when the base has already made the grid and buttons it touches. TfmPzdLst is written out below
// because it also creates a page.
#define ETAPY_LISTA(Klasa, Baza, uklad)                                                                                \
    Klasa::Klasa(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)                                         \
        : Baza(logIndex, sqlIndex, params, owner)                                                                      \
    {                                                                                                                  \
        uklad(*this);                                                                                                  \
    }                                                                                                                  \
    Klasa::Klasa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)                                  \
        : Baza(std::move(params), std::move(objects), owner)                                                           \
    {                                                                                                                  \
        uklad(*this);                                                                                                  \
    }                                                                                                                  \
    Klasa::~Klasa() = default;

// The base named here must be the one the class has in the header.
ETAPY_LISTA(TfmPetLst, TxfmLista, etapySamodzielne)
ETAPY_LISTA(TfmPetZalLst, TxfmListaZalezna, etapyProjektu)
ETAPY_LISTA(TfmPzdZalLst, TxfmListaZalezna, zadaniaProjektu)

#undef ETAPY_LISTA

TfmPzdLst::TfmPzdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zadania(*this, "fmPzdLst");
    ZastosujEdytory(*this, {});
    // The users' page goes right behind the attachments: with those at index 2 it gets 3. The
    // other constructor must do the same, as RamkiZalezne relies on tsUzt.
    tsUzt = StronaSzczegolow(pcDetails, LogCommon::GetTabIndex(pcDetails, tsZalaczniki) + 1, "tsUzt", "Użytkownicy");
}

TfmPzdLst::TfmPzdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zadania(*this, "fmPzdLst");
    ZastosujEdytory(*this, {});
    tsUzt = StronaSzczegolow(pcDetails, LogCommon::GetTabIndex(pcDetails, tsZalaczniki) + 1, "tsUzt", "Użytkownicy");
}

TfmPzdLst::~TfmPzdLst() = default;

void TfmPetLst::AfterCreate()
{
    // Adds no title of its own, unlike the task list.
    TxfmLista::AfterCreate();
}

void TfmPetLst::RamkiZalezne()
{
    // The tab manager is made, but no dependent list is registered with it: stages have no tabs of
    // their own.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
}

void TfmPzdLst::AfterCreate()
{
    // A title given by the opener stays, as emplace doesn't replace an existing entry.
    if (Params)
        Params->emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · ZADANIA · "));
    TxfmLista::AfterCreate();
}

void TfmPzdLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int n = IDX("MI_ZUZ");
    // When no list is registered under MI_ZUZ, the users' page stays empty and the task list works
    // without it.
    if (!AppIF || !AppIF->ListFrames.Val(n))
        return;
    // One identifier serves as frame, logic and SQL here. FK_ZUZ_PZD is the field that ties the
    // users to the current task's ID.
    Zakladki->RejestrujRamke(dsMain.get(), n, n, n,
                             {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZUZ_PZD")},
                              {QStringLiteral("_@TITLE"), QStringLiteral(" · PRZYDZIELENI UŻYTKOWNICY · ")}},
                             tsUzt, LogCommon::GetTabIndex(pcDetails, tsUzt), QStringLiteral("ID"));
}
