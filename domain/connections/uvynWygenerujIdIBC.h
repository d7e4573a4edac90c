// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DB_WYGENERUJ_ID: a new key from a generator. "GENERATOR" names it (a plain identifier: letters,
// digits, "_" and "$", a letter first); it runs on the connection "MAIN" whatever else the map names.
// The new value; -1 for a name that is no plain identifier (logged, nothing run) or a failed query;
// -2 when there is no connection "MAIN" or it cannot be opened.

#include "pkgTarvo_export.h"
#include "uvynAction.h"

class PKGTARVO_EXPORT TvynWygenerujIdIBC : public TvynAction
{
public:
    TvynWygenerujIdIBC();
    QVariant Action(TvynParametry *p) override;
};
