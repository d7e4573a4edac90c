// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynPkgTarvoActions.h"

#include "uvynDbActionSupport.h"
#include "uvynDevGridEntity.h"
#include "uvynWygenerujIdIBC.h"

using vyn::domain::zarejestruj;

TvynPkgTarvoActions_Forma_Lista::TvynPkgTarvoActions_Forma_Lista() : TvynAction(QStringLiteral("PKG_TARVO_FORMA_LISTA"))
{}

// The parameters are not looked at, so even a null map is accepted; callers get an invalid
// QVariant, not 0 or 1.
QVariant TvynPkgTarvoActions_Forma_Lista::Action(TvynParametry *)
{
    return QVariant();
}

ThoPkgTarvoActions_Wygeneruj_Ramke::ThoPkgTarvoActions_Wygeneruj_Ramke()
    : TvynAction(QStringLiteral("PKG_TARVO_WYGENERUJ_RAMKE"))
{}

QVariant ThoPkgTarvoActions_Wygeneruj_Ramke::Action(TvynParametry *)
{
    return QVariant();
}

// All the work is done in the constructor, and with a null registry it registers nothing. The
// class has no data members, so a temporary object is enough to call it.
TvynPkgTarvoActions::TvynPkgTarvoActions(TvynInterface *registry)
{
    if (!registry)
        return;
    zarejestruj<TvynPkgTarvoActions_Forma_Lista>(registry, QStringLiteral("PKG_TARVO_FORMA_LISTA"));
    zarejestruj<ThoPkgTarvoActions_Wygeneruj_Ramke>(registry, QStringLiteral("PKG_TARVO_WYGENERUJ_RAMKE"));
    // The only name here without the PKG_TARVO_ or DB_ prefix; its class comes from
    // uvynDevGridEntity.h.
    zarejestruj<TvynPkgTarvoActions_Lista_Bazowa_Make_Where_From_Filter>(
        registry, QStringLiteral("LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER"));
    zarejestruj<TvynWygenerujIdIBC>(registry, QStringLiteral("DB_WYGENERUJ_ID"));
}
