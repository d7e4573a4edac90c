// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the order lists share: a command of a logic object as a row of a table (its slot, its
// parameters and what the list does after a positive result), their document-kind keys filled only
// when absent, their owner-drawn menus and the collector tab's refresh.
//
//     const zew::Polecenie p{IDX("MI_ZEW"), sloty::zew::kWyslijDoKolektora, {{"TYP_DOKUMENTU", "WYDANIE"}},
//                            zew::Potem::Wiersz};
//     zew::Wykonaj(*this, p);

#include "uAppInterface.h"

#include <initializer_list>
#include <utility>

class QAction;
class QMenu;
class QWidget;
class TxfmLista;

namespace zew {

// What a list does after a command whose result is positive.
enum class Potem {
    Nic,
    Lista,         // Refresh(0)
    Zamowienie,    // Refresh on the order
    Wiersz,        // the current row in place
    ListaZawsze,   // Refresh(0) whatever the result
};

// A command: the logic object's identifier and slot, its parameters, what follows, and whether it
// runs with order id 0 (no current order needed).
struct Polecenie
{
    int logika;
    int slot;
    std::initializer_list<std::pair<const char *, const char *>> parametry;
    Potem potem;
    bool bezZamowienia = false;
};

// Runs the command for the list's current order through TLog::OperacjaObiektu (a missing object
// answers -1 with a WARN line) with a fresh result map; nothing without a current order. The result,
// 0 when not run.
int Wykonaj(TxfmLista &lista, const Polecenie &p);
// The keys of the list's parameters, each only when absent (the opener's value wins).
void UzupelnijKlucze(TxfmLista &lista, std::initializer_list<std::pair<const char *, QString>> klucze);
// The key of the system document kind as decimal text.
QString Rodzaj(const char *kod);
// A pop-up menu drawn by the list's painter, its items named and captioned (UTF-8) in order.
struct Pozycja
{
    QAction **akcja;
    const char *nazwa;
    const char *tekst;
};
QMenu *Menu(QWidget *wlasciciel, const char *nazwa, std::initializer_list<Pozycja> pozycje);
// The generated grid of the collector tab re-read (REFRESH_PRESENTATION_ENTITY over the frame name).
void OdswiezKolektor(const char *ramka);
// "Czy oznaczyć wszystkie pozycje zamówienia jako zrealizowane?" answered "Tak".
bool PotwierdzRealizacje();

// A dependent list of a detail page: the frame, logic and SQL identifiers and its parameters.
struct Zakladka
{
    QWidget *strona;
    int ramka, logika, widok;
    TAppMapa parametry;
};
// The list's tab set made once; each page visible now gets its list (made when first shown) on the
// master key ID, a page hidden now none for the list's life.
void Zakladki(TxfmLista &lista, std::initializer_list<Zakladka> zakladki);

}   // namespace zew
