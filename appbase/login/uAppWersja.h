// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AppWersja: whether the program may work with a database, judged by the one row of WERSJA
// against the database version the program was built for (configuration group "_@BUILD_INFO",
// key WERSJA_BAZY), and whether the database is a test (alpha) one.
//
//     const int kod = AppWersja::SprawdzBaze(AppDM->DbT);   // 0: go on; the login reports the rest

#include "pkgAppBase_export.h"

#include <QString>
#include <map>

class TvynDbTech;

namespace AppWersja {

// Results of the check, in the order it tests them.
enum Wynik : int {
    wrsZgodna = 0,                // equal, or newer and still accepting this program
    wrsBrakWersjiProgramu = -5,   // the program carries no database version
    wrsBrakWersjiBazy = -6,       // WERSJA_PELNA empty or all zeros
    wrsBazaNowsza = -7,           // newer and WERSJA_KOMPATYBILNA is not this program's version
    wrsKonwersja = -8,            // older, or WERSJA_PELNA has four or more parts
    wrsAktualizacja = -9,         // AKTUALIZACJA is "1", empty or absent: a conversion is running
};

// The version the program was built for: WERSJA_BAZY of "_@BUILD_INFO" in the registry.
PKGAPPBASE_EXPORT QString WersjaProgramu();

// The code for a WERSJA row (column name to text) against the program's version.
PKGAPPBASE_EXPORT int SprawdzWersje(const QString &wersjaProgramu, const std::map<QString, QString> &wiersz);

// Reads the first row of WERSJA through the back-end and checks it against WersjaProgramu().
// A row that cannot be read counts as one whose conversion is running (-9).
PKGAPPBASE_EXPORT int SprawdzBaze(TvynDbTech *dbt);

// True when WERSJA_ALFA of the first WERSJA row (read through the dictionary record of MI_WRS)
// is "1"; false for any other value, no row or a failed read.
PKGAPPBASE_EXPORT bool BazaTestowa();
// The information the main window shows after logging in to a test database.
PKGAPPBASE_EXPORT QString KomunikatBazyTestowej();

}   // namespace AppWersja
