// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the generated-view actions ("TARVO_PREZENTACJA_...") share: their defaults go into the caller's
// map only where the caller left the key, then PRESENTATION_GENERATOR runs with the same map.
//     const vynDomyslnaDef domyslne[] = {{"VIEW", "V_..."}, {"GUI", "DEV_EXPRESS_GRID"}};
//     vynUruchomPrezentacje(IF, p, domyslne);

#include "pkgTarvo_export.h"

#include <QString>
#include <span>

class TvynInterface;
class TvynParametry;

struct vynDomyslnaDef
{
    const char *klucz;
    const char *wartosc;
};

// Inserts the defaults the map lacks and runs PRESENTATION_GENERATOR; the generator's result is dropped.
PKGTARVO_EXPORT void vynUruchomPrezentacje(TvynInterface *registry, TvynParametry *p,
                                           std::span<const vynDomyslnaDef> domyslne);
// The logged-in user's settings folder: SETTINGS_DIRECTORY + "user_" + the user's ID + "/" ("" while
// the settings folder is not known).
PKGTARVO_EXPORT QString vynFolderUstawienUzytkownika();
