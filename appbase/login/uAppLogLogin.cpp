// SPDX-License-Identifier: GPL-3.0-or-later
// AppLog: the login sequence and the authentication of a user.
#include "uAppLogLogin.h"
#include "uAppLogLoginPomoc.h"

#include "FbTypes.h"
#include "Identifiers.h"
#include "IniFile.h"
#include "Paths.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogPomoc.h"
#include "uAppLogProcedura.h"
#include "ufrBazaNowa.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <map>

using vyn::rtl::IniFile;

namespace AppLog {

namespace {

const QString kConfig = QStringLiteral("config");
const QString kLogin = QStringLiteral("LOGIN");
const QString kBaza = QStringLiteral("BAZA");
const QString kLastOpened = QStringLiteral("LAST_OPENED");
const QString kCzekaj = QStringLiteral("_@CZEKAJ_MS");
const QString kWstrzymana = QStringLiteral("_@WSTRZYMANA");
constexpr int kProby = 3;

// The definition map's keys and the keys of its section in "bazy.ini", in the order written.
const struct
{
    const char *mapa;
    const char *ini;
} kKluczeDefinicji[] = {
    {"LOKALIZACJA", "lokalizacja"},
    {"IP", "serwer"},
    {"SCIEZKA", "konfiguracja"},
    {"DBUZYTKOWNIK", "dbuzytkownik"},
};

QString iniKey()
{
    return AppLogLogin::Stala(QStringLiteral("INI_KEY"));
}

QString wartoscAppLogLogin(const TAppMapa &mapa, const QString &klucz)
{
    return vynValue(&mapa, klucz);
}

// The program's own database user made with a new database: kept beside the definition's user, its
// password enciphered as the definition's is; written only by a map that carries it.
const struct
{
    const char *uzytkownik;
    const char *haslo;
    const char *iniUzytkownik;
    const char *iniHaslo;
} kUzytkownicyDefinicji[] = {
    {"DBUZYTKOWNIK", "DBHASLO", nullptr, "dbhaslo"},
    {"PROGRAM_DBUZYTKOWNIK", "PROGRAM_DBHASLO", "dbuzytkownik_programu", "dbhaslo_programu"},
};

// Whether the definition map names the program's own database user: then the administrator of a
// server is asked when needed and never kept (AdministratorBazy), the embedded engine's SYSDBA of a
// local file needs no password.
bool zUzytkownikiemProgramu(const TAppMapa &d)
{
    return !wartoscAppLogLogin(d, QStringLiteral("PROGRAM_DBUZYTKOWNIK")).isEmpty();
}

// Writes a definition map into its section; the passwords enciphered. A password that cannot be
// enciphered (no cipher library) writes nothing, keeping the stored definition, and tells the user.
bool zapiszDefinicje(IniFile *bazy, const TAppMapa &d)
{
    const QString sekcja = wartoscAppLogLogin(d, QStringLiteral("KOD"));
    const bool bezAdministratora = zUzytkownikiemProgramu(d);
    const bool serwer = !wartoscAppLogLogin(d, QStringLiteral("IP")).trimmed().isEmpty();
    std::map<QString, QString> szyfry;
    for (const auto &u : kUzytkownicyDefinicji) {
        if (u.iniUzytkownik && !d.count(QLatin1String(u.uzytkownik)))
            continue;
        if (!u.iniUzytkownik && bezAdministratora)
            continue;
        const QString haslo = wartoscAppLogLogin(d, QLatin1String(u.haslo));
        const QString szyfr = EncodePass(haslo, iniKey());
        if (szyfr.isEmpty() && !haslo.isEmpty()) {
            AppIF->Kom(
                QStringLiteral("Nie udało się zaszyfrować hasła bazy danych. Definicja bazy nie została zapisana."),
                vynKmn::kmnBlad);
            return false;
        }
        szyfry[QLatin1String(u.iniHaslo)] = szyfr;
        if (u.iniUzytkownik)
            szyfry[QLatin1String(u.iniUzytkownik)] = wartoscAppLogLogin(d, QLatin1String(u.uzytkownik));
    }
    bazy->setAutoSave(false);
    for (const auto &k : kKluczeDefinicji) {
        const QLatin1String klucz(k.ini);
        if (bezAdministratora && serwer && klucz == QLatin1String("dbuzytkownik"))
            bazy->DeleteKey(sekcja, klucz);
        else
            bazy->WriteString(sekcja, klucz, wartoscAppLogLogin(d, QLatin1String(k.mapa)));
    }
    if (bezAdministratora)
        bazy->DeleteKey(sekcja, QStringLiteral("dbhaslo"));
    for (const auto &[klucz, tekst] : szyfry)
        bazy->WriteString(sekcja, klucz, tekst);
    bazy->UpdateFile();
    bazy->setAutoSave(true);
    return true;
}

TAppMapa czytajDefinicje(IniFile *bazy, const QString &sekcja)
{
    TAppMapa d{{QStringLiteral("KOD"), sekcja}};
    for (const auto &k : kKluczeDefinicji)
        d[QLatin1String(k.mapa)] = bazy->ReadString(sekcja, QLatin1String(k.ini), QString());
    for (const auto &u : kUzytkownicyDefinicji) {
        if (u.iniUzytkownik && bazy->ValueExists(sekcja, QLatin1String(u.iniUzytkownik)))
            d[QLatin1String(u.uzytkownik)] = bazy->ReadString(sekcja, QLatin1String(u.iniUzytkownik), QString());
        if (!u.iniUzytkownik || d.count(QLatin1String(u.uzytkownik)))
            d[QLatin1String(u.haslo)] =
                DecodePass(bazy->ReadString(sekcja, QLatin1String(u.iniHaslo), QString()), iniKey());
    }
    return d;
}

// The database dialog of the configuration, when a plug-in registered it: true when confirmed.
bool dialogBazy(TAppMapa &d, QWidget *owner)
{
    const TDialogOpener dialog = AppIF->Dialogs.Val(IDX("DI_BAZA"));
    if (!dialog)
        return false;
    TAppMapa params;
    return dialog(&d, &params, owner) >= 1;
}

// The name of a new database's file: the program's name in lower case.
QString nowyPlik(const QString &program)
{
    return (program.isEmpty() ? QStringLiteral("tarvo") : program.toLower()) + QStringLiteral(".fdb");
}

// A definition of the embedded engine (no server) whose file, given by its full path, does not
// exist; an alias or a relative name is the engine's to resolve.
bool lokalnyBezPliku(const TAppMapa &d)
{
    const QString plik = wartoscAppLogLogin(d, QStringLiteral("LOKALIZACJA")).trimmed();
    return wartoscAppLogLogin(d, QStringLiteral("IP")).trimmed().isEmpty() && QDir::isAbsolutePath(plik)
        && !QFileInfo::exists(plik);
}

// The first start: a definition made through the configuration's database dialog or, without it,
// a new database created here; a confirmed local file that does not exist is created too. True
// when a definition was written.
bool pierwszeUruchomienie(IniFile *bazy, QWidget *owner)
{
    if (AppIF->Kom(QStringLiteral("Na tym stanowisku nie skonfigurowano jeszcze połączenia do bazy danych. Czy chcesz "
                                  "teraz skonfigurować połączenie?"),
                   vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return false;

    const QString program = IF->Knf(QStringLiteral("PROGRAM_NAME")).toString();
    const QString folderProgramu = AppLogLogin::Stala(QStringLiteral("SCIEZKA_PROGRAMU"));
    TAppMapa d{{QStringLiteral("KOD"), program},
               {QStringLiteral("DBUZYTKOWNIK"), QStringLiteral("SYSDBA")},
               {QStringLiteral("SCIEZKA"), folderProgramu + QStringLiteral("data")}};
    QString login = QStringLiteral("ADMIN");
    if (AppIF->Dialogs.Exs(IDX("DI_BAZA"))) {
        const QString haslo = AppLogLogin::UstawienieInstalacji(QStringLiteral("DB_DEFAULT_PASS"));
        d[QStringLiteral("DBHASLO")] = haslo.isEmpty() ? QString() : DecodePass(haslo, iniKey());
        const QString wzor = folderProgramu + QStringLiteral("db/")
            + (program == QLatin1String("ZUNO") ? QStringLiteral("zuno.fdb") : QStringLiteral("start.fdb"));
        // The proposed data folder exists, so that the dialog accepts it as the settings folder.
        vyn::rtl::makeOwnerOnlyPath(wartoscAppLogLogin(d, QStringLiteral("SCIEZKA")));
        // The shipped database when there is one, else a new file in the data folder.
        d[QStringLiteral("LOKALIZACJA")] = QFileInfo::exists(wzor)
            ? wzor
            : QDir(wartoscAppLogLogin(d, QStringLiteral("SCIEZKA"))).filePath(nowyPlik(program));
        if (!dialogBazy(d, owner))
            return false;
        // A local file that does not exist yet is made here, as without the dialog.
        if (lokalnyBezPliku(d) && !TfrBazaNowa::Utworz(d, login, owner))
            return false;
    } else if (!TfrBazaNowa::Utworz(d, login, owner)) {
        return false;
    }
    if (!zapiszDefinicje(bazy, d))
        return false;
    const QString kod = wartoscAppLogLogin(d, QStringLiteral("KOD"));
    AppDM->iniUserBazy->WriteString(kod, QStringLiteral("login"), login);
    AppDM->AppIni->WriteString(kConfig, QStringLiteral("baza"), kod);
    return true;
}

// The definition to preselect: the default one, else the last used; empty when it is no section.
QString propozycjaBazy(IniFile *bazy)
{
    QString p = AppDM->AppIni->ReadString(kConfig, QStringLiteral("baza_domyslna"), QString());
    if (p.isEmpty())
        p = AppDM->AppIni->ReadString(kConfig, QStringLiteral("baza"), QString());
    return !p.isEmpty() && bazy->SectionExists(p) ? p : QString();
}

// The login of the first administrator of the definition's database; empty when it cannot connect.
QString loginAdministratora(IniFile *bazy, const QString &baza)
{
    if (PolaczZBaza(bazy, baza, QString()) != plcPolaczono)
        return QString();
    QString kod;
    if (TvynTable *uzytkownicy = AppIF->Tables.Val(IDX("MI_UZT"))) {
        const TAppMapa rowne{{QStringLiteral("ADMINISTRATOR"), QStringLiteral("1")},
                             {QStringLiteral("VYN"), QStringLiteral("0")}};
        uzytkownicy->SelectFieldWhere(kod, QStringLiteral("KOD"), uzytkownicy->MakeWhere(&rowne, QString()));
    }
    RozlaczBaze();
    return kod;
}

// A failed connection: its message, or the update check; then, for a wrong definition, the
// configuration's database dialog. True when the definitions changed.
bool obsluzBladPolaczenia(int kod, IniFile *bazy, const QString &baza, QWidget *owner)
{
    if (kod == plcBazaNowsza) {
        SprawdzAktualizacje(bazy, baza);
    } else {
        QString tekst = KomunikatPolaczenia(kod);
        if (tekst.isEmpty())
            tekst = KomunikatPolaczenia(plcNieznanyBlad);
        // A server tells why it did not connect.
        if (const QString przyczyna = kod == plcBrakPolaczenia ? PrzyczynaBrakuPolaczenia() : QString();
            !przyczyna.isEmpty())
            tekst += u'\n' + przyczyna;
        AppIF->Kom(tekst, vynKmn::kmnInformacja);
    }
    if (kod > plcBrakPolaczenia || kod < plcBrakWersjiProgramu || !AppIF->Dialogs.Exs(IDX("DI_BAZA")))
        return false;
    TAppMapa d = czytajDefinicje(bazy, baza);
    return dialogBazy(d, owner) && zapiszDefinicje(bazy, d);
}

// The logged-in user's row into AppData map 1, through the configuration's named function; without
// it through the same routine directly.
void wczytajUzytkownika(int uzytkownik)
{
    if (IF->Funkcje.Exs(QStringLiteral("Knf_Wczytaj_Dane_Firmy"))) {
        TvynParametry p;
        IF->F(QStringLiteral("Knf_Wczytaj_Dane_Firmy"), &p);
    } else {
        AppLog::WczytajDaneFirmy();
    }
    const QString funkcja = QStringLiteral("Uzt_WypelnijKontenerUzytkownika");
    if (IF->Funkcje.Exs(funkcja)) {
        TvynParametry p(QStringLiteral("UZYTKOWNICY.ID"), uzytkownik);
        IF->F(funkcja, &p);
        return;
    }
    AppLog::WypelnijKontenerUzytkownika(uzytkownik);
}

// Points a settings file at a file of the folder, creating the folder; false when it cannot.
bool wskazPlikUstawien(std::unique_ptr<IniFile> &ini, const QString &folder, const QString &plik)
{
    const bool jest = vyn::rtl::makeOwnerOnlyPath(folder);
    ini = std::make_unique<IniFile>(jest ? folder + plik : QString());
    ini->setOwnerOnly(true);
    return jest;
}

void brakFolderuUstawien(const QString &folder)
{
    AppIF->Kom(QStringLiteral("Nie można utworzyć katalogu konfiguracyjnego '") + folder
                   + QStringLiteral("'. Nie będzie możliwy zapis i odczyt ustawień konfiguracyjnych. Skontaktuj się z "
                                    "administratorem systemu w celu rozwiązania problemu."),
               vynKmn::kmnInformacja);
}

// The configuration folder of the definition and the user's settings files in it.
void ustawFolderyUzytkownika(IniFile *bazy, const QString &baza, int uzytkownik)
{
    QString k = bazy->ReadString(baza, QStringLiteral("konfiguracja"), QString()).trimmed();
    if (k.isEmpty())
        k = QStringLiteral("data");
    // A further workstation's folder (its definition names none, or one not made yet) is made at its
    // first login, owner-only; only one that cannot be made is reported.
    if (!vyn::rtl::makeOwnerOnlyPath(AppLogLogin::FolderBezwzgledny(k))) {
        AppIF->Kom(
            QStringLiteral("Nie znaleziono katalogu do zapisu konfiguracji. ( '") + k
                + QStringLiteral("'). Nie będzie możliwy zapis i odczyt ustawień konfiguracyjnych. Skontaktuj się "
                                 "z administratorem systemu w celu rozwiązania problemu."),
            vynKmn::kmnInformacja);
        return;
    }
    AppIF->AppConst->SetPaths(AppLogLogin::FolderBezwzgledny(k));

    const QString id = QString::number(uzytkownik);
    const QString rozszerzenie = AppLogLogin::Stala(QStringLiteral("ROZSZERZENIE_PLIKOW_USTAWIEN"));
    const struct
    {
        std::unique_ptr<IniFile> &ini;
        const char *folder;
        const char *prefiks;
    } pliki[] = {
        {AppDM->iniUstawienia, "KATALOG_USTAWIEN_GRIDOW", "PREFIKS_PLIKOW_USTAWIEN_GRIDOW"},
        {AppDM->iniFilters, "KATALOG_USTAWIEN_FILTROW", "PREFIKS_PLIKOW_USTAWIEN_FILTROW"},
    };
    for (const auto &p : pliki) {
        const QString folder = AppLogLogin::Stala(QLatin1String(p.folder));
        if (!wskazPlikUstawien(p.ini, folder, AppLogLogin::Stala(QLatin1String(p.prefiks)) + id + rozszerzenie))
            brakFolderuUstawien(folder);
    }
    const QString folderUzytkownika =
        UserSettingsFolder(*AppIF->AppConst, AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")));
    if (!vyn::rtl::makeOwnerOnlyPath(folderUzytkownika))
        brakFolderuUstawien(folderUzytkownika);
}

// A definition without the program's own database user, used by an administrator: offered once to
// make that user with the program's role, as a creation does, and to write it into the definition;
// the connection goes over to it at the next login. Declined or failed, the definition connects as
// before (with its WARNING line).
void zaproponujUzytkownikaProgramu(IniFile *bazy, const QString &baza)
{
    const QString zaproponowano = QStringLiteral("uzytkownik_programu_zaproponowany");
    if (bazy->ValueExists(baza, QStringLiteral("dbuzytkownik_programu")) || bazy->ValueExists(baza, zaproponowano)
        || vynIntValue(&AppData->Uzytkownik(), QStringLiteral("ADMINISTRATOR"), 0) != 1)
        return;
    bazy->WriteString(baza, zaproponowano, QStringLiteral("1"));
    if (AppIF->Kom(QStringLiteral("Program łączy się z tą bazą danych jako jej administrator. Czy utworzyć własnego "
                                  "użytkownika bazy danych programu, który nie może zmieniać struktury bazy, i "
                                  "zapisać go w definicji bazy?"),
                   vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return;
    TUzytkownikProgramu program;
    QString blad;
    if (!DodajUzytkownikaProgramu(AdministratorBazy(), &program, &blad)) {
        IF->Log->Error(QStringLiteral("Zaloguj: użytkownik programu bazy %1 nie powstał: %2").arg(baza, blad));
        AppIF->Kom(QStringLiteral("Nie udało się utworzyć użytkownika bazy danych programu."), vynKmn::kmnBlad);
        return;
    }
    TAppMapa d = czytajDefinicje(bazy, baza);
    d[QStringLiteral("PROGRAM_DBUZYTKOWNIK")] = program.nazwa;
    d[QStringLiteral("PROGRAM_DBHASLO")] = program.haslo;
    if (zapiszDefinicje(bazy, d))
        IF->Log->Info(QStringLiteral("Zaloguj: definicja bazy %1 ma teraz własnego użytkownika programu %2.")
                          .arg(baza, program.nazwa));
}

// The presentation engine's own connection "MAIN", with the main back-end's settings.
void utworzPolaczenieMain()
{
    const TvynDbTechIBC *dbt = AppDM->DbT;
    TvynParametry p;
    p.InsOvr(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    p.InsOvr(QStringLiteral("CHARACTER_SET"), dbt->CharacterSet);
    p.InsOvr(QStringLiteral("REPEAT"), dbt->Repeat);
    p.InsOvr(QStringLiteral("REPEAT_TIME"), dbt->RepeatTime);
    p.InsOvr(QStringLiteral("DB_PATH"), QString(dbt->Path).replace(u'\\', QStringLiteral("\\\\")));
    p.InsOvr(QStringLiteral("USER"), dbt->User);
    p.InsOvr(QStringLiteral("PASSWORD"), dbt->Password);
    p.InsOvr(QStringLiteral("ROLE"), dbt->Role);
    IF->Exe(QStringLiteral("DB_CREATE"), &p);
}

int zaloguj(IniFile *bazy, QString &baza, QWidget *owner)
{
    QStringList definicje = bazy->ReadSections();
    if (definicje.isEmpty()) {
        if (!pierwszeUruchomienie(bazy, owner))
            return 0;
        definicje = bazy->ReadSections();
    }

    TAppMapa params;
    QString administrator;
    if (const QString p = propozycjaBazy(bazy); !p.isEmpty()) {
        administrator = loginAdministratora(bazy, p);
        params[kLastOpened] = p;
    }
    AppData->Wartosci()[QStringLiteral("PO_POLACZENIU_TESTOWYM")] = QStringLiteral("1");
    params[kLogin] = AppDM->iniUserBazy->ReadString(params[kLastOpened], QStringLiteral("login"),
                                                    administrator.isEmpty() ? QStringLiteral("ADMIN") : administrator);
    params[QStringLiteral("CAPTION")] = IF->Knf(QStringLiteral("PROGRAM_CAPTION")).toString() + QStringLiteral(" v. ")
        + AppLogLogin::Stala(QStringLiteral("PRN_WERSJA_PROGRAMU"));

    int uzytkownik = 0;
    bool przerwane = false;
    for (int proba = 0; proba < kProby && !ZadanoZakonczenia(); ++proba) {
        if (AppIF->Logowanie(definicje, &params, owner) < 1) {
            przerwane = true;
            break;
        }
        const QString wybrana = params[kBaza];
        DefinicjaTegoKomputera(bazy, wybrana);
        const int kod = PolaczZBaza(bazy, wybrana, QString());
        if (kod != plcPolaczono) {
            if (obsluzBladPolaczenia(kod, bazy, wybrana, owner))
                definicje = bazy->ReadSections();
        } else {
            uzytkownik = AutentykacjaUzytkownika(&params);
            if (uzytkownik > 0)
                AppData->Wartosci()[QStringLiteral("POLACZENIE_GLOWNE")] = QStringLiteral("1");
            // An attempt held back until its wait is over was not checked: it uses none of the three
            // and keeps its password; a password that failed is not offered again.
            if (params.erase(kWstrzymana) > 0)
                --proba;
            else if (uzytkownik < 1)
                params.erase(QStringLiteral("HASLO"));
            baza = wybrana;
        }
        if (uzytkownik > 0)
            break;
        params[kLastOpened] = wybrana;
    }

    if (uzytkownik < 1) {
        RozlaczBaze();
        if (!przerwane && !ZadanoZakonczenia()) {
            IF->Log->Warning(QStringLiteral("Zaloguj: %1 nieudane próby logowania (ostatnia jako „%2”), program kończy "
                                            "pracę")
                                 .arg(kProby)
                                 .arg(wartoscAppLogLogin(params, kLogin).left(64).simplified()));
            AppIF->Kom(QStringLiteral("Wykorzystano %1 próby logowania. Program zostanie zamknięty.").arg(kProby),
                       vynKmn::kmnInformacja);
        }
        return 0;
    }
    wczytajUzytkownika(uzytkownik);
    zaproponujUzytkownikaProgramu(bazy, baza);
    ustawFolderyUzytkownika(bazy, baza, uzytkownik);
    AppDM->AppIni->WriteString(kConfig, QStringLiteral("baza"), baza);
    AppDM->iniUserBazy->WriteString(baza, QStringLiteral("login"),
                                    AppData->Val(mapy::kUzytkownik, QStringLiteral("KOD")));
    utworzPolaczenieMain();
    return uzytkownik;
}

}   // namespace

int Zaloguj(IniFile *bazy, QString &baza, QWidget *owner)
{
    baza.clear();
    if (!bazy || !AppIF || !AppIF->AppConst || !AppDM || !AppData)
        return 0;
    RejestrujAkcjeLogowania(IF);
    int wynik = 0;
    try {
        wynik = zaloguj(bazy, baza, owner);
    } catch (...) {
        IF->Log->Error(QStringLiteral("Zaloguj: ") + AppLogPomoc::OpisWyjatku());
        wynik = 0;
    }
    AppData->Sesja()[kBaza] = baza;
    return wynik;
}

const QString NiepoprawneLogowanie = QStringLiteral("Niepoprawny login lub hasło!");

namespace {

constexpr int kProbBezPauzy = 5;
constexpr int kNajdluzszaPauzaMs = 30000;
constexpr int kDlugoscKlucza = 100;

// The wait before an attempt with `bledne` wrong attempts behind it: none for the first five,
// then doubling from 1 s up to the longest.
int pauzaPrzedProba(int bledne)
{
    if (bledne < kProbBezPauzy)
        return 0;
    return std::min(1000 << std::min(bledne - kProbBezPauzy, 5), kNajdluzszaPauzaMs);
}

// The login's wrong attempts in a row as the database keeps them (LOGOWANIA_NIEUDANE), and the
// milliseconds since the last one by the database's clock; none when it cannot be read.
struct Proby
{
    int liczba = 0;
    qint64 mineloMs = 0;
};

Proby odczytajProby(const QString &klucz)
{
    Proby p;
    TvynDbTech *dbt = AppDM ? AppDM->DbT : nullptr;
    TvynRecord wiersz;
    if (dbt
        && dbt->SelRecordBound(QStringLiteral("SELECT LICZBA, DATEDIFF(MILLISECOND FROM OSTATNIA TO CURRENT_TIMESTAMP) "
                                              "AS MINELO FROM LOGOWANIA_NIEUDANE WHERE KOD = ?"),
                               {klucz}, &wiersz)
            > 0) {
        p.liczba = vynIntValue(&wiersz, QStringLiteral("LICZBA"), 0);
        p.mineloMs = vynValue(&wiersz, QStringLiteral("MINELO")).toLongLong();
    }
    return p;
}

// Runs a procedure of the login's count (P_LGN_NIEUDANE, P_LGN_UDANE): its "PO_LICZBA" when asked,
// else 0; -1 when it failed (the back-end has shown why).
int proceduraProb(const QString &nazwa, const QString &klucz, bool liczba)
{
    TvynRecord wy;
    if (liczba)
        wy[QStringLiteral("PO_LICZBA")] = QString();
    if (ProceduraNazwana(nazwa, {{QStringLiteral("PI_KOD"), klucz}}, &wy, AppDM ? AppDM->DbT : nullptr) < 0)
        return -1;
    return vynIntValue(&wy, QStringLiteral("PO_LICZBA"), 0);
}

void ostrzez(int bledne, const QString &login, qint64 ms, const QString &co)
{
    IF->Log->Warning(QStringLiteral("AutentykacjaUzytkownika: %1 nieudanych prób logowania jako „%2”, %3; kolejna "
                                    "próba możliwa za %4 ms")
                         .arg(bledne)
                         .arg(login.left(64).simplified(), co)
                         .arg(ms));
}

}   // namespace

int AutentykacjaUzytkownika(TAppMapa *params)
{
    TvynTable *uzytkownicy = AppIF ? AppIF->Tables.Val(IDX("MI_UZT")) : nullptr;
    if (!uzytkownicy) {
        IF->Log->Error(QStringLiteral("AutentykacjaUzytkownika: brak rekordu tabeli UZYTKOWNICY"));
        return 0;
    }
    const TAppMapa rowne{{QStringLiteral("KOD"), vynValue(params, kLogin)},
                         {QStringLiteral("NIEAKTYWNY"), QStringLiteral("0")},
                         {QStringLiteral("VYN"), QStringLiteral("0")}};
    // The login is unique: one read tells whether the account exists and gives its row. A read that
    // failed (the back-end has shown why) leaves the row empty, which no password matches. An unknown
    // login and a wrong password get one message, after the same work, so neither tells the other.
    const QString login = vynValue(params, kLogin);
    const QString klucz = login.toCaseFolded().left(kDlugoscKlucza);
    params->erase(kCzekaj);
    params->erase(kWstrzymana);
    // An attempt before the wait after the last wrong one is over is not checked: the login window
    // counts down what is left.
    const Proby przed = odczytajProby(klucz);
    if (const qint64 zostalo = pauzaPrzedProba(przed.liczba) - przed.mineloMs; zostalo > 0) {
        ostrzez(przed.liczba, login, zostalo, QStringLiteral("próba wstrzymana"));
        (*params)[kCzekaj] = QString::number(zostalo);
        (*params)[kWstrzymana] = QStringLiteral("1");
        return 0;
    }
    TAppMapa wiersz;
    const bool jest = uzytkownicy->SelectRecordWhere(&wiersz, uzytkownicy->MakeWhere(&rowne, QString()), true) != 0;
    const QString haslo = vynValue(params, QStringLiteral("HASLO"));
    bool dawnaPostac = false;
    // An unknown login is checked against no stored value: the same one derivation runs.
    const bool zgodne = HasloZgodne(haslo, jest ? vynValue(&wiersz, QStringLiteral("HASLO")) : QString(), &dawnaPostac);
    if (!jest || !zgodne) {
        const int bledne = proceduraProb(QStringLiteral("P_LGN_NIEUDANE"), klucz, true);
        AppIF->Kom(NiepoprawneLogowanie, vynKmn::kmnBlad);
        if (const int ms = pauzaPrzedProba(bledne); ms > 0) {
            ostrzez(bledne, login, ms, QStringLiteral("odpowiedź odmowna"));
            (*params)[kCzekaj] = QString::number(ms);
        }
        return 0;
    }
    if (przed.liczba > 0)
        proceduraProb(QStringLiteral("P_LGN_UDANE"), klucz, false);
    const int id = vynIntValue(&wiersz, QStringLiteral("ID"), 0);
    // A digest of the former form is replaced at once by the current form.
    if (dawnaPostac) {
        TAppMapa nowe{{QStringLiteral("HASLO"), SkrotHasla(haslo)}};
        QString pole;
        if (uzytkownicy->UpdatePk(&nowe, pole, QString::number(id), false, false) < 0)
            IF->Log->Error(QStringLiteral("AutentykacjaUzytkownika: nie zapisano nowej postaci hasła użytkownika ")
                           + QString::number(id));
    }
    return id;
}

}   // namespace AppLog

void AppLog::WczytajDaneFirmy()
{
    TAppMapa &firma = AppData->Firma();
    firma.clear();
    TvynTable *kontrahenci = AppIF->Tables.Val(IDX("MI_KNT"));
    if (!kontrahenci)
        return;
    const TAppMapa warunek{{QStringLiteral("FIRMA"), QStringLiteral("1")}};
    if (kontrahenci->SelectRecordWhere(&firma, kontrahenci->MakeWhere(&warunek, QString()), true) < 1)
        firma.clear();
}

void AppLog::WypelnijKontenerUzytkownika(int uzytkownik)
{
    TAppMapa &wiersz = AppData->Uzytkownik();
    wiersz.clear();
    if (TvynTable *uzytkownicy = AppIF->Tables.Val(IDX("MI_UZT")))
        uzytkownicy->SelectRecordPk(&wiersz, QString::number(uzytkownik), true);
    WczytajUprawnienia(uzytkownik);
}

void AppLog::WczytajUprawnienia(int uzytkownik)
{
    QString prawa;
    if (TvynView *uprawnienia = AppIF->Views.Val(IDX("MI_UZTUPR"))) {
        const TAppMapa rowne{{QStringLiteral("ID"), QString::number(uzytkownik)},
                             {QStringLiteral("AKTYWNE"), QStringLiteral("1")}};
        vyn::data::StringList lista;
        uprawnienia->SelectListWhereOrder(&lista, QStringLiteral("UPR_KOD"), uprawnienia->MakeWhere(&rowne, QString()),
                                          QStringLiteral("KOLEJNOSC"), false, false, false);
        prawa = lista.texts().join(u',');
    }
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawa;
}
