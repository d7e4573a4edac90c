// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step makers of the registration step, shared by its units (internal to TarvoFree).

#include "uRejestracja.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"

#include <functional>
#include <memory>

namespace tarvo {

using Krok = std::function<void()>;

inline int numer(const QString &nazwa)
{
    return AppIF && AppIF->IConst ? AppIF->IConst(nazwa) : 0;
}

template <class T>
Krok akcja(const QString &nazwa)
{
    return [nazwa] {
        std::unique_ptr<T> obiekt(vynNew<T>());
        if (IF->ActReg(nazwa, obiekt.get()))
            obiekt.release();   // the registry's now
    };
}

// The frame creator of T under "<prefix><n>_FRAME_CREATE", and its list-frame creator in the table.
template <class T, class Tablica>
Krok ramka(const QString &identyfikator, Tablica *tablica)
{
    return [identyfikator, tablica] {
        const int n = numer(identyfikator);
        if (tablica)
            tablica->InsOvr(n, &UtworzRamkeListy<T>);
        akcja<TvynFrameCreator<T>>(identyfikator.left(3) + QString::number(n) + QStringLiteral("_FRAME_CREATE"))();
    };
}

// The dynamic pivot's creators (PV_DYN), made in their own unit: the pivot's header and the local
// database's clash on a type name.
Krok ramkaDynPivot(const QString &identyfikator);

// The frame creator and list-frame creator of a frame of the shared product windows (MI_ANALIZY,
// MI_INFO, MI_TST, the two browsers, MI_OPROGRAMIE), made in the same unit for the same reason; no step for any other identifier.
Krok ramkaOkienProduktu(const QString &identyfikator);

// The dialog opener of a dialog of the shared product windows (DI_OKRES, DI_ZGLOS_BLAD), made in
// the same unit for the same reason; no step for any other identifier.
Krok dialogOkienProduktu(const QString &identyfikator);

// The document remarks form's edit-form opener (MI_DEWUWAGI), made in the same unit for the same reason.
Krok edycjaUwagDokumentu(const QString &identyfikator);

}   // namespace tarvo
