// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program as its start leaves it before the login: the registry with the cipher libraries and
// the actions of the login and of the presentation engine, AppIF with the constant table, AppData,
// the data module (not connected) and the dictionary. The definition "TEST" of "bazy.ini" names the
// test database, whose binaries companion exists. Modal windows are answered by Okna.

#include "AppBaseTestSupport.h"
#include "FbAttachment.h"
#include "FbScript.h"
#include "FbTransaction.h"
#include "IniFile.h"
#include "MessageRecorder.h"
#include "TestDatabase.h"
#include "dialogs/UnansweredDialogs.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uAppLogLogin.h"
#include "uAppSql.h"
#include "uPkgTarvoRejestracja.h"
#include "uvynDbTechIBC.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace logintest {

using vyn::rtl::MessageAnswer;

inline const QString Definicja = QStringLiteral("TEST");
inline const QString WersjaBazy = QStringLiteral("2.2.3125");   // db/main/system/version_backups.sql

inline QString iniKey()
{
    return AppIF->AppConst->Const(QStringLiteral("INI_KEY"));
}

// Once per test program.
inline void application()
{
    if (AppDM)
        return;
    static QTemporaryDir dane;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dane.path()));
    IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("TarvoTest"));
    IF->SetKnf(QStringLiteral("_@BUILD_INFO"), QStringLiteral("WERSJA_BAZY"), WersjaBazy);
    appConst();
    AppData = new TAppData();
    AppDM = new TAppDM();
    // One try per connection as the program makes it, without its pause after a failed one.
    AppDM->DbT->RepeatTime = 10;
    AppDM->DbTBin->RepeatTime = 10;
    AppSql = new TAppSql();
    IF->MdlReg(QStringLiteral("vyncipher1.so"), QStringLiteral("SZYFROWANIE_DCPCRYPT"));
    IF->MdlReg(QStringLiteral("vyncipher2.so"), QStringLiteral("SZYFROWANIE_LOCKBOX"));
    RejestrujAkcjePkgTarvo(IF);
    RejestrujAkcjeLogowania(IF);
    TestDatabase::instance().companion();
}

// Writes the definition of a database file into "bazy.ini" (embedded engine, no password).
inline void definicja(const QString &nazwa, const QString &plik, const QString &konfiguracja = QString())
{
    vyn::rtl::IniFile &bazy = *AppDM->BazyIni;
    bazy.WriteString(nazwa, QStringLiteral("lokalizacja"), plik);
    bazy.WriteString(nazwa, QStringLiteral("serwer"), QString());
    bazy.WriteString(nazwa, QStringLiteral("konfiguracja"), konfiguracja);
    bazy.WriteString(nazwa, QStringLiteral("dbuzytkownik"), QStringLiteral("SYSDBA"));
    bazy.WriteString(nazwa, QStringLiteral("dbhaslo"), QString());
}

inline void wyczysc(vyn::rtl::IniFile &ini)
{
    for (const QString &sekcja : ini.ReadSections())
        ini.EraseSection(sekcja);
}

// No definition, no remembered choice, nothing logged in, not connected.
inline void nowyStart()
{
    AppLog::RozlaczBaze();
    for (vyn::rtl::IniFile *ini : {AppDM->BazyIni.get(), AppDM->AppIni.get(), AppDM->iniUserBazy.get()})
        wyczysc(*ini);
    for (int i = 0; i < TAppData::iLICZBA_MAP; ++i)
        AppData->Mapa(i)->clear();
}

inline void exec(const QString &sql, const QVariantList &params = {})
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    ASSERT_TRUE(db.execute(tr, sql, params)) << db.lastError().toString().toStdString();
    ASSERT_TRUE(tr.commit());
}

inline QVariant value(const QString &sql, const QVariantList &params = {})
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    const QVariant v = db.selectValue(tr, sql, params);
    tr.commit();
    return v;
}

// Answers the modal windows of class W in the order they appear, one step each; a window with no
// step left is cancelled. Counts the windows it saw. The windows run their own modal loop meanwhile.
template <class W>
class Okna
{
public:
    using Krok = std::function<void(W &)>;

    explicit Okna(std::deque<Krok> kroki) : m_kroki(std::move(kroki))
    {
        m_zegar.setInterval(5);
        QObject::connect(&m_zegar, &QTimer::timeout, [this] { sprawdz(); });
        m_zegar.start();
    }

    int ile() const { return m_ile; }

private:
    void sprawdz()
    {
        W *okno = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!okno || okno == m_ostatnie.data())
            return;
        m_ostatnie = okno;
        ++m_ile;
        if (m_kroki.empty()) {
            okno->reject();
            return;
        }
        const Krok krok = std::move(m_kroki.front());
        m_kroki.pop_front();
        krok(*okno);
    }

    std::deque<Krok> m_kroki;
    QTimer m_zegar;
    QPointer<W> m_ostatnie;
    int m_ile = 0;
    // Windows of class W run their own modal loop, where the timer answers them.
    const vyn::test::DialogsRunTheirOwnLoop m_petla{
        [](const QDialog &d) { return qobject_cast<const W *>(&d) != nullptr; }};
};

class LoginTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { application(); }
    void SetUp() override { nowyStart(); }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace logintest
