// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCheckUpdateThread: the update check of the main window on a thread of its own. It uses only
// what it makes itself from the values it is given: its own attachment to the program database
// (INSTALATOR and the server's time), its own attachment to the update-information service and
// its own INI readers. With automatic updates on it asks the service for the newest version and
// starts the updater when that is newer than the program and the stored installer; then it tells
// the window, through the signal NowaWersja (connect it queued), of a stored installer newer than
// the program that the user has not acknowledged. Every wait and connection is bounded, and
// requestInterruption() ends the wait at once.

#include "FbTypes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QThread>

class TvynVersion;

// What the check needs, gathered on the main thread before it starts.
struct UstawieniaAktualizacji
{
    vyn::fb::FbConnectParams baza;     // the program database, as the login connected it
    vyn::fb::FbConnectParams serwis;   // the update-information service; no database: not configured
    QString plikAdministracji;         // vynadmin.ini ([UPDATE] AUTOUPDATE, AUTOUPDATETIME)
    QString plikUzytkownika;           // the per-user config.ini ([config] update_info_version)
    QString wersjaProgramu;            // the running program file's version text
    QString aliasBazy;                 // the database alias chosen at login
};

class TCheckUpdateThread : public QThread
{
    Q_OBJECT

public:
    explicit TCheckUpdateThread(UstawieniaAktualizacji ustawienia);
    ~TCheckUpdateThread() override;

    // The service is asked unless DATA (the installer's time) parses, is not later than the
    // server's now and lies at most 5 whole minutes before it.
    static bool PytacSerwis(const QString &data, const QDateTime &teraz);
    // The updater runs for a newest version above both the program's and the stored installer's.
    static bool NowszaOdObu(const TvynVersion &najnowsza, const TvynVersion &program, const TvynVersion &zapisana);
    // The version to show for the stored installer's version w, the program's f and the version the
    // user acknowledged; "" for none (an empty version never shows).
    static QString WersjaDoPokazania(const QString &w, const QString &f, const QString &potwierdzona);

    // Asks the service; true with the newest version when it gives an answer.
    bool PobierzInformacjeOAktualizacji(TvynVersion &najnowsza);

    // The longest wait for the service's attachment, in seconds.
    static constexpr int kLimitPolaczenia = 5;

Q_SIGNALS:
    void NowaWersja(const QString &wersja);

protected:
    void run() override;

private:
    void sprawdz();
    // Sleeps up to ms milliseconds; false when interrupted.
    bool czekaj(int ms);

    const UstawieniaAktualizacji m_ustawienia;
};
