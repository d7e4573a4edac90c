// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The package's own actions and their holder. Constructing a TvynPkgTarvoActions registers them in
// the registry (a name already registered keeps its action); the holder keeps nothing and may go at
// once, the actions stay.
//     "PKG_TARVO_FORMA_LISTA", "PKG_TARVO_WYGENERUJ_RAMKE"   do nothing; an unassigned result
//     "LISTA_BAZOWA_MAKE_WHERE_FROM_FILTER"                   the grid filter as a where clause
//                                                             (uvynDevGridEntity.h)
//     "DB_WYGENERUJ_ID"                                       a new key from a generator
//                                                             (uvynWygenerujIdIBC.h)

#include "pkgTarvo_export.h"
#include "uvynAction.h"

class TvynInterface;

class PKGTARVO_EXPORT TvynPkgTarvoActions_Forma_Lista : public TvynAction
{
public:
    TvynPkgTarvoActions_Forma_Lista();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT ThoPkgTarvoActions_Wygeneruj_Ramke : public TvynAction
{
public:
    ThoPkgTarvoActions_Wygeneruj_Ramke();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT TvynPkgTarvoActions
{
public:
    explicit TvynPkgTarvoActions(TvynInterface *registry);
};
