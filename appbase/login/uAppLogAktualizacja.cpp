// SPDX-License-Identifier: GPL-3.0-or-later
// AppLog: the update check of a database newer than the program, with the installer stored in it.
#include "uAppLogLogin.h"
#include "uAppLogLoginPomoc.h"

#include "FbQuery.h"
#include "IniFile.h"
#include "MessageBox.h"
#include "Paths.h"
#include "Shell.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogPomoc.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "uvynVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cryptopp/xed25519.h>

#include <memory>

namespace AppLog {

namespace {

// Offers and starts the installer kept in the INSTALATOR table when the database is newer than the
// program. SprawdzAktualizacje guards the run and logs exceptions; sprawdz compares the versions
// and asks the user; zainstaluj writes the file, has its signature checked and starts it. This
// flag carries the request to end the program to the login loop, which reads it through
// ZadanoZakonczenia before each attempt. It stays set until CofnijZakonczenie clears it.
bool s_zakonczenie = false;

const QString kBrakInformacji = QStringLiteral("Wersja bazy niekompatybilna z wersją progamu. Nie odnaleziono "
                                               "informacji o aktualizajcach. Należy uruchomić program TarvoAdmin w "
                                               "celu aktualizacji ");

void informacja(const QString &tekst)
{
    AppIF->Kom(tekst, vynKmn::kmnInformacja);
}

// The program file's version through WERSJA_PLIKU, replaced by a non-blank "temptarvoversion".
QString wersjaProgramu()
{
    TvynParametry p(QStringLiteral("NAZWA_PLIKU"), QCoreApplication::applicationFilePath());
    IF->Exe(QStringLiteral("WERSJA_PLIKU"), &p);
    QString wersja = p.Val(QStringLiteral("WERSJA_PLIKU")).toString();
    const QString zastepcza =
        AppDM->AppIni->ReadString(QStringLiteral("config"), QStringLiteral("temptarvoversion"), QString()).trimmed();
    // The override goes into the comparison in sprawdz too, not just into the message.
    if (!zastepcza.isEmpty()) {
        wersja = zastepcza;
        vyn::rtl::showMessage(QStringLiteral("temptarvoversion:") + zastepcza);
    }
    return wersja;
}

// Writes the installer of the query's first row to the file and checks its signature; shows why not.
bool przygotujInstalator(vyn::fb::FbQuery &zapytanie, const QString &plik)
{
    // An installer left from an earlier run has to go first, so that the file checked below is the
    // one just written.
    if (QFile::exists(plik) && !QFile::remove(plik)) {
        informacja(QStringLiteral("Nie można usunąć starego instalatora!") + plik);
        return false;
    }
    if (SaveBlobFieldToFile(&zapytanie, QStringLiteral("PLIK"), plik) != 1) {
        informacja(QStringLiteral("Nie udało się pobrać instalatora!") + plik);
        return false;
    }
    const int kolumna = zapytanie.fieldIndex(QStringLiteral("PODPIS"));
    // The signature is stored as base64 text. A missing column gives an empty array, which the
    // length check in PodpisInstalatoraPoprawny refuses.
    const QByteArray podpis =
        kolumna < 0 ? QByteArray() : QByteArray::fromBase64(zapytanie.value(kolumna).toString().trimmed().toLatin1());
    // This check must stay before the permissions and the start: a refused file is deleted and
    // never reaches startProgram.
    if (!PodpisInstalatoraPoprawny(plik, podpis)) {
        QFile::remove(plik);
        informacja(QStringLiteral("Podpis instalatora jest nieprawidłowy lub nie można go sprawdzić. Instalator nie "
                                  "zostanie uruchomiony."));
        return false;
    }
    QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

void zainstaluj()
{
    const std::unique_ptr<vyn::fb::FbQuery> zapytanie = GetQueryBySql(QStringLiteral("SELECT * FROM INSTALATOR"));
    if (!zapytanie || !zapytanie->isActive() || zapytanie->recordCount() < 1)
        return;
    const QString folder = AppLogLogin::Stala(QStringLiteral("KATALOG_TYMCZASOWY_ZALACZNIKOW"));
    // mkdir makes only the last level of the path; with its parent missing, the update ends here
    // without a message.
    if (folder.isEmpty() || (!QFileInfo(folder).isDir() && !QDir().mkdir(folder)))
        return;
    const QString plik = QDir(folder).filePath(QStringLiteral("tarvo_install.exe"));
    if (!przygotujInstalator(*zapytanie, plik))
        return;
    const QStringList argumenty{QStringLiteral("/DIR=") + vyn::rtl::programFolder(), QStringLiteral("/SP-"),
                                QStringLiteral("/SILENT")};
    if (!vyn::rtl::startProgram(plik, argumenty))
        informacja(QStringLiteral("Wystąpił błąd przy uruchamianiu instalatora programu. Kod błędu: ")
                   + QString::number(int(QProcess::FailedToStart)));
    // quit() has no effect while no event loop runs, so the login loop relies on the flag to stop.
    s_zakonczenie = true;
    QCoreApplication::quit();
}

void sprawdz()
{
    TvynDbTechIBC *dbt = AppDM->DbT;
    TAppMapa wiersz;
    // The system catalogue is asked first, as selecting from a table that does not exist is an
    // error in Firebird. Below 0 means a failed read, 0 no such table.
    const int tabela = dbt->SelRecord(QStringLiteral("SELECT * FROM RDB$RELATIONS where RDB$SYSTEM_FLAG = 0 and "
                                                     "RDB$RELATION_NAME = 'INSTALATOR'"),
                                      &wiersz, false);
    if (tabela < 0)
        return;
    int wersja = 0;
    if (tabela > 0) {
        wiersz.clear();
        // wersja holds the result of the read, not a version; the version text lands in wiersz.
        wersja = dbt->SelRecord(QStringLiteral("SELECT WERSJA FROM INSTALATOR"), &wiersz, false);
        if (wersja < 0)
            return;
    }
    const QString wersjaBazy = vynValue(&wiersz, QStringLiteral("WERSJA"));
    // The program's version is worked out only when a row was read, since wersjaProgramu may show
    // a message box.
    const QString program = wersja > 0 ? wersjaProgramu() : QString();
    if (wersjaBazy.isEmpty() || program.isEmpty()) {
        informacja(kBrakInformacji + QStringLiteral("bazy."));
        return;
    }
    // Equal versions stop here as well: only a program strictly older than the stored installer
    // goes on to the question.
    if (!(TvynVersion(program) < TvynVersion(wersjaBazy))) {
        informacja(kBrakInformacji + QStringLiteral("programu."));
        return;
    }
    if (AppIF->Kom(QStringLiteral("Jest dostępna nowa wersja programu ( ") + wersjaBazy
                       + QStringLiteral(" ).\nTwoja wersja programu to ") + program
                       + QStringLiteral(".\n\nCzy chesz teraz rozpocząć instalację nowej wersji?"),
                   vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return;
    zainstaluj();
}

}   // namespace

// Both parameters are unused and the result is 0 on every path; a caller learns of a started
// update from ZadanoZakonczenia.
int SprawdzAktualizacje(vyn::rtl::IniFile *, const QString &)
{
    if (!AppIF || !AppDM || !AppDM->DbT)
        return 0;
    try {
        sprawdz();
    } catch (...) {
        IF->Log->Error(QStringLiteral("SprawdzAktualizacje: ") + AppLogPomoc::OpisWyjatku());
    }
    return 0;
}

bool ZadanoZakonczenia()
{
    return s_zakonczenie;
}

// Clears only the flag and does not take back a quit() already requested. While the flag is set,
// the login loop makes no attempt.
void CofnijZakonczenie()
{
    s_zakonczenie = false;
}

bool PodpisInstalatoraPoprawny(const QString &plik, const QByteArray &podpis)
{
    // The key comes from the installation's settings, not from the INSTALATOR row that supplies
    // both the file and its signature.
    const QByteArray klucz =
        QByteArray::fromBase64(AppLogLogin::UstawienieInstalacji(QStringLiteral("INSTALLER_PUBLIC_KEY")).toLatin1());
    // The verifier's constructor takes a bare pointer and reads 32 bytes, so the length must be
    // proved first. An unset key decodes to nothing and is refused.
    if (klucz.size() != int(CryptoPP::ed25519Verifier::PUBLIC_KEYLENGTH)
        || podpis.size() != int(CryptoPP::ed25519Verifier::SIGNATURE_LENGTH))
        return false;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 1)
        return false;
    // Ed25519 verification here needs the whole message as one block; mapping gives that without
    // reading the file into a buffer.
    const uchar *dane = f.map(0, f.size());
    if (!dane)
        return false;
    bool zgodny = false;
    try {
        const CryptoPP::ed25519Verifier weryfikator(reinterpret_cast<const CryptoPP::byte *>(klucz.constData()));
        zgodny = weryfikator.VerifyMessage(dane, size_t(f.size()),
                                           reinterpret_cast<const CryptoPP::byte *>(podpis.constData()),
                                           size_t(podpis.size()));
    } catch (...) {
        zgodny = false;
    }
    // Reached after an exception too, since the catch above only sets the result to false. dane
    // must not be used past this point.
    f.unmap(const_cast<uchar *>(dane));
    return zgodny;
}

}   // namespace AppLog
