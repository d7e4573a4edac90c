// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKlnZegar.h"

#include <utility>

namespace kln {

namespace {

TZegar &zegar()
{
    // Built on the first call, so the clock can be set or read even during static initialisation
    // elsewhere.
    static TZegar z;
    return z;
}

}   // namespace

QDateTime Teraz()
{
    const TZegar &z = zegar();
    return z ? z() : QDateTime::currentDateTime();
}

void UstawZegar(TZegar nowy)
{
    zegar() = std::move(nowy);
}

}   // namespace kln
