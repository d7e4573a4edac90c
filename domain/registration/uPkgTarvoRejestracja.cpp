// SPDX-License-Identifier: GPL-3.0-or-later
#include "uPkgTarvoRejestracja.h"

#include "uvynAplikacjaKomunikat.h"
#include "uvynDbActionSupport.h"
#include "uvynDbConnectionActions.h"
#include "uvynDbQueryActions.h"
#include "uvynEditRepository.h"
#include "uvynInterface.h"
#include "uvynKodyBledowFirebird.h"
#include "uvynPresentationGenerator.h"
#include "uvynWygenerujIdIBC.h"

using vyn::domain::zarejestruj;

// The names are what callers pass to Exe as text, as vynUruchomPrezentacje does with
// PRESENTATION_GENERATOR. Changing one here compiles without complaint but leaves those callers
// without their action.
void RejestrujAkcjePkgTarvo(TvynInterface *registry)
{
    if (!registry)
        return;
    zarejestruj<TvynDbCreateIBC>(registry, QStringLiteral("DB_CREATE"));
    zarejestruj<TvynDbConnectIBC>(registry, QStringLiteral("DB_CONNECT"));
    zarejestruj<TvynDbDisconnectIBC>(registry, QStringLiteral("DB_DISCONNECT"));
    zarejestruj<TvynMakeQueryIBC>(registry, QStringLiteral("GET_QUERY"));
    zarejestruj<TvynModSqlIBC>(registry, QStringLiteral("MOD_SQL"));
    // TvynPkgTarvoActions registers this class under the same name as well, so either may run
    // first with the same outcome.
    zarejestruj<TvynWygenerujIdIBC>(registry, QStringLiteral("DB_WYGENERUJ_ID"));
    zarejestruj<TvynSelRecordIBC>(registry, QStringLiteral("SELECT_RECORD"));
    zarejestruj<TvynSimpleSelectIBC>(registry, QStringLiteral("DB_SIMPLE_SELECT"));
    // SELECT_RECORD and SEL_RECORD_IBC are two different classes, TvynSelRecordIBC and
    // TvynSelRecordMapIBC, and cannot be swapped.
    zarejestruj<TvynSelRecordMapIBC>(registry, QStringLiteral("SEL_RECORD_IBC"));
    zarejestruj<TvynChangeQueryContent>(registry, QStringLiteral("CHANGE_QUERY_CONTENT"));
    zarejestruj<TvynGetDataSet>(registry, QStringLiteral("GET_DATASET"));
    zarejestruj<TvynKodyBledowFirebird_Action>(registry, QStringLiteral("KODY_BLEDOW_FIREBIRD"));
    // KODY_BLEDOW_FIREBIRD runs this action by name to show its text. The name is looked up at run
    // time, so the order of these two registrations does not matter.
    zarejestruj<TvynAplikacjaKomunikat>(registry, QStringLiteral("APLIKACJA_KOMUNIKAT"));
    // Passes a bare pointer, and the registry keeps the ownership of its log, so the pointer is
    // good only while that log exists. It is set before the edit-style actions are registered, so
    // they cannot be run from the registry ahead of it.
    TvynEditRepository::setLog(registry->Log.get());
    zarejestruj<SetUpEditStyles>(registry, QStringLiteral("SET_UP_EDIT_STYLES"));
    zarejestruj<TvynGetEditStyle>(registry, QStringLiteral("GET_EDIT_STYLE"));
    zarejestruj<TvynGetDisplayFormat>(registry, QStringLiteral("GET_EDIT_DISPLAY_FORMAT"));
    zarejestruj<TvynPresentationGenerator>(registry, QStringLiteral("PRESENTATION_GENERATOR"));
    zarejestruj<TvynPresentationRefresh>(registry, QStringLiteral("REFRESH_PRESENTATION_ENTITY"));
    zarejestruj<TvynPresentationPobierzId>(registry, QStringLiteral("PRESENTATION_ENTITY_SELECTED_ID"));
    zarejestruj<TvynPresentationUstawId>(registry, QStringLiteral("FOCUS_ON_RECORD"));
    zarejestruj<TvynDevGridEntityZapiszUklad>(registry, QStringLiteral("GRID_ZAPISZ_INI"));
    zarejestruj<TvynDevGridEntityWczytajUklad>(registry, QStringLiteral("GRID_WCZYTAJ_INI"));
}
