// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registration of the actions of this package in a registry, called once by the program at start.

#include "pkgTarvo_export.h"

class TvynInterface;

// Registers, each under its name: DB_CREATE, DB_CONNECT, DB_DISCONNECT, GET_QUERY, MOD_SQL, DB_WYGENERUJ_ID,
// SELECT_RECORD, DB_SIMPLE_SELECT, SEL_RECORD_IBC, CHANGE_QUERY_CONTENT, GET_DATASET,
// KODY_BLEDOW_FIREBIRD, APLIKACJA_KOMUNIKAT (the message window of database errors; an action
// of that name registered before stays), SET_UP_EDIT_STYLES, GET_EDIT_STYLE, GET_EDIT_DISPLAY_FORMAT,
// PRESENTATION_GENERATOR, REFRESH_PRESENTATION_ENTITY, PRESENTATION_ENTITY_SELECTED_ID,
// FOCUS_ON_RECORD, GRID_ZAPISZ_INI and GRID_WCZYTAJ_INI. A name already registered keeps its first action.
PKGTARVO_EXPORT void RejestrujAkcjePkgTarvo(TvynInterface *registry);
