// SPDX-License-Identifier: GPL-3.0-or-later
// AppLog: the connection of the data module's back-ends to a database definition, with the checks
// of the server and of the database version, and the actions the check runs by name.
#include "uAppLogLogin.h"
#include "uAppLogLoginPomoc.h"

#include "FbAttachment.h"
#include "FbConnectTimeout.h"
#include "FbScript.h"
#include "FbService.h"
#include "IniFile.h"
#include "Paths.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogPomoc.h"
#include "uAppWersja.h"
#include "uvynAction.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "uvynVersion.h"
#include "ufrBazaNowa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The supported Firebird line: versions from `od` up to, not including, `do_`.
const TvynVersion kFirebirdOd(3, 0, 0, 0);
const TvynVersion kFirebirdDo(3, 1, 0, 0);
// The on-disk structure must match exactly, major and minor; unlike the versions it has no range.
constexpr int kOdsMajor = 12;
constexpr int kOdsMinor = 0;

bool wspierana(const vyn::fb::FbVersion &v)
{
    const TvynVersion wersja(v.major, v.minor, v.release, v.build);
    return wersja >= kFirebirdOd && wersja < kFirebirdDo;
}

// Collects the three versions from an open connection and leaves the judgement to
// KodWersjiSerwera, which can thus be called without a database.
class TAppServerProperties : public TvynAction
{
public:
    TAppServerProperties() : TvynAction(QStringLiteral("SERVER_PROPERTIES")) {}

    QVariant Action(TvynParametry *p) override
    {
        // The cast gives null for a missing object and for one of another type, so both end as
        // -11, like a back-end without a main connection.
        auto *dbt = dynamic_cast<TvynDbTechIBC *>(p->Obiekty.Val(QStringLiteral("CONNECTION")));
        vyn::fb::FbAttachment *polaczenie = dbt ? dbt->MainConnection() : nullptr;
        if (!polaczenie)
            return int(AppLog::plcBrakObiektuPolaczenia);
        return KodWersjiSerwera(vyn::fb::FbAttachment::clientVersion(), WersjaSerwera(polaczenie->serverVersion().text),
                                polaczenie->ods());
    }
};

class TAppWersjaPliku : public TvynAction
{
public:
    TAppWersjaPliku() : TvynAction(QStringLiteral("WERSJA_PLIKU")) {}

    QVariant Action(TvynParametry *p) override
    {
        const QString plik = p->Val(QStringLiteral("NAZWA_PLIKU")).toString();
        // A folder of that name counts as missing too. The user sees the message here, so the
        // caller has only the -1 to handle.
        if (plik.isEmpty() || !QFileInfo(plik).isFile()) {
            IF->Msg(QStringLiteral("BŁĄD: Nie odnaleziono wymaganego pliku ") + plik + u'.');
            return -1;
        }
        // A version already in the map stays.
        p->Ins(QStringLiteral("WERSJA_PLIKU"), TAppConst::FileVersion(plik));
        return 1;
    }
};

// Registers a new T under the name unless the name is taken, so an action the program registered
// earlier stays in force. The container's existence is tested first because Val is dereferenced.
template <class T>
void zarejestruj(TvynInterface *registry, const QString &nazwa)
{
    if (!registry->Kontenery.Exs(QStringLiteral("TvynAction"))
        || !registry->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(nazwa))
        registry->ActReg(nazwa, vynNew<T>());
}

}   // namespace

vyn::fb::FbVersion WersjaSerwera(const QString &tekst)
{
    // "LI-V3.0.11.33637 Firebird 3.0": from after the first "-V" up to the blank before "Firebird".
    vyn::fb::FbVersion v;
    // The full text is kept even when no version can be read from it.
    v.text = tekst;
    const qsizetype od = tekst.indexOf(QStringLiteral("-V"));
    const qsizetype firebird = tekst.indexOf(QStringLiteral("Firebird"));
    // Covers a missing "-V", a missing "Firebird" and one that starts too early. With "Firebird"
    // directly after "-V" the length below would be -1, which mid takes as the whole rest of the
    // text.
    if (od < 0 || firebird <= od + 2)
        return v;
    // In "LI-V3.0.11.33637 Firebird 3.0" "-V" is at 2 and "Firebird" at 17, so 12 characters are
    // taken from position 4: "3.0.11.33637".
    const TvynVersion wersja(tekst.mid(od + 2, firebird - 1 - (od + 2)));
    wersja.AsInteger(v.major, v.minor, v.release, v.build);
    return v;
}

// Each test overwrites the result of the one before, so their order sets the priority. A client
// 4.0 with a good server and structure gives -12; the same client with structure 13.0 gives -14.
int KodWersjiSerwera(const vyn::fb::FbVersion &klient, const vyn::fb::FbVersion &serwer, const vyn::fb::FbOds &ods)
{
    int kod = AppLog::plcPolaczono;
    if (!wspierana(klient))
        kod = AppLog::plcWersjaKlienta;
    if (!wspierana(serwer))
        kod = AppLog::plcWersjaSerwera;
    if (ods.major != kOdsMajor || ods.minor != kOdsMinor)
        kod = AppLog::plcWersjaOds;
    return kod;
}

void RejestrujAkcjeLogowania(TvynInterface *registry)
{
    if (!registry)
        return;
    zarejestruj<TAppWersjaPliku>(registry, QStringLiteral("WERSJA_PLIKU"));
    zarejestruj<TAppServerProperties>(registry, QStringLiteral("SERVER_PROPERTIES"));
}

namespace AppLogLogin {

QString Stala(const QString &nazwa)
{
    return AppIF && AppIF->AppConst ? AppIF->AppConst->Const(nazwa) : QString();
}

// Goes through the two copies key by key: a base folder file that exists but lacks the key, or
// holds only blanks there, still lets the shipped copy answer.
QString UstawienieInstalacji(const QString &klucz)
{
    const QString sekcja = QStringLiteral("install");
    const QString nazwa = TAppConst::InstallFileName();
    for (const QString &plik : {vyn::rtl::basePath(nazwa), QString(vyn::rtl::programFolder() + u'/' + nazwa)}) {
        if (!QFile::exists(plik))
            continue;
        const QString wartosc = vyn::rtl::IniFile(plik).ReadString(sekcja, klucz, QString()).trimmed();
        if (!wartosc.isEmpty())
            return wartosc;
    }
    return QString();
}

QString FolderBezwzgledny(const QString &folder)
{
    // An absolute folder passes through unchanged apart from the cleaning of "." and "..". An
    // empty one gives the base folder itself, so callers must test for empty first.
    return QDir::cleanPath(QDir(vyn::rtl::baseFolder()).absoluteFilePath(folder));
}

}   // namespace AppLogLogin

namespace AppLog {

namespace {

// The definition's "upgrade" folder; a definition without a configuration folder has none.
void utworzFolderAktualizacji(const QString &konfiguracja)
{
    // Without this test an empty setting would resolve to the base folder and "upgrade" would be
    // created there.
    if (konfiguracja.trimmed().isEmpty())
        return;
    vyn::rtl::makeOwnerOnlyPath(AppLogLogin::FolderBezwzgledny(konfiguracja) + QStringLiteral("/upgrade"));
}

// Who the back-ends connect as: the program's own user with its role when the definition holds it,
// else (an older definition) the definition's user as before.
struct TKonto
{
    QString uzytkownik;
    QString haslo;
    QString rola;
};

// Sets the parameters only; the connection opens later in polaczDbT, so this must run before it.
void ustaw(TvynDbTechIBC *dbt, const QString &sciezka, const TKonto &konto)
{
    dbt->Path = sciezka;
    dbt->User = konto.uzytkownik;
    dbt->Password = konto.haslo;
    dbt->Role = konto.rola;
}

// The definition's administrator, for the work the program's user may not do (backups); kept in
// memory only while connected.
vyn::fb::FbConnectParams &administrator()
{
    // One copy for the whole process: polacz fills it, AdministratorBazy hands it out and
    // RozlaczBaze empties it.
    static vyn::fb::FbConnectParams konto;
    return konto;
}

void zapomnijAdministratora()
{
    administrator() = {};
    // Cleared separately, so that the user is empty whatever a fresh FbConnectParams starts with;
    // an empty user means that no administrator is known.
    administrator().user.clear();
}

// Connects the back-end. A refusal is logged with the server's text; a database file another
// program holds (an engine that opened it exclusively) has a result of its own.
int polaczDbT(TvynDbTechIBC *dbt)
{
    const int wynik = dbt->Connect();
    // Success and other failures pass through unchanged. Only -2 is looked into, and only when
    // there is an attachment object to ask for its last error.
    if (wynik != plcBrakPolaczenia || !dbt->MainConnection())
        return wynik;
    const vyn::fb::FbError &blad = dbt->MainConnection()->lastError();
    IF->Log->Error(QStringLiteral("PolaczZBaza: ") + dbt->Path + QStringLiteral(": ") + blad.toString());
    return blad.hasCode(vyn::fb::gds::AlreadyOpened) ? plcBazaZajeta : wynik;
}

// Reads the definition, settles the account, sets both back-ends, connects them and then runs the
// checks. The first result other than 0 ends it, and what was opened by then stays open.
// Exceptions are left to PolaczZBaza.
int polacz(vyn::rtl::IniFile *bazy, const QString &baza, const QString &prefiks)
{
    // Without a settings file every key reads as empty, as does a key that is not there.
    const auto klucz = [&](const char *nazwa) {
        return bazy ? bazy->ReadString(baza, prefiks + QLatin1String(nazwa), QString()) : QString();
    };
    utworzFolderAktualizacji(klucz("konfiguracja"));

    QString sciezka = klucz("lokalizacja");
    // Worked out from the bare path, before the server's name is put in front; both paths get the
    // same prefix below.
    QString binaria = vyn::fb::companionDatabasePath(sciezka);
    const QString serwer = klucz("serwer");
    const QString szyfr = AppLogLogin::Stala(QStringLiteral("INI_KEY"));
    // The definition's own user gets no role; RolaProgramu() goes only with the program's user.
    TKonto wlasciciel{klucz("dbuzytkownik"), DecodePass(klucz("dbhaslo"), szyfr), QString()};
    TKonto konto{klucz("dbuzytkownik_programu"), DecodePass(klucz("dbhaslo_programu"), szyfr), RolaProgramu()};
    // With the program's own user the workstation keeps no administrator's password: one an earlier
    // creation wrote goes (a backup asks for it).
    if (!konto.uzytkownik.isEmpty() && bazy && bazy->ValueExists(baza, prefiks + QStringLiteral("dbhaslo"))) {
        // The password was read above, so deleting the key does not affect this call's reading;
        // the copy in memory is dropped below, and this connection behaves like the next one.
        bazy->DeleteKey(baza, prefiks + QStringLiteral("dbhaslo"));
        // On a server the administrator's name goes with the password. With the embedded engine
        // the name stays.
        if (!serwer.isEmpty())
            bazy->DeleteKey(baza, prefiks + QStringLiteral("dbuzytkownik"));
        IF->Log->Info(
            QStringLiteral("PolaczZBaza: z definicji bazy %1 usunięto hasło administratora serwera.").arg(baza));
        // Afterwards AdministratorBazy gives an empty user for a server database, and for a local
        // one the user's name without a password.
        wlasciciel = {serwer.isEmpty() ? wlasciciel.uzytkownik : QString(), QString(), QString()};
    }
    if (!serwer.isEmpty()) {
        // With "srv" and "/dane/baza.fdb" this gives "srv:/dane/baza.fdb", the form that
        // PrzyczynaBrakuPolaczenia later splits into server and path.
        sciezka = serwer + u':' + sciezka;
        binaria = serwer + u':' + binaria;
    }
    if (konto.uzytkownik.isEmpty()) {
        IF->Log->Warning(QStringLiteral("PolaczZBaza: definicja bazy %1 nie ma własnego użytkownika programu; "
                                        "program łączy się jako jej użytkownik %2.")
                             .arg(baza, wlasciciel.uzytkownik));
        // The owner is still complete here, because the block that strips it runs only when the
        // program's user is set.
        konto = wlasciciel;
    }
    // Recorded before connecting, so the data stays after a failed attempt too, until the next
    // attempt or RozlaczBaze.
    zapomnijAdministratora();
    administrator().database = sciezka;
    administrator().user = wlasciciel.uzytkownik;
    administrator().password = wlasciciel.haslo;
    ustaw(AppDM->DbT, sciezka, konto);
    ustaw(AppDM->DbTBin, binaria, konto);
    // How long a server may stay silent before the attach gives up (seconds, of the workstation).
    vyn::fb::setDefaultConnectTimeout(AppDM->AppIni ? AppDM->AppIni->ReadInteger(QStringLiteral("config"),
                                                                                 QStringLiteral("limit_polaczenia"),
                                                                                 vyn::fb::kDefaultConnectTimeout)
                                                    : vyn::fb::kDefaultConnectTimeout);

    // The main database goes first: PrzyczynaBrakuPolaczenia takes an open main connection to mean
    // that the binaries failed.
    if (const int r = polaczDbT(AppDM->DbT); r != 0)
        return r;
    if (const int r = polaczDbT(AppDM->DbTBin); r != 0)
        return r;

    if (AppData && AppData->Val(mapy::kWartosci, QStringLiteral("PO_POLACZENIU_TESTOWYM")).toInt() == 1) {
        TvynParametry p;
        p.Obiekty.InsOvr(QStringLiteral("CONNECTION"), AppDM->DbT);
        // Run by name, so an action registered by the program under this name decides instead of
        // TAppServerProperties. A result that is not a number reads as 0 and passes.
        const int kod = IF->Exe(QStringLiteral("SERVER_PROPERTIES"), &p).toInt();
        if (kod < 0)
            return kod;
    }
    // Comes last because it needs the open main connection; its code becomes the result of the
    // whole login connection.
    return AppWersja::SprawdzBaze(AppDM->DbT);
}

}   // namespace

int PolaczZBaza(vyn::rtl::IniFile *bazy, const QString &baza, const QString &prefiks)
{
    // Missing back-ends give the same -3 as an exception, but without a line in the log.
    if (!AppDM || !AppDM->DbT || !AppDM->DbTBin)
        return plcNieznanyBlad;
    try {
        return polacz(bazy, baza, prefiks);
    } catch (...) {
        // The description is taken inside the handler, while the exception is still the current
        // one.
        IF->Log->Error(QStringLiteral("PolaczZBaza: ") + AppLogPomoc::OpisWyjatku());
    }
    return plcNieznanyBlad;
}

vyn::fb::FbConnectParams AdministratorBazy()
{
    // Returned as a copy, so a caller's parameters survive a later RozlaczBaze.
    return administrator();
}

bool RozlaczBaze()
{
    // Done before any test, so the administrator's password leaves this store even when there is
    // nothing to disconnect.
    zapomnijAdministratora();
    if (!AppDM || !AppDM->DbT)
        return false;
    try {
        if (AppDM->DbTBin)
            AppDM->DbTBin->Disconnect();
        // The result covers the main database alone; what the binaries' Disconnect returns is not
        // looked at.
        return AppDM->DbT->Disconnect() == 0;
    } catch (...) {
        return false;
    }
}

// Knows only the causes that mean the same for a database and for a service. Empty tells the
// caller to find words of its own, as PrzyczynaBrakuPolaczenia does.
QString PrzyczynaOdmowySerwera(const vyn::fb::FbError &blad, const QString &serwer)
{
    if (blad.hasCode(vyn::fb::gds::Login))
        return QStringLiteral("Serwer bazy danych %1 nie przyjął użytkownika lub hasła.").arg(serwer);
    // A server silent past the connect timeout ends the attach as a rejected connection (lost too).
    if (blad.isConnectionLost())
        return QStringLiteral("Serwer bazy danych %1 nie odpowiada. Sprawdź, czy serwer Firebird jest uruchomiony "
                              "i czy sieć działa.")
            .arg(serwer);
    return QString();
}

QString PrzyczynaBrakuPolaczenia()
{
    if (!AppDM)
        return QString();
    // Picks the attachment that failed: the binaries when the main database is open, else the main
    // one, which polacz tries first.
    const vyn::fb::FbAttachment &polaczenie = AppDM->AppDb->isAttached() ? *AppDM->AppDbBin : *AppDM->AppDb;
    const QString lokalizacja = polaczenie.params().database;
    const QString serwer = vyn::fb::FbService::serverOf(lokalizacja);
    // With both databases open the binaries were picked and are attached, so the answer is empty;
    // a path without a server is a local database.
    if (polaczenie.isAttached() || serwer.isEmpty())
        return QString();
    const vyn::fb::FbError &blad = polaczenie.lastError();
    // Tested before the shared helper, whose text for the same error does not mention the
    // definition.
    if (blad.hasCode(vyn::fb::gds::Login))
        return QStringLiteral("Serwer bazy danych %1 nie przyjął użytkownika lub hasła z definicji bazy danych.")
            .arg(serwer);
    if (const QString przyczyna = PrzyczynaOdmowySerwera(blad, serwer); !przyczyna.isEmpty())
        return przyczyna;
    // Reached only after a refused login and a lost connection are ruled out, so the server did
    // answer and the trouble is with the file.
    if (blad.hasCode(vyn::fb::gds::IoError))
        return QStringLiteral("Na serwerze %1 nie ma pliku bazy danych '%2'.")
            .arg(serwer, vyn::fb::FbService::pathOf(lokalizacja));
    // Any other error shows the server's own text. Both values go into one arg call, so a "%1"
    // inside that text is not replaced again.
    return QStringLiteral("Serwer bazy danych %1 odmówił połączenia: %2").arg(serwer, blad.text);
}

QString KomunikatPolaczenia(int kod)
{
    // A code without a case here gives an empty text, as 0 and -7 do on purpose; a new failure
    // code in KodPolaczenia needs its own case to be explained to the user.
    switch (kod) {
    case plcBrakPolaczenia: return QStringLiteral("Niepoprawne parametry połączenia z bazą danych.");
    case plcNieznanyBlad: return QStringLiteral("Wystąpił nieznany błąd łączenia z bazą danych.");
    case plcBladRozlaczenia: return QStringLiteral("Błąd rozłączania bazy danych.");
    case plcBrakWersjiProgramu: return QStringLiteral("Niepoprawna wersja pliku programu!");
    case plcBrakWersjiBazy: return QStringLiteral("Niepoprawny plik bazy danych!");
    case plcKonwersja:
        return QStringLiteral("Wybrana baza danych wymaga konwersji do nowszej wersji. W tym celu należy uruchomić "
                              "moduł administracyjny 'TarvoAdmin'.");
    case plcAktualizacja:
        return QStringLiteral("Wybrana baza danych jest w tym momencie aktualizowana do nowej wersji.");
    case plcBrakObiektuPolaczenia: return QStringLiteral("Nie można odczytać obiektu połączenia do bazy danych!");
    case plcWersjaKlienta: return QStringLiteral("Niezgodna wersja biblioteki klienta bazy danych firebird!");
    case plcWersjaSerwera: return QStringLiteral("Niezgodna wersja serwera bazy danych firebird!");
    case plcWersjaOds: return QStringLiteral("Niezgodna wersja struktury pliku bazy danych firebird!");
    case plcBazaZajeta:
        return QStringLiteral("Baza danych jest otwarta przez inny program, który nie dopuszcza wspólnej pracy na "
                              "niej. Aby z jednej bazy korzystało kilku użytkowników lub kilka stanowisk, połącz się "
                              "z nią przez serwer Firebird (serwer:ścieżka).");
    default: return QString();
    }
}

}   // namespace AppLog
