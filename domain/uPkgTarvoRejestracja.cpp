// SPDX-License-Identifier: GPL-3.0-or-later
#include "uPkgTarvoRejestracja.h"

#include "uvynAplikacjaKomunikat.h"
#include "uvynDbConnectionActions.h"
#include "uvynDbQueryActions.h"
#include "uvynEditRepository.h"
#include "uvynInterface.h"
#include "uvynKodyBledowFirebird.h"

#include <memory>

namespace {

// Creates an action and offers it to the registry under the name. The registry is dereferenced
// without a test, so the caller has to check it first, as RejestrujAkcjePkgTarvo does.
template <class T>
void zarejestruj(TvynInterface *registry, const QString &nazwa)
{
    std::unique_ptr<T> akcja(vynNew<T>());
    // Ownership passes only when ActReg returns true. A refused action stays with the unique_ptr
    // and is deleted on return; without release() an accepted one would be deleted while the
    // registry still holds it.
    if (registry->ActReg(nazwa, akcja.get()))
        akcja.release();   // the registry owns it now
}

} // namespace

void RejestrujAkcjePkgTarvo(TvynInterface *registry)
{
    if (!registry)
        return;
    zarejestruj<TvynDbCreateIBC>(registry, QStringLiteral("DB_CREATE"));
    zarejestruj<TvynDbConnectIBC>(registry, QStringLiteral("DB_CONNECT"));
    zarejestruj<TvynDbDisconnectIBC>(registry, QStringLiteral("DB_DISCONNECT"));
    zarejestruj<TvynMakeQueryIBC>(registry, QStringLiteral("GET_QUERY"));
    zarejestruj<TvynModSqlIBC>(registry, QStringLiteral("MOD_SQL"));
    zarejestruj<TvynSelRecordIBC>(registry, QStringLiteral("SELECT_RECORD"));
    zarejestruj<TvynSimpleSelectIBC>(registry, QStringLiteral("DB_SIMPLE_SELECT"));
    zarejestruj<TvynSelRecordMapIBC>(registry, QStringLiteral("SEL_RECORD_IBC"));
    zarejestruj<TvynChangeQueryContent>(registry, QStringLiteral("CHANGE_QUERY_CONTENT"));
    zarejestruj<TvynGetDataSet>(registry, QStringLiteral("GET_DATASET"));
    zarejestruj<TvynKodyBledowFirebird_Action>(registry, QStringLiteral("KODY_BLEDOW_FIREBIRD"));
    // TvynKodyBledowFirebird_Action shows its text by running this name through the registry.
    zarejestruj<TvynAplikacjaKomunikat>(registry, QStringLiteral("APLIKACJA_KOMUNIKAT"));
    // The log stays owned by the registry; the edit repository receives only a bare pointer, so it
    // must not use it after the registry's log is gone.
    TvynEditRepository::setLog(registry->Log.get());
    zarejestruj<SetUpEditStyles>(registry, QStringLiteral("SET_UP_EDIT_STYLES"));
    zarejestruj<TvynGetEditStyle>(registry, QStringLiteral("GET_EDIT_STYLE"));
    zarejestruj<TvynGetDisplayFormat>(registry, QStringLiteral("GET_EDIT_DISPLAY_FORMAT"));
}
