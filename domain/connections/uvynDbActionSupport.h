// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the parameter maps of the database actions, and registering actions (private to this library).

#include "Convert.h"
#include "uvynDbConnectionManager.h"
#include "uvynInterface.h"
#include "uvynObject.h"
#include "uvynParametry.h"

#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace vyn::domain {

// The text of a value; "" when absent.
inline QString tekst(TvynParametry *p, const QString &klucz)
{
    return vyn::rtl::VarToStr(p->Val(klucz));
}

// The connection named by "CONNECT_NAME"; null when absent or unknown.
inline TvynDbConnectionIBC *polaczenie(TvynParametry *p)
{
    return TvynDbConnectionManager::GetConnection(tekst(p, QStringLiteral("CONNECT_NAME")));
}

// Registers a new T (made from the arguments) under the name; a name already registered keeps its
// first action.
template <class T, class... A>
void zarejestruj(TvynInterface *registry, const QString &nazwa, A &&...args)
{
    std::unique_ptr<T> akcja(vynNew<T>(std::forward<A>(args)...));
    if (registry->ActReg(nazwa, akcja.get()))
        akcja.release();   // the registry owns it now
}

}   // namespace vyn::domain
