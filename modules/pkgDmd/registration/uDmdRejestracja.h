// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plug-in's registration table: the demand lists, the two dialogs, the MRP pivot and the logic
// objects by identifier, in the order registered.

#include "uvynRejestracjaModulu.h"

#include <vector>

const std::vector<TWierszRejestracji> &DmdTabelaRejestracji();

// While set, a list frame or pivot of the plug-in is being built (the flag of the MRP run).
class TTworzenieRamki
{
public:
    TTworzenieRamki();
    ~TTworzenieRamki();
    TTworzenieRamki(const TTworzenieRamki &) = delete;
    TTworzenieRamki &operator=(const TTworzenieRamki &) = delete;
};

// The list-frame or pivot creator of frame class T with the flag set while it builds.
template <class T>
TvynFrame *UtworzRamkeDmd(int logIndeks, int sqlIndeks, TAppMapa *params, QWidget *parent)
{
    const TTworzenieRamki tworzenie;
    return UtworzRamke<T>(logIndeks, sqlIndeks, params, parent);
}

// A list's window, frame and action steps (frame class T in window class W) whose creator sets the flag.
template <class T, class W>
TKlasyRejestracji ListaDmd()
{
    TKlasyRejestracji k = Lista<T, W>();
    k.ramka = &UtworzRamkeDmd<T>;
    return k;
}

// A pivot (or a frame with its action) whose creator sets the flag.
template <class T>
TKlasyRejestracji RamkaDmd()
{
    TKlasyRejestracji k = Pivot<T>();
    k.ramka = &UtworzRamkeDmd<T>;
    return k;
}
