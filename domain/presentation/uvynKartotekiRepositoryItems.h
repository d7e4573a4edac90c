// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lookup lists of the master tables, built into the edit repository cxerMain by the constructor
// (after the login: the queries run on the connection "MAIN"); each stores the record's ID. Each
// item is built on its own: a query the server refuses is logged and leaves that item out (columns
// naming it keep their default editor); the others are still built. The object keeps nothing.

#include "pkgTarvo_export.h"

#include <span>

class TvynInterface;

// One lookup list: NAME, QUERY, LIST_FIELD_NAMES and NAZWA_CAPTION (KEY_FIELD_NAMES "ID",
// LIST_FIELD_INDEX "1").
struct vynListaDef
{
    const char *nazwa;
    const char *zapytanie;
    const char *pola;
    const char *opisNazwy;
};

class PKGTARVO_EXPORT TvynKartotekiRepositoryItems
{
public:
    explicit TvynKartotekiRepositoryItems(TvynInterface *registry);
};

// Builds the lists into cxerMain, owned by the application object; answers how many were built.
PKGTARVO_EXPORT int vynZbudujListy(TvynInterface *registry, std::span<const vynListaDef> listy);
