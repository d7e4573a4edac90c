// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AppKopieZapasowe: the backup of the database file made from a workstation, at most once a day
// for the whole database, logged in KOPIE_ZAPASOWE (row written once the backup is complete; the
// view V_KOPIE_ZAPASOWE dates it by the server's clock).
//
//     const int wynik = AppKopieZapasowe::Wykonaj(&parametry);   // > 0 made, 0 not needed today
//
// The backup runs through the Firebird service manager of the engine that serves the database:
// for a local database that is this process's embedded engine; for "host:path" the backup folder
// is a folder of the server's machine.

#include "pkgAppBase_export.h"

#include <QString>
#include <map>
#include <memory>

class QDateTime;

namespace AppKopieZapasowe {

// Results of Wykonaj below 1.
enum Wynik : int {
    kzpNiepotrzebna = 0,              // the day already has a backup
    kzpBrakStanowiska = -1,           // no KOMPUTERY row for the current workstation
    kzpBrakKatalogu = -2,             // the default backup folder cannot be created
    kzpBladZapisu = -3,               // the KOPIE_ZAPASOWE row cannot be written
    kzpBladKopii = -4,                // the backup failed (no row; any partial file is removed)
    kzpBladOdczytu = -5,              // the backups of the day cannot be counted
    kzpWTrakcie = -6,                 // another backup of the database into the folder is running
    kzpBrakKataloguStanowiska = -7,   // the workstation's given backup folder cannot be created
    kzpBrakUslugi = -8,               // the engine's backup service cannot be reached
    kzpBrakMiejsca = -9,              // no space left on the disk of the folder
    kzpKatalogTylkoDoOdczytu = -10,   // the folder cannot be written
    kzpKatalogSerwera = -11,          // a server cannot write its backup into the folder of its disk
    kzpOdmowaAdministratora = -12,    // the server refused the database administrator's login
    kzpBezAdministratora = -13,       // no administrator's login was given
};

// The Polish sentence of a result below 1, naming the folder (as MiejsceKopii names a file) and the
// cause; `stanowisko` is the code of the workstation whose backup runs (kzpWTrakcie).
PKGAPPBASE_EXPORT QString OpisWyniku(int wynik, const QString &lokalizacja, const QString &katalog,
                                     const QString &stanowisko = QString());

// The backup folder a workstation without one of its own uses: for a database on a server the
// folder "backup" beside the database file, on the server's disk; for a local one DEFAULT_BACKUP_PATH.
PKGAPPBASE_EXPORT QString DomyslnyKatalog(const QString &lokalizacja);

// The lock of one backup of a database into a folder while it runs, with the code of the workstation
// that holds it beside it; released (both files removed) when it goes.
class PKGAPPBASE_EXPORT TBlokadaKatalogu
{
public:
    TBlokadaKatalogu(const QString &katalog, const QString &lokalizacja);
    ~TBlokadaKatalogu();
    TBlokadaKatalogu(const TBlokadaKatalogu &) = delete;
    TBlokadaKatalogu &operator=(const TBlokadaKatalogu &) = delete;

    // 1 when taken for workstation `stanowisko`; kzpWTrakcie with `kto` the holder's code,
    // kzpKatalogTylkoDoOdczytu or kzpBladKopii otherwise.
    int Zajmij(const QString &stanowisko, QString &kto);

private:
    struct Dane;
    std::unique_ptr<Dane> d;
};

// The backup file's name: the database file's name (the location after its last "\" or "/",
// without a server's "host:"), "_v" + the program's database version, "_" + the start time as
// "yyyy-MM-dd", "_" + "hh-mm-ss", ".bak".
// NazwaPliku("C:\\db\\BAZA.FDB", "2.5.12", 2015-03-01 12:30:05) == "BAZA.FDB_v2.5.12_2015-03-01_12-30-05.bak"
PKGAPPBASE_EXPORT QString NazwaPliku(const QString &lokalizacja, const QString &wersja, const QDateTime &start);

// Where a backup file lies, for messages: "'<file>'" for a local database, "'<file>' na dysku serwera
// bazy danych <host>" for a database on a server (the file is on the server's disk).
PKGAPPBASE_EXPORT QString MiejsceKopii(const QString &lokalizacja, const QString &plik);
// The message after a backup: "Kopię zapasową bazy danych zapisano w pliku " + MiejsceKopii + ".".
PKGAPPBASE_EXPORT QString KomunikatKopii(const QString &lokalizacja, const QString &plik);

// Backups of any workstation dated the server's current date; -1 when they cannot be counted.
PKGAPPBASE_EXPORT int KopieZDzisiaj();

// Makes one backup of the connected database for the current workstation (AppData map 4 "ID"):
// unless "NO_DATE_CHECKING" is given and not "0", nothing is done when KopieZDzisiaj() is not 0.
// The folder is the workstation's SCIEZKA_KOPII_ZAPASOWYCH, or DomyslnyKatalog, created with every
// missing level when missing (owner-only; a server's folder must exist on its disk, writable by the
// server's user), the default then stored in the workstation's row. The attachments database ("bin_" companion) is
// backed up in the same run, beside the main file under "bin_" + its name. A local backup is
// written under the name + ".part" (owner-only) and both files are renamed when the engine reports
// both complete; a failure removes both. Partial files left in the folder by a run that died are
// removed first. Only then is the row saved (with its history row): a backup that failed or was
// killed does not count as the day's.
// A server's backup ("host:path") is written under its name on the server's machine.
// The id of the new KOPIE_ZAPASOWE row, or a Wynik. When given, `plik` receives the file's path and
// `powod` the OpisWyniku of a failure.
PKGAPPBASE_EXPORT int Wykonaj(const std::map<QString, QString> *parametry, QString *plik = nullptr,
                              QString *powod = nullptr);

}   // namespace AppKopieZapasowe
