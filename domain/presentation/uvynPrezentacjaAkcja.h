// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the generated-view actions ("TARVO_PREZENTACJA_...") share: their defaults go into the caller's
// map only where the caller left the key, then PRESENTATION_GENERATOR runs with the same map.
//     const vynDomyslnaDef domyslne[] = {{"VIEW", "V_..."}, {"GUI", "DEV_EXPRESS_GRID"}};
//     vynUruchomPrezentacje(IF, p, domyslne);

#include "pkgTarvo_export.h"
#include "uvynAction.h"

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

// Where a generated-view action's INI_PATH points: nowhere, the program's folder (SCIEZKA_PROGRAMU) or the
// logged-in user's settings folder; read at each run.
enum class vynFolderUkladu { Brak, Program, Uzytkownik };

// One generated-view action as data. Its run inserts, where the caller left the key: VIEW, PARAM_SET,
// CONNECT_NAME "MAIN", FRAME_NAME, GUI, MULTI_SELECT (the integer 1, when wielokrotny), INI_PATH,
// GRID_ORDER_BY and WARUNEK (each when given), then runs PRESENTATION_GENERATOR; an empty result.
struct vynAkcjaPrezentacjiDef
{
    const char *nazwa;
    const char *widok;
    const char *zestaw;
    const char *ramka;
    const char *gui;
    vynFolderUkladu uklad = vynFolderUkladu::Brak;
    bool wielokrotny = false;
    const char *porzadek = nullptr;
    const char *warunek = nullptr;
};

// The action a row describes; registered under the row's name.
class PKGTARVO_EXPORT TvynPrezentacjaAkcja : public TvynAction
{
public:
    explicit TvynPrezentacjaAkcja(const vynAkcjaPrezentacjiDef &def);
    QVariant Action(TvynParametry *p) override;
    const vynAkcjaPrezentacjiDef &definicja() const { return m_def; }

private:
    const vynAkcjaPrezentacjiDef &m_def;   // a row of a static table
};

// Registers one action per row, in order; a name already registered keeps its first action.
PKGTARVO_EXPORT void vynZarejestrujPrezentacje(TvynInterface *registry, std::span<const vynAkcjaPrezentacjiDef> akcje);
