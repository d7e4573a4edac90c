// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmCzlonkowieLst.h"

#include "GridControl.h"
#include "uxfmKolumny.h"
#include "uxfmListaBazowa.h"

#include <QToolButton>

namespace {

// The grid of a member list: its key (shown or not), the member's code and name; add and delete only.
void czlonkowie(TxfmListaBazowa &l, const char *nazwa, bool kluczWidoczny, const char *kod, const char *opis)
{
    l.setObjectName(QLatin1String(nazwa));
    l.cxgrMain->show();
    // The one flag sets both switches of the key column, so they can't differ between the lists;
    // the member's code and name follow in that order.
    DodajKolumny(l, {{"ID", 40, kluczWidoczny, kluczWidoczny}, {kod, 100}, {opis, 250}});
    l.sbEdytuj->hide();
    l.sbKlonuj->hide();
}

// Contractors are shown by KNT_KOD and KNT_NAZWA, with the key column switched off.
void kontrahenciProjektu(TxfmListaBazowa &l)
{
    czlonkowie(l, "fmPknLst", false, "KNT_KOD", "KNT_NAZWA");
}

// The one list of the three that passes true for the key, so its ID column is on.
void uzytkownicyProjektu(TxfmListaBazowa &l)
{
    czlonkowie(l, "fmPuzLst", true, "UZT_KOD", "UZT_NAZWA");
}

// The same user columns as in the project's list, but with the key column off.
void uzytkownicyZadania(TxfmListaBazowa &l)
{
    czlonkowie(l, "fmZuzLst", false, "UZT_KOD", "UZT_NAZWA");
}

}   // namespace

// Each list: the two forwarding constructors laying out the grid by its function.
#define CZLONKOWIE_LISTA(Klasa, uklad)                                                                                 \
    Klasa::Klasa(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)                                         \
        : TxfmListaZalezna(logIndex, sqlIndex, params, owner)                                                          \
    {                                                                                                                  \
        uklad(*this);                                                                                                  \
    }                                                                                                                  \
    Klasa::Klasa(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)                                  \
        : TxfmListaZalezna(std::move(params), std::move(objects), owner)                                               \
    {                                                                                                                  \
        uklad(*this);                                                                                                  \
    }                                                                                                                  \
    Klasa::~Klasa() = default;

// Each line defines both constructors and the destructor of one class. The layout function runs in
// the constructor body, when the base part with its grid and buttons already exists. A further
// list needs its class in the header, a layout function above and one more line here, before the
// macro is undefined.
CZLONKOWIE_LISTA(TfmPknLst, kontrahenciProjektu)
CZLONKOWIE_LISTA(TfmPuzLst, uzytkownicyProjektu)
CZLONKOWIE_LISTA(TfmZuzLst, uzytkownicyZadania)

#undef CZLONKOWIE_LISTA
