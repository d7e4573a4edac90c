// SPDX-License-Identifier: GPL-3.0-or-later
// A server whose process stops answering in the middle of work (paused, as a hung server or a
// network that drops packets looks to the workstation): the call ends with the loss-of-connection
// message once the connection's timeout has passed, the program reconnects quietly when the server
// is back, and a call that a server working on it takes longer than the timeout is left to finish.
#include "ServerSupport.h"

#include "MessageRecorder.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace fbserver;

namespace {

const QString kWspolnaPauzy = QStringLiteral("WSPOLNA");
constexpr int kLimitPolaczenia = 2;   // seconds of the workstation's connection timeout in these tests
const QString kUtraconoPrzyPauzie =
    QStringLiteral("Utracono połączenie z serwerem bazy danych Firebird. Operacja nie została wykonana");

// The server paused while the object lives. Should the program's call not come back, the server is
// resumed after `limit` all the same, so that the fault fails the test (ranOut) instead of hanging it.
class PausedServer
{
public:
    explicit PausedServer(std::chrono::seconds limit)
    {
        m_paused = server().pause();
        m_guard = std::thread([this, limit] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, limit, [this] { return m_resumed; })) {
                m_ranOut = true;
                resumeLocked();
            }
        });
    }
    ~PausedServer()
    {
        resume();
        m_guard.join();
    }
    PausedServer(const PausedServer &) = delete;
    PausedServer &operator=(const PausedServer &) = delete;

    bool paused() const { return m_paused; }
    void resume()
    {
        const std::lock_guard lock(m_mutex);
        resumeLocked();
        m_done.notify_all();
    }
    bool ranOut()
    {
        const std::lock_guard lock(m_mutex);
        return m_ranOut;
    }

private:
    void resumeLocked()
    {
        if (!m_resumed)
            server().resume();
        m_resumed = true;
    }

    bool m_paused = false;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_resumed = false;
    bool m_ranOut = false;
    std::thread m_guard;
};

class PausedServerTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        application();
        IF->SetKnf(QStringLiteral("_@BUILD_INFO"), QStringLiteral("WERSJA_BAZY"),
                   QStringLiteral("2.2.3125"));   // db/main/system/version_backups.sql
        AppData->Wartosci()[QStringLiteral("PO_POLACZENIU_TESTOWYM")] = QStringLiteral("1");
    }
    void SetUp() override
    {
        REQUIRE_SERVER();
        AppDM->AppIni->WriteInteger(QStringLiteral("config"), QStringLiteral("limit_polaczenia"), kLimitPolaczenia);
        definicja(kWspolnaPauzy, sharedPath());
        ASSERT_EQ(polacz(kWspolnaPauzy), AppLog::plcPolaczono);
    }
    void TearDown() override
    {
        AppLog::RozlaczBaze();
        AppDM->AppIni->DeleteKey(QStringLiteral("config"), QStringLiteral("limit_polaczenia"));
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(PausedServerTest, ACallTheServerLeavesUnansweredEndsWithTheLostConnectionAndTheProgramReconnectsQuietly)
{
    QString wartosc;
    ASSERT_EQ(AppDM->DbT->SelField(QStringLiteral("SELECT COUNT(*) FROM T_SRV"), wartosc, false), 1);
    ASSERT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    {
        PausedServer pauza(std::chrono::seconds(120));
        ASSERT_TRUE(pauza.paused());
        EXPECT_EQ(AppDM->DbT->SelField(QStringLiteral("SELECT COUNT(*) FROM T_SRV"), wartosc, false), -1);
        EXPECT_FALSE(pauza.ranOut()) << "the call came back only when the server did";
        ASSERT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'|').toStdString();
        EXPECT_TRUE(komunikaty.lastText().startsWith(kUtraconoPrzyPauzie)) << komunikaty.lastText().toStdString();
        // While the server stays silent, the next queries (a timer's on either database) fail within the
        // timeout too, without a box of their own.
        EXPECT_EQ(AppDM->DbT2->SelField(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), wartosc, false), -1);
        EXPECT_EQ(AppDM->DbTBin->SelField(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), wartosc, false), -1);
        EXPECT_FALSE(pauza.ranOut());
        EXPECT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'|').toStdString();
    }
    komunikaty.clear();
    EXPECT_EQ(AppDM->DbT->SelField(QStringLiteral("SELECT COUNT(*) FROM T_SRV"), wartosc, false), 1);
    EXPECT_EQ(AppDM->DbTBin->SelField(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), wartosc, false), 1);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

// A wait for a row another workstation holds lasts longer than the connection's timeout, but the
// server answers meanwhile: the wait runs to its own end and tells the lock conflict.
TEST_F(PausedServerTest, AWaitLongerThanTheTimeoutOnAServerThatAnswersIsNotCut)
{
    ASSERT_TRUE(exec(sharedParams(), QStringLiteral("UPDATE OR INSERT INTO T_SRV (ID, NAZWA) VALUES (70, 'wolny')")));
    vyn::fb::FbAttachment inne;
    ASSERT_TRUE(inne.attach(sharedParams()));
    vyn::fb::FbTransaction trzyma(inne);
    ASSERT_TRUE(inne.execute(trzyma, QStringLiteral("UPDATE T_SRV SET NAZWA = 'trzymany' WHERE ID = 70")));

    AppDM->DbT->getTransaction().setLockTimeout(2 * kLimitPolaczenia + 1);
    EXPECT_EQ(AppDM->DbT->ModSql(QStringLiteral("UPDATE T_SRV SET NAZWA = 'czeka' WHERE ID = 70")), -1);
    EXPECT_EQ(
        komunikaty.texts(),
        QStringList{QStringLiteral(
            "Nie można dokończyć operacji. Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie.")});
    EXPECT_TRUE(AppDM->AppDb->isAttached());
    AppDM->DbT->RollbackTrans();
    AppDM->DbT->getTransaction().setLockTimeout(-1);
    EXPECT_TRUE(trzyma.rollback());
    inne.detach();
}

}   // namespace
