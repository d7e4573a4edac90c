// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AppLog: the login of the program and what goes with it: choosing a database definition of
// "bazy.ini", connecting the data module's main and binaries back-ends with the version checks,
// authenticating the user, identifying this workstation and the update check of a database that
// is newer than the program.
//
// The program's start, in this order (after the dictionary and the plug-ins are registered):
//     QString baza;
//     const int uzytkownik = AppLog::Zaloguj(AppDM->BazyIni.get(), baza, okno);
//     if (uzytkownik <= 0) ... end the program
//     AppDM->SetDBAliasName(AppData->Val(mapy::kSesja, "BAZA"));
//     if (AppLog::WczytajNumerStanowiska(okno) <= 0) ... end the program
//
// A definition of "bazy.ini" is one section named by the definition: "lokalizacja" (the main
// database file as the server sees it), "serwer" (empty: the embedded engine), "konfiguracja"
// (the folder of the users' settings; a relative one lies in the base folder), "dbuzytkownik",
// "dbhaslo" (enciphered with INI_KEY; only a definition without the program's own user keeps the
// administrator), "stanowisko" and "stanowisko_produkcyjne" (this workstation's ids in that
// database) and "komputer" (the computer they belong to, DefinicjaTegoKomputera).

#include "Attempts.h"
#include "uAppLog.h"

class QByteArray;
class QWidget;
class TvynInterface;

namespace vyn::fb {
struct FbConnectParams;
struct FbError;
struct FbOds;
struct FbVersion;
}   // namespace vyn::fb
namespace vyn::rtl {
class IniFile;
}

namespace AppLog {

// Results of PolaczZBaza.
enum KodPolaczenia : int {
    plcPolaczono = 0,
    plcBrakPolaczenia = -2,   // the main or the binaries database did not open
    plcNieznanyBlad = -3,
    plcBladRozlaczenia = -4,   // closing the previous connection failed
    plcBrakWersjiProgramu = -5,
    plcBrakWersjiBazy = -6,
    plcBazaNowsza = -7,               // newer than the program and not accepting it: the update check
    plcKonwersja = -8,                // older than the program: it must be converted
    plcAktualizacja = -9,             // being converted right now
    plcBrakObiektuPolaczenia = -11,   // the server check got no connection
    plcWersjaKlienta = -12,           // client library outside the supported line
    plcWersjaSerwera = -13,
    plcWersjaOds = -14,    // on-disk structure
    plcBazaZajeta = -15,   // the database file is held by another program
};

// The login: returns the logged-in user's id, 0 when nobody logged in. `baza` receives the name of
// the definition the last connection used (empty at first). Windows it opens belong to `owner`.
// After three failed attempts it says that the program ends, with a WARNING line; an attempt held
// back by the wait after wrong passwords uses none.
// A first start without any definition offers to create a new database with its first
// administrator (or the configuration's database dialog "DI_BAZA" when a plug-in registered one).
PKGAPPBASE_EXPORT int Zaloguj(vyn::rtl::IniFile *bazy, QString &baza, QWidget *owner);

// The id of the active, ordinary account whose login is params "LOGIN" and whose password is params
// "HASLO"; 0 after showing NiepoprawneLogowanie, for an unknown login and a wrong password alike.
// A password stored in the former MD5 form is rewritten in the current form (SkrotHasla) on success.
PKGAPPBASE_EXPORT extern const QString NiepoprawneLogowanie;
// The wrong attempts of a login in a row are counted in the database (LOGOWANIA_NIEUDANE), so a
// restart does not forget them. From the fifth on, the next attempt of that login must wait, longer
// each time (1 s, 2 s, 4 s ... at most 30 s, by the database's clock since the last one): params
// "_@CZEKAJ_MS" tells the wait after such a failure, and an attempt made before it is over is not
// checked (no message; "_@WSTRZYMANA" = "1" and the wait left), each with a WARNING line naming
// the login. The login window counts the wait down. A success forgets the count; a login without
// wrong attempts never waits.
PKGAPPBASE_EXPORT int AutentykacjaUzytkownika(TAppMapa *params);
// How many key derivations this process has run: every check of a password (HasloZgodne) runs
// exactly one, whatever the stored value is, so that no answer is quicker than another.
PKGAPPBASE_EXPORT int WyprowadzeniaKlucza();

// Connects DbT and DbTBin to the database of the definition (keys read as prefix + key) and checks
// the server (once AppData map 8 "PO_POLACZENIU_TESTOWYM" is 1) and the database version: one of
// KodPolaczenia. Shows nothing. A failure after the main connection opened leaves it open.
PKGAPPBASE_EXPORT int PolaczZBaza(vyn::rtl::IniFile *bazy, const QString &baza, const QString &prefiks);
// The back-ends connect as the definition's own program user ("dbuzytkownik_programu",
// "dbhaslo_programu") with the role RolaProgramu(); a definition without it connects as its
// "dbuzytkownik" as before, with a WARNING line in the log.
// The definition's administrator ("dbuzytkownik", "dbhaslo") and the main database, for what the
// program's user may not do (a backup): the user is empty when the definition names none. Kept
// from PolaczZBaza until RozlaczBaze.
PKGAPPBASE_EXPORT vyn::fb::FbConnectParams AdministratorBazy();
// Disconnects the binaries, then the main back-end; true when the main one closed without error.
PKGAPPBASE_EXPORT bool RozlaczBaze();
// The text the login shows for a result of PolaczZBaza; empty for 0 and -7.
PKGAPPBASE_EXPORT QString KomunikatPolaczenia(int kod);
// Why the last PolaczZBaza to a server could not connect (server not answering, user or password
// refused, no such database file on the server); empty for a local database or an open connection.
PKGAPPBASE_EXPORT QString PrzyczynaBrakuPolaczenia();
// The cause, in Polish, when the server `serwer` refused the user or password or did not answer, by
// the error of an attachment to it (or of its service); empty for any other error.
PKGAPPBASE_EXPORT QString PrzyczynaOdmowySerwera(const vyn::fb::FbError &blad, const QString &serwer);

// This workstation's id in the database of the data module's definition (GetDBAliasName),
// registering the computer on its first use there by the administrator or a holder of the
// configuration right (UPR_ADM_KNF): through the workstation form of MI_KMP, silently when no form
// is registered. Anyone else registers nothing and is told so. The proposed code is the host name,
// with the first free suffix ("-2", "-3" ...) when another workstation holds it. 0 or less when it is
// not registered.
PKGAPPBASE_EXPORT int WczytajNumerStanowiska(QWidget *owner);
// This computer, as its definitions record it under "komputer" (the system's machine id, else
// the host name).
PKGAPPBASE_EXPORT QString IdentyfikatorKomputera();
// A definition copied from another computer (its "komputer" names another) loses that computer's
// "stanowisko", "stanowisko_produkcyjne" and "konfiguracja", so this one registers as a workstation
// of its own with its own settings folder; true then. The definition then names this computer.
PKGAPPBASE_EXPORT bool DefinicjaTegoKomputera(vyn::rtl::IniFile *bazy, const QString &sekcja);
// The administrator's registration: the workstation form on a new row with the proposal; the
// saved row's id, 0 or less when not saved.
PKGAPPBASE_EXPORT int RejestracjaKomputera(TAppMapa *propozycja, QWidget *owner);

// The update check of a database newer than the program (both arguments are not used). Offers the
// installer stored in INSTALATOR when it is newer than the program; it runs only when its signature
// (INSTALATOR.PODPIS) verifies with the installation's public key. Always 0.
PKGAPPBASE_EXPORT int SprawdzAktualizacje(vyn::rtl::IniFile *bazy, const QString &baza);
// True once an update check has started an installer and asked the program to end.
PKGAPPBASE_EXPORT bool ZadanoZakonczenia();
// Back to the start's state, no ending asked for: a test program runs the check and then logs in again.
PKGAPPBASE_EXPORT void CofnijZakonczenie();
// Whether the signature (Ed25519, 64 bytes) is the installation's update key's signature of the
// file's bytes. The public key is the installation setting INSTALLER_PUBLIC_KEY (Base64 of its
// 32 bytes); without it nothing verifies.
PKGAPPBASE_EXPORT bool PodpisInstalatoraPoprawny(const QString &plik, const QByteArray &podpis);

// The own company's contractor row (FIRMA = 1 of MI_KNT) into AppData's firm map, its tax number
// under "NIP"; the map stays empty without the table or the row. The login calls it when the
// configuration has no function of its own for it.
PKGAPPBASE_EXPORT void WczytajDaneFirmy();

// The user map (AppData map 1) of user id: exactly his row of MI_UZT (empty for an id of no row) and
// UPRAWNIENIA. The login runs it when no plug-in registers "Uzt_WypelnijKontenerUzytkownika"; the
// users' logic runs it for that function. It reads through the records as they are bound: inside a
// transaction of the users' logic it sees that transaction's rows.
PKGAPPBASE_EXPORT void WypelnijKontenerUzytkownika(int uzytkownik);
// UPRAWNIENIA of the user map: the codes of the rights granted to user id (AKTYWNE 1 of
// V_UZYTKOWNICY_UPRAWNIENIA, by KOLEJNOSC) joined by commas; empty when none is granted.
PKGAPPBASE_EXPORT void WczytajUprawnienia(int uzytkownik);

}   // namespace AppLog

// Registers the actions the login runs by name, unless registered already (Zaloguj makes sure of
// them; the program may register them, or its own of the same names, earlier):
//   SERVER_PROPERTIES  object "CONNECTION" (a TvynDbTechIBC) -> 0, or -11 (no connection), -12
//                      (client library), -13 (server), -14 (on-disk structure); the last failing
//                      check wins. The program works with the Firebird 3.0 line, ODS 12.0.
//   WERSJA_PLIKU       "NAZWA_PLIKU" (a full file name) -> "WERSJA_PLIKU" = the version compiled
//                      into the file ("1.0.0.1"), result 1; -1 after a message when it is missing.
PKGAPPBASE_EXPORT void RejestrujAkcjeLogowania(TvynInterface *registry);
// The server's version from its version text ("LI-V3.0.11.33637 Firebird 3.0"): the part after the
// first "-V" up to the blank before "Firebird"; 0.0.0.0 for a text without them.
PKGAPPBASE_EXPORT vyn::fb::FbVersion WersjaSerwera(const QString &tekst);
// The result of SERVER_PROPERTIES for these versions.
PKGAPPBASE_EXPORT int KodWersjiSerwera(const vyn::fb::FbVersion &klient, const vyn::fb::FbVersion &serwer,
                                       const vyn::fb::FbOds &ods);
