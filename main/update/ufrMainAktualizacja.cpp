// SPDX-License-Identifier: GPL-3.0-or-later
// TfrMain: the update check. The window gathers what the check needs, starts it once and frees
// nothing of it afterwards (the thread frees itself); it only hears the version to show through a
// queued signal, which Qt drops once the window is gone. Closing and destroying the window ask the
// check to stop and wait for it a bounded time, so that the end of the program never waits on the
// update service.
#include "ufrMain.h"

#include "FbAttachment.h"
#include "IniFile.h"
#include "Paths.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uCheckUpdateThread.h"
#include "uvynInterface.h"

#include <QFile>
#include <QLabel>

namespace {

// Section [update] of the installation file (the writable base folder's, else the one beside the
// program): server, database, account and password of the update-information service. The file is
// readable by its owner only; none of the values is built in or logged.
vyn::fb::FbConnectParams serwisAktualizacji()
{
    const QString sekcja = QStringLiteral("update");
    const QString nazwa = TAppConst::InstallFileName();
    vyn::fb::FbConnectParams p;
    for (const QString &plik : {vyn::rtl::basePath(nazwa), QString(vyn::rtl::programFolder() + u'/' + nazwa)}) {
        if (!QFile::exists(plik))
            continue;
        const vyn::rtl::IniFile ini(plik);
        const auto wartosc = [&](const char *klucz) {
            return ini.ReadString(sekcja, QString::fromLatin1(klucz), QString()).trimmed();
        };
        const QString baza = wartosc("DATABASE");
        if (baza.isEmpty())
            continue;
        const QString serwer = wartosc("SERVER");
        p.database = serwer.isEmpty() ? baza : serwer + u':' + baza;
        p.user = wartosc("USER");
        p.password = ini.ReadString(sekcja, QStringLiteral("PASSWORD"), QString());
        break;
    }
    if (p.database.isEmpty())
        p.user.clear();
    return p;
}

}   // namespace

UstawieniaAktualizacji TfrMain::UstawieniaSprawdzania() const
{
    UstawieniaAktualizacji u;
    if (AppDM && AppDM->AppDb)
        u.baza = AppDM->AppDb->params();
    u.serwis = serwisAktualizacji();
    u.plikAdministracji = tarvo::StalaProgramu("SCIEZKA_PROGRAMU") + QStringLiteral("vynadmin.ini");
    u.plikUzytkownika = AppDM && AppDM->iniUserConfig ? AppDM->iniUserConfig->fileName() : QString();
    u.wersjaProgramu = tarvo::StalaProgramu("PRN_WERSJA_PROGRAMU");
    u.aliasBazy = NazwaBazy;
    return u;
}

void TfrMain::UruchomSprawdzanieAktualizacji()
{
    UruchomSprawdzanieAktualizacji(UstawieniaSprawdzania());
}

void TfrMain::UruchomSprawdzanieAktualizacji(UstawieniaAktualizacji ustawienia)
{
    if (m_aktualizacja)
        return;
    auto *watek = new TCheckUpdateThread(std::move(ustawienia));
    connect(watek, &QThread::finished, watek, &QObject::deleteLater);
    connect(
        watek, &TCheckUpdateThread::NowaWersja, this,
        [this](const QString &wersja) {
            WersjaOczekujaca = wersja;
            PokazKomunikatOAktualizacji();
        },
        Qt::QueuedConnection);
    m_aktualizacja = watek;
    watek->start();
}

bool TfrMain::ZatrzymajSprawdzanieAktualizacji(int ms)
{
    if (!m_aktualizacja)
        return true;
    m_aktualizacja->requestInterruption();
    if (!m_aktualizacja->wait(QDeadlineTimer(ms))) {
        disconnect(m_aktualizacja, nullptr, this, nullptr);
        return false;
    }
    delete m_aktualizacja.data();
    return true;
}

void TfrMain::PokazKomunikatOAktualizacji()
{
    paMessage->setText(QStringLiteral("        Pobrano nową wersję programu (") + WersjaOczekujaca
                       + QStringLiteral("). Uruchom panel administracyjny TarvoAdmin w celu aktualizacji."));
    paMessage->show();
}

void TfrMain::paMessageClick()
{
    paMessage->hide();
    if (WersjaOczekujaca.isEmpty() || !AppDM || !AppDM->iniUserConfig)
        return;
    AppDM->iniUserConfig->WriteString(QStringLiteral("config"), QStringLiteral("update_info_version"),
                                      WersjaOczekujaca);
    AppDM->iniUserConfig->UpdateFile();
}

void TfrMain::imgMessageClick()
{
    paMessage->hide();
}
