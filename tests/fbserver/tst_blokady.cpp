// SPDX-License-Identifier: GPL-3.0-or-later
// Two workstations on the server: the program's work on a row that the other workstation holds is
// waited for as the program waits for held rows (WTransakcjiCzekajacNaBlokady): the wait window
// after half a second while the window goes on painting, the work made again in a new transaction
// once the holder commits, the held result once the lock timeout is over.
#include "ServerSupport.h"

#include "FbStatement.h"
#include "MessageRecorder.h"
#include "uLog.h"
#include "uLogDodajWTransakcji.h"
#include "ufrWait.h"

#include <QLabel>
#include <QTimer>

using namespace fbserver;

namespace {

const QString kBaza = QStringLiteral("BLOKADY");
constexpr int kZajety = -110;

// A logic object whose work writes through the back-end its transaction runs on.
class Zapis : public TLog
{
public:
    Zapis() : TLog(AppIF->IConst(QStringLiteral("MI_MAIN"))) {}
    void ZmienDbTech(TvynDbTech *dbt) override
    {
        m_dbt = dynamic_cast<TvynDbTechIBC *>(dbt);
        TLog::ZmienDbTech(dbt);
    }
    // The row's new name: 1, kZajety while another transaction holds the row, -1.
    int zapisz(const QString &nazwa) const
    {
        if (!m_dbt || !m_dbt->MainConnection())
            return -1;
        vyn::fb::FbStatement st(*m_dbt->MainConnection());
        vyn::fb::FbTransaction &tr = m_dbt->getTransaction();
        if (st.prepare(tr, QStringLiteral("UPDATE T_SRV SET NAZWA = ? WHERE ID = 41")) && st.bindAll({nazwa})
            && st.execute(tr))
            return 1;
        const auto rodzaj = st.lastError().kind;
        return rodzaj == vyn::fb::FbErrorKind::LockConflict || rodzaj == vyn::fb::FbErrorKind::UpdateConflict ? kZajety
                                                                                                              : -1;
    }

private:
    TvynDbTechIBC *m_dbt = nullptr;
};

class Blokady : public testing::TestWithParam<bool>
{
protected:
    static void SetUpTestSuite()
    {
        application();
        // The version check as the program's own build passes it.
        IF->SetKnf(QStringLiteral("_@BUILD_INFO"), QStringLiteral("WERSJA_BAZY"), QStringLiteral("2.2.3125"));
        AppData->Wartosci()[QStringLiteral("PO_POLACZENIU_TESTOWYM")] = QStringLiteral("1");
    }
    void SetUp() override
    {
        REQUIRE_SERVER();
        definicja(kBaza, sharedPath());
        ASSERT_EQ(polacz(kBaza), AppLog::plcPolaczono);
        ASSERT_TRUE(
            exec(sharedParams(), QStringLiteral("UPDATE OR INSERT INTO T_SRV (ID, NAZWA) VALUES (41, 'wolny')")));
        vyn::fb::setDefaultLockTimeout(1);
    }
    void TearDown() override
    {
        vyn::fb::setDefaultLockTimeout(m_limit);
        AppLog::RozlaczBaze();
    }

    const int m_limit = vyn::fb::defaultLockTimeout();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// GetParam(): the holder commits once the wait window shows, or keeps the row to the end.
TEST_P(Blokady, ARowHeldOnTheOtherWorkstationIsWaitedForWithTheWaitWindow)
{
    const bool zwolnij = GetParam();
    vyn::fb::FbAttachment drugie;
    ASSERT_TRUE(drugie.attach(sharedParams())) << drugie.lastError().toString().toStdString();
    vyn::fb::FbTransaction trzyma(drugie);
    trzyma.setLockTimeout(0);
    ASSERT_TRUE(drugie.execute(trzyma, QStringLiteral("UPDATE T_SRV SET NAZWA = 'pierwsze' WHERE ID = 41")))
        << drugie.lastError().toString().toStdString();

    QStringList okno;
    QTimer obserwator;
    obserwator.setInterval(0);
    QObject::connect(&obserwator, &QTimer::timeout, [&] {
        if (!AppIF->frWait || !AppIF->frWait->isVisible())
            return;
        if (!okno.contains(AppIF->frWait->stxTytul->text()))
            okno << AppIF->frWait->stxTytul->text();
        if (zwolnij)
            trzyma.commit();
    });
    obserwator.start();
    Zapis logika;
    int proby = 0;
    const int wynik = WTransakcjiCzekajacNaBlokady(
        logika,
        [&] {
            ++proby;
            return logika.zapisz(QStringLiteral("drugie"));
        },
        [](int w) { return w == kZajety; });
    obserwator.stop();
    trzyma.rollback();

    EXPECT_EQ(okno, QStringList{QStringLiteral(" · CZEKAM NA INNEGO UŻYTKOWNIKA... · ")});
    EXPECT_GT(proby, 1);
    EXPECT_EQ(wynik, zwolnij ? 1 : kZajety);
    EXPECT_EQ(value(sharedParams(), QStringLiteral("SELECT NAZWA FROM T_SRV WHERE ID = 41")).toString(),
              zwolnij ? QStringLiteral("drugie") : QStringLiteral("wolny"));
    EXPECT_FALSE(AppIF->frWait->isVisible());
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    drugie.detach();
}

INSTANTIATE_TEST_SUITE_P(Holder, Blokady, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool> &i) { return i.param ? "Commits" : "KeepsTheRow"; });

}   // namespace
