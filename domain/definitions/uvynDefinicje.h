// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Definitions as data: rows that describe table and view descriptions (fields, foreign keys, column
// order, joins) and presentation sets, and the one reader that turns the rows into the framework's
// objects and files them in MTabel and MPrezentacji.
//     const vynPoleDef pola[] = {{"ID", " D_ID", " OPIS=ID, GENERATOR=G_OKN_ID,", " AUTOINCREMENT, "}};
//     vynZbudujTabele(IF, {"OSOBY_KONTAKTOWE", "OKN", pola, "KONTRAHENCI=FK_KNT"});
// Texts are passed to the setters exactly as written (UTF-8). Per field the calls are setPole,
// setDomena (when a domain is given), setParametry, setAtrybuty, then setParametr "SQL" (when given);
// then foreign keys and column order (tables) or the joins (views); then the manager's add. A name
// already filed keeps its first object; the later one is freed. Main thread only.

#include "pkgTarvo_export.h"
#include "uvynSingletonManager.h"

#include <memory>
#include <span>

class TvynInterface;

// One field: name, domain (null: none set), parameter text, attribute text (null: none set), "SQL"
// (null: none).
struct vynPoleDef
{
    const char *pole;
    const char *domena;
    const char *parametry;
    const char *atrybuty;
    const char *sql = nullptr;
};

// A table description; null foreign keys or column order: not set.
struct vynTabelaDef
{
    const char *nazwa;
    const char *alias;
    std::span<const vynPoleDef> pola;
    const char *kluczeObce = nullptr;
    const char *kolejnosc = nullptr;
};

// One join: the referenced description, the one holding the foreign key, the keyword.
struct vynPolaczenieDef
{
    const char *pierwsza;
    const char *druga;
    const char *operacja;
};

// A view description: its joins in order, its computed fields and its alias (null: none).
struct vynWidokDef
{
    const char *nazwa;
    std::span<const vynPolaczenieDef> polaczenia;
    std::span<const vynPoleDef> pola;
    const char *alias = nullptr;
};

// One entry of a presentation set; null attributes: not set.
struct vynWpisDef
{
    const char *tabela;
    const char *pole;
    const char *parametry;
    const char *atrybuty = nullptr;
};

// A presentation set built entry by entry ("0", "1", ...); null main table: none.
struct vynZestawDef
{
    const char *nazwa;
    std::span<const vynWpisDef> wpisy;
    const char *tabelaGlowna = nullptr;
};

// A presentation set generated from a description; null main table: none; mapuj runs the relation
// mapping once more after the main table is set.
struct vynZestawGenerowanyDef
{
    const char *nazwa;
    const char *zrodlo;
    const char *pola;
    bool include;
    const char *tabelaGlowna = nullptr;
    bool mapuj = false;
};

// Files the object in the manager, which keeps it for the rest of the run; false, and the object
// freed, when the name is taken.
template <class T, class D>
bool vynZloz(TvynSingletonManager<T> *menedzer, std::unique_ptr<D> obiekt)
{
    menedzer->add(obiekt.get());
    if (menedzer->get(obiekt->getName()) != obiekt.get())
        return false;
    obiekt.release();   // the manager's now
    return true;
}

// Each builds the object, files it and answers whether it was filed (false: the name was taken).
PKGTARVO_EXPORT bool vynZbudujTabele(TvynInterface *registry, const vynTabelaDef &def);
PKGTARVO_EXPORT bool vynZbudujWidok(TvynInterface *registry, const vynWidokDef &def);
PKGTARVO_EXPORT bool vynZbudujZestaw(TvynInterface *registry, const vynZestawDef &def);
PKGTARVO_EXPORT bool vynZbudujZestaw(TvynInterface *registry, const vynZestawGenerowanyDef &def);
