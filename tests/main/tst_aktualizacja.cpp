// SPDX-License-Identifier: GPL-3.0-or-later
// The update check: its decisions as tables, the worker against the test database (INSTALATOR)
// and a second embedded database standing in for the update-information service, the message
// strip, and the window destroyed or closed while the worker waits.
#include "FbScript.h"
#include "IniFile.h"
#include "OknoTestSupport.h"
#include "Paths.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uCheckUpdateThread.h"
#include "uvynVersion.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>

namespace {

const QString kProgram = QStringLiteral("5.1.0.2");

// The service database, made once from the test script.
class Serwis
{
public:
    // Built on the first call and kept for the whole process, so the tests share one answer row
    // and one growing log of attachments. That is why a test sets its answer anew and compares
    // counts by difference, not as absolute numbers.
    static Serwis &instance()
    {
        static Serwis s;
        return s;
    }
    vyn::fb::FbConnectParams params() const { return m_params; }
    // The UPDATE has no WHERE and inserts nothing: it changes whatever the script put into
    // ODPOWIEDZ, and the new answer holds until the next call.
    void odpowiedz(const char *wynik, const char *wymagana, const char *patch)
    {
        exec(QStringLiteral("UPDATE ODPOWIEDZ SET WYNIK = ?, WYMAGANA = ?, PATCH = ?"),
             {QString::fromLatin1(wynik), QString::fromLatin1(wymagana), QString::fromLatin1(patch)});
    }
    // The settings the check is given: its own account, so that its attachments can be told apart.
    vyn::fb::FbConnectParams dlaSprawdzania() const
    {
        vyn::fb::FbConnectParams p = m_params;
        p.user = QStringLiteral("SPRAWDZANIE");
        return p;
    }
    // Attachments the check made so far.
    int podlaczenia()
    {
        // Counting attaches with m_params, not with the SPRAWDZANIE account, so the act of
        // counting does not raise the number it returns. The fresh transaction sees what was
        // committed before the call.
        vyn::fb::FbAttachment db;
        EXPECT_TRUE(db.attach(m_params));
        vyn::fb::FbTransaction tr(db);
        const int n =
            db.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM PODLACZENIA WHERE KTO = 'SPRAWDZANIE'")).toInt();
        tr.commit();
        return n;
    }

private:
    // The file has to exist before the script can fill it. The checks are EXPECT because gtest's
    // ASSERT macros return from the function, which a constructor does not allow.
    Serwis()
    {
        m_params.database = m_folder.filePath(QStringLiteral("serwis.fdb"));
        vyn::fb::FbAttachment db;
        EXPECT_TRUE(db.create(m_params)) << db.lastError().toString().toStdString();
        vyn::fb::FbScriptRunner skrypt(db);
        EXPECT_TRUE(skrypt.runFile(QStringLiteral(SKRYPT_SERWISU))) << skrypt.lastError().toString().toStdString();
    }
    // A failing ASSERT leaves this helper but not the calling test, which goes on with the failure
    // recorded.
    void exec(const QString &sql, const QVariantList &parametry)
    {
        vyn::fb::FbAttachment db;
        ASSERT_TRUE(db.attach(m_params));
        vyn::fb::FbTransaction tr(db);
        ASSERT_TRUE(db.execute(tr, sql, parametry)) << db.lastError().toString().toStdString();
        ASSERT_TRUE(tr.commit());
    }
    // Removes the database file together with the folder when the single instance is destroyed, so
    // the folder must live as long as the instance.
    QTemporaryDir m_folder;
    vyn::fb::FbConnectParams m_params;
};

// The shell requests of every thread.
class Powloka
{
public:
    Powloka()
    {
        // The replaced function is kept so that the destructor can put it back. The lambda holds
        // this, so the object has to outlive a worker that may still send a request: the tests end
        // the worker first.
        m_poprzednia = vyn::rtl::setShellFunction([this](const vyn::rtl::ShellRequest &r) {
            const QMutexLocker blokada(&m_mutex);
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): false report, the captured this is never null
            m_zadania << r;
            // The request is recorded and answered with true, and no process is started.
            return true;
        });
    }
    ~Powloka() { vyn::rtl::setShellFunction(m_poprzednia); }
    QList<vyn::rtl::ShellRequest> zadania() const
    {
        // A worker thread may append at the same moment, so the list is copied under the lock and
        // the caller reads its own copy.
        const QMutexLocker blokada(&m_mutex);
        return m_zadania;
    }

private:
    mutable QMutex m_mutex;
    QList<vyn::rtl::ShellRequest> m_zadania;
    vyn::rtl::ShellFunction m_poprzednia;
};

class Aktualizacja : public Okno
{
protected:
    void SetUp() override
    {
        Okno::SetUp();
        exec(QStringLiteral("DELETE FROM INSTALATOR"));
        Serwis::instance().odpowiedz("1", "5.2.0.1", "5.3.0.0");
    }
    void TearDown() override
    {
        exec(QStringLiteral("DELETE FROM INSTALATOR"));
        Okno::TearDown();
    }
    // The installer row: its version and DATA that many seconds before the server's now (none: NULL).
    static void instalator(const char *wersja, std::optional<int> sekundyTemu)
    {
        exec(QStringLiteral("DELETE FROM INSTALATOR"));
        // The time is reckoned by the database server, not by the test's clock. 600 becomes
        // DATEADD(-600 SECOND TO CURRENT_TIMESTAMP), ten minutes ago; -60 becomes DATEADD(60 ...),
        // a minute in the future.
        exec(QStringLiteral("INSERT INTO INSTALATOR (WERSJA, DATA) VALUES ('%1', %2)")
                 .arg(QString::fromLatin1(wersja),
                      sekundyTemu ? QStringLiteral("DATEADD(%1 SECOND TO CURRENT_TIMESTAMP)").arg(-*sekundyTemu)
                                  : QStringLiteral("NULL")));
    }
    // Puts the switches into two files in the fixture's own folder and hands the worker their
    // paths, so the worker has to read them itself as it would in the program.
    UstawieniaAktualizacji ustawienia(bool automatyczne, int pauza = 0, const char *potwierdzona = nullptr)
    {
        vyn::rtl::IniFile admin(m_folder.filePath(QStringLiteral("vynadmin.ini")));
        admin.WriteString(QStringLiteral("UPDATE"), QStringLiteral("AUTOUPDATE"),
                          automatyczne ? QStringLiteral("1") : QStringLiteral("0"));
        admin.WriteString(QStringLiteral("UPDATE"), QStringLiteral("AUTOUPDATETIME"), QString::number(pauza));
        vyn::rtl::IniFile uzytkownik(m_folder.filePath(QStringLiteral("config.ini")));
        // Called repeatedly on the same file within a test: without the erase a confirmed version
        // written for one case would still be there for the next, and nullptr would no longer mean
        // that none was confirmed.
        uzytkownik.EraseSection(QStringLiteral("config"));
        if (potwierdzona)
            uzytkownik.WriteString(QStringLiteral("config"), QStringLiteral("update_info_version"),
                                   QString::fromLatin1(potwierdzona));
        UstawieniaAktualizacji u;
        u.baza = TestDatabase::instance().params();
        u.serwis = Serwis::instance().dlaSprawdzania();
        u.plikAdministracji = admin.fileName();
        u.plikUzytkownika = uzytkownik.fileName();
        u.wersjaProgramu = kProgram;
        u.aliasBazy = QStringLiteral("firma_alias");
        return u;
    }
    // Runs the check to its end; the versions it handed over.
    static QStringList sprawdz(UstawieniaAktualizacji u)
    {
        QStringList wersje;
        TCheckUpdateThread watek(std::move(u));
        // The direct connection runs the lambda in the worker's thread at the moment of the
        // signal. A queued one would need an event loop in this thread, which is blocked in
        // wait(). The list is read after wait() returns, so it needs no lock.
        QObject::connect(
            &watek, &TCheckUpdateThread::NowaWersja, &watek, [&wersje](const QString &w) { wersje << w; },
            Qt::DirectConnection);
        watek.start();
        EXPECT_TRUE(watek.wait(QDeadlineTimer(30000)));
        return wersje;
    }
    QTemporaryDir m_folder;
};

// ---- Decisions ----

TEST(DecyzjeAktualizacji, PytanieSerwisuPoCzasieInstalatora)
{
    // A fixed moment keeps the table independent of the clock. przed takes seconds back from it,
    // so przed(-60) is a minute later than teraz.
    const QDateTime teraz(QDate(2026, 3, 14), QTime(12, 0, 0));
    auto przed = [&teraz](int sekundy) {
        return teraz.addSecs(-sekundy).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    };
    // The limit is 360 seconds: 359 seconds after the saved time the service is left alone, at 360
    // it is asked. A time in the future, an empty one and an unreadable one also lead to asking.
    // The last row has no milliseconds and is still read: 11:57:00 is 180 seconds back, hence
    // false.
    const struct
    {
        QString data;
        bool pytac;
    } przypadki[] = {{przed(180), false},
                     {przed(359), false},
                     {przed(300), false},
                     {przed(0), false},
                     {przed(360), true},
                     {przed(-60), true},
                     {QString(), true},
                     {QStringLiteral("wczoraj"), true},
                     {QStringLiteral("2026-03-14 11:57:00"), false}};
    for (const auto &c : przypadki)
        EXPECT_EQ(TCheckUpdateThread::PytacSerwis(c.data, teraz), c.pytac) << c.data.toStdString();
    // The same 180 seconds that gave false above give true when the current time is invalid,
    // because no age can be worked out.
    EXPECT_TRUE(TCheckUpdateThread::PytacSerwis(przed(180), QDateTime()));
}

TEST(DecyzjeAktualizacji, WersjeDoAktualizacjiIKomunikatu)
{
    const auto v = [](const char *t) { return TvynVersion(QString::fromLatin1(t)); };
    EXPECT_TRUE(TCheckUpdateThread::NowszaOdObu(v("5.2.0.1"), v("5.1.0.2"), v("5.1.0.3")));
    EXPECT_TRUE(TCheckUpdateThread::NowszaOdObu(v("5.2.0.1"), v("5.1.0.2"), v("")));
    EXPECT_FALSE(TCheckUpdateThread::NowszaOdObu(v("5.1.0.3"), v("5.1.0.2"), v("5.1.0.3")));
    EXPECT_FALSE(TCheckUpdateThread::NowszaOdObu(v("5.1.0.2"), v("5.1.0.2"), v("")));
    EXPECT_FALSE(TCheckUpdateThread::NowszaOdObu(v("5.1"), v("5.1.0.2"), v("")));

    // A text comes back when the first version is above the second and is not the confirmed one.
    // The comparison is by value, so a confirmed 5.1.0.3.0 silences 5.1.0.3. If the first or the
    // second is empty the result is empty, and a short version is returned in four parts: 5.2
    // gives 5.2.0.0.
    const struct
    {
        const char *w, *f, *potwierdzona, *wynik;
    } przypadki[] = {{"5.1.0.3", "5.1.0.2", "", "5.1.0.3"},
                     {"5.1.0.3", "5.1.0.2", "5.1.0.2", "5.1.0.3"},
                     {"5.1.0.3", "5.1.0.2", "5.1.0.3", ""},
                     {"5.1.0.3", "5.1.0.2", "5.1.0.3.0", ""},
                     {"5.1.0.2", "5.1.0.2", "", ""},
                     {"5.1.0.1", "5.1.0.2", "", ""},
                     {"", "5.1.0.2", "", ""},
                     {"5.1.0.3", "", "", ""},
                     {"x.y", "", "", ""},
                     {"5.2", "5.1.0.2", "", "5.2.0.0"}};
    for (const auto &c : przypadki)
        EXPECT_EQ(TCheckUpdateThread::WersjaDoPokazania(QString::fromLatin1(c.w), QString::fromLatin1(c.f),
                                                        QString::fromLatin1(c.potwierdzona)),
                  QString::fromLatin1(c.wynik))
            << c.w << " " << c.f << " " << c.potwierdzona;
}

// ---- The worker ----

TEST_F(Aktualizacja, OdpowiedzSerwisuUruchamiaAktualizatorTylkoDlaNowszej)
{
    const struct
    {
        const char *opis;
        std::optional<int> sekundyTemu;
        const char *wynik, *wymagana, *patch;
        bool pytany;
        const char *uruchomiona;   // the version given to the updater; null: not started
    } przypadki[] = {
        {"wymagana", 600, "1", "5.2.0.1", "5.3.0.0", true, "5.2.0.1"},
        {"bez wymaganej", 600, "1", "", "5.3", true, "5.3.0.0"},
        {"brak daty", std::nullopt, "1", "5.2.0.1", "5.3.0.0", true, "5.2.0.1"},
        {"3 minuty temu", 180, "1", "5.2.0.1", "5.3.0.0", false, nullptr},
        {"w przyszlosci", -60, "1", "5.2.0.1", "5.3.0.0", true, "5.2.0.1"},
        {"rowna zapisanej", 600, "1", "", "5.1.0.3", true, nullptr},
        {"nie nowsza od programu", 600, "1", "5.1.0.2", "5.3.0.0", true, nullptr},
        {"wynik inny niz 1", 600, "0", "5.2.0.1", "5.3.0.0", true, nullptr},
    };
    for (const auto &c : przypadki) {
        instalator("5.1.0.3", c.sekundyTemu);
        Serwis::instance().odpowiedz(c.wynik, c.wymagana, c.patch);
        // The log keeps the attachments of earlier cases and tests, so the case is judged by the
        // growth: exactly one when the service is asked, none when it is not.
        const int przed = Serwis::instance().podlaczenia();
        // Made anew for each case, so the list holds this case's requests and nothing from the one
        // before.
        const Powloka powloka;
        sprawdz(ustawienia(true));
        EXPECT_EQ(Serwis::instance().podlaczenia() - przed, c.pytany ? 1 : 0) << c.opis;
        const QList<vyn::rtl::ShellRequest> zadania = powloka.zadania();
        // Has to be an ASSERT, since the element at index 0 is read below.
        ASSERT_EQ(zadania.size(), c.uruchomiona ? 1 : 0) << c.opis;
        if (!c.uruchomiona)
            continue;
        EXPECT_EQ(zadania[0].kind, vyn::rtl::ShellRequest::Kind::Start);
        EXPECT_EQ(zadania[0].target, vyn::rtl::programFolder() + QStringLiteral("/VynUpdate"));
        EXPECT_EQ(zadania[0].arguments,
                  QStringList({QStringLiteral("-v"), QString::fromLatin1(c.uruchomiona), QStringLiteral("-d"),
                               QStringLiteral("firma_alias")}))
            << c.opis;
    }
}

TEST_F(Aktualizacja, BezAutomatycznychLubUslugiSerwisNiePytanyAleKomunikatJest)
{
    // Ten minutes old, so the age alone would allow the question. If no attachment appears, the
    // reason is the switch or the absent service settings.
    instalator("5.1.0.3", 600);
    const struct
    {
        const char *opis;
        bool automatyczne;
        bool usluga;
        const char *potwierdzona;
        QStringList wersje;
    } przypadki[] = {
        {"wylaczone", false, true, nullptr, {QStringLiteral("5.1.0.3")}},
        {"potwierdzona starsza", false, true, "5.1.0.2", {QStringLiteral("5.1.0.3")}},
        {"potwierdzona ta sama", false, true, "5.1.0.3", {}},
        {"usluga nieustawiona", true, false, nullptr, {QStringLiteral("5.1.0.3")}},
    };
    for (const auto &c : przypadki) {
        const int przed = Serwis::instance().podlaczenia();
        const Powloka powloka;
        UstawieniaAktualizacji u = ustawienia(c.automatyczne, 0, c.potwierdzona);
        // Default-constructed parameters stand for a service that was never set up. Automatic
        // updates are on in this case, so this is what has to stop the question.
        if (!c.usluga)
            u.serwis = vyn::fb::FbConnectParams();
        EXPECT_EQ(sprawdz(u), c.wersje) << c.opis;
        EXPECT_EQ(Serwis::instance().podlaczenia(), przed) << c.opis;
        EXPECT_TRUE(powloka.zadania().isEmpty()) << c.opis;
    }
    // Without an installer row there is no version to announce, so the worker ends without handing
    // one over.
    exec(QStringLiteral("DELETE FROM INSTALATOR"));
    EXPECT_EQ(sprawdz(ustawienia(false)), QStringList());
}

// ---- The message strip ----

TEST_F(Aktualizacja, KomunikatWOknieIKlikniecia)
{
    instalator("5.1.0.3", 600);
    // The worker reads the fixture's config.ini, but a click on the strip writes to the program's
    // own user settings. Those are emptied here so that a value found later can come only from the
    // clicks.
    AppDM->iniUserConfig->EraseSection(QStringLiteral("config"));
    TfrMain okno;
    okno.UruchomSprawdzanieAktualizacji(ustawienia(false));
    // The macro keeps the event loop running while it polls, so the version can be delivered from
    // the worker's thread. isHidden looks at the strip's own state and does not depend on the
    // window being shown.
    QTRY_VERIFY_WITH_TIMEOUT(!okno.paMessage->isHidden(), 30000);
    EXPECT_EQ(okno.WersjaOczekujaca, "5.1.0.3");
    EXPECT_EQ(okno.paMessage->text(),
              QStringLiteral("        Pobrano nową wersję programu (5.1.0.3). Uruchom panel "
                             "administracyjny TarvoAdmin w celu aktualizacji."));
    EXPECT_EQ(okno.paMessage->height(), 27);
    EXPECT_TRUE(okno.paMessage->font().bold());

    auto klik = [](QWidget *w) {
        QMouseEvent puszczenie(QEvent::MouseButtonRelease, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                               Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &puszczenie);
    };
    auto potwierdzona = [] {
        // A new IniFile on the same path shows what the program stored there; the dash comes back
        // when the key is missing.
        return vyn::rtl::IniFile(AppDM->iniUserConfig->fileName())
            .ReadString(QStringLiteral("config"), QStringLiteral("update_info_version"), QStringLiteral("-"));
    };
    // The image puts the message away for now and stores nothing. A click on the strip itself also
    // records the version as confirmed. The strip is shown again in between because the first
    // click has hidden it.
    klik(okno.imgMessage);
    EXPECT_TRUE(okno.paMessage->isHidden());
    EXPECT_EQ(potwierdzona(), "-");
    okno.PokazKomunikatOAktualizacji();
    klik(okno.paMessage);
    EXPECT_TRUE(okno.paMessage->isHidden());
    EXPECT_EQ(potwierdzona(), "5.1.0.3");
    AppDM->iniUserConfig->EraseSection(QStringLiteral("config"));
    AppDM->iniUserConfig->UpdateFile();
}

// ---- Ending while the worker waits ----

TEST_F(Aktualizacja, OknoZniszczonePodczasOczekiwania)
{
    instalator("5.1.0.3", 600);
    // Declared before the window and so destroyed after it, also when a check fails midway.
    const Powloka powloka;
    const int przed = Serwis::instance().podlaczenia();
    auto okno = std::make_unique<TfrMain>();
    okno->UruchomSprawdzanieAktualizacji(ustawienia(true, 600000));
    // A new attachment proves that the worker has reached the service. Destroying the window
    // earlier could hit a worker that had barely started, and the wait would go untested.
    QTRY_VERIFY_WITH_TIMEOUT(Serwis::instance().podlaczenia() > przed, 30000);
    QElapsedTimer zegar;
    zegar.start();
    okno.reset();
    const qint64 ms = zegar.elapsed();
    std::cout << "[ czas ] zniszczenie okna podczas oczekiwania: " << ms << " ms" << std::endl;
    RecordProperty("czas_ms", int(ms));
    EXPECT_TRUE(powloka.zadania().isEmpty());
    QTest::qWait(100);   // a hand-over still queued would reach no window
}

TEST_F(Aktualizacja, ZamkniecieProgramuPodczasOczekiwania)
{
    instalator("5.1.0.3", 600);
    // Here the window gathers its settings itself, so they go into the files the program reads and
    // not into the fixture's folder.
    const QString admin = AppIF->AppConst->Const(QStringLiteral("SCIEZKA_PROGRAMU")) + QStringLiteral("vynadmin.ini");
    const QString instalacja = vyn::rtl::basePath(TAppConst::InstallFileName());
    {
        vyn::rtl::IniFile a(admin);
        a.WriteString(QStringLiteral("UPDATE"), QStringLiteral("AUTOUPDATE"), QStringLiteral("1"));
        a.WriteString(QStringLiteral("UPDATE"), QStringLiteral("AUTOUPDATETIME"), QStringLiteral("600000"));
        vyn::rtl::IniFile i(instalacja);
        i.WriteString(QStringLiteral("update"), QStringLiteral("DATABASE"), Serwis::instance().params().database);
        i.WriteString(QStringLiteral("update"), QStringLiteral("USER"), QStringLiteral("SPRAWDZANIE"));
        i.WriteString(QStringLiteral("update"), QStringLiteral("PASSWORD"), QStringLiteral("nieuzywane"));
    }
    const Powloka powloka;
    const int przed = Serwis::instance().podlaczenia();
    auto okno = pokazane();
    const UstawieniaAktualizacji u = okno->UstawieniaSprawdzania();
    EXPECT_EQ(u.serwis.database, Serwis::instance().params().database);
    EXPECT_EQ(u.serwis.password, "nieuzywane");
    EXPECT_EQ(u.plikAdministracji, admin);
    // The test does not call UruchomSprawdzanieAktualizacji; the new attachment shows that a check
    // is running along with the shown window.
    QTRY_VERIFY_WITH_TIMEOUT(Serwis::instance().podlaczenia() > przed, 30000);
    QElapsedTimer zegar;
    zegar.start();
    okno->close();
    const qint64 ms = zegar.elapsed();
    RegisterActionsAndModules();   // closing freed the logic objects
    std::cout << "[ czas ] zamknięcie programu podczas oczekiwania: " << ms << " ms" << std::endl;
    RecordProperty("czas_ms", int(ms));
    EXPECT_TRUE(okno->ZatrzymajSprawdzanieAktualizacji(0));   // already ended
    okno.reset();
    EXPECT_TRUE(powloka.zadania().isEmpty());
    // These files lie outside the fixture's folder. Left behind, they would switch automatic
    // updates on for later tests.
    QFile::remove(admin);
    vyn::rtl::IniFile(instalacja).EraseSection(QStringLiteral("update"));
}

}   // namespace
