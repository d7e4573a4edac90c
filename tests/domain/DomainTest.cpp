// SPDX-License-Identifier: GPL-3.0-or-later
#include "DomainTest.h"

#include "FbTransaction.h"
#include "TestDatabase.h"
#include "uPkgTarvoRejestracja.h"
#include "uvynDbConnectionManager.h"
#include "uvynIbcDbConnection.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"

// Gives each test case a fresh log list and one registry shared by the whole program. The
// constructor points the registry's log at m_log, and the destructor points it away before the
// list is freed, so the shared log never keeps a dead pointer. Actions run through exe() on that
// registry and reach the database by connection name, while value() looks at the database from
// outside.
DomainTest::DomainTest() : m_log(std::make_unique<TvynLogLista>())
{
    registry().Log->Przekieruj(m_log.get());
}

DomainTest::~DomainTest()
{
    // A case that ends with the main connection's transaction open (a failed step, or one it kept
    // on purpose) rolls it back, so the next case's statements commit as they would alone.
    if (TvynDbConnectionIBC *c = TvynDbConnectionManager::GetConnection(QStringLiteral("MAIN"));
        c && c->GetTransaction().isActive())
        c->RollbackTrans();
    registry().Log->Przekieruj(nullptr);
}

TvynInterface &DomainTest::registry()
{
    static TvynInterface *const r = [] {
        auto *registry = new TvynInterface;   // lives as long as the program, as in the program
        RejestrujAkcjePkgTarvo(registry);
        return registry;
    }();
    return *r;
}

void DomainTest::createConnection(const QString &name)
{
    const vyn::fb::FbConnectParams db = TestDatabase::instance().params();
    TvynParametry p(QStringLiteral("CONNECT_NAME"), name);
    p.Ins(QStringLiteral("USER"), db.user);
    p.Ins(QStringLiteral("PASSWORD"), db.password);
    p.Ins(QStringLiteral("DB_PATH"), db.database);
    p.Ins(QStringLiteral("CHARACTER_SET"), db.charset);
    p.Ins(QStringLiteral("REPEAT"), 1);
    EXPECT_EQ(exe(QStringLiteral("DB_CREATE"), p), 1);
}

TvynDbConnectionIBC *DomainTest::main()
{
    // Made on first use and found by name afterwards, so the calls in later cases are cheap. If
    // the creation fails, the second lookup is what the caller gets.
    if (!TvynDbConnectionManager::GetConnection(QStringLiteral("MAIN")))
        createConnection(QStringLiteral("MAIN"));
    return TvynDbConnectionManager::GetConnection(QStringLiteral("MAIN"));
}

int DomainTest::exe(const QString &action, TvynParametry &p)
{
    return registry().Exe(action, &p).toInt();
}

QString DomainTest::value(const QString &sql)
{
    // This attachment sees committed data only. That is how a test tells a committed change from
    // one still pending on "MAIN".
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    const QVariant v = db.selectValue(tr, sql);
    tr.commit();
    return v.toString();
}

QStringList DomainTest::logLines() const
{
    return m_log->Linie();
}

bool DomainTest::logged(const QString &text) const
{
    for (const QString &line : m_log->Linie()) {
        if (line.contains(text))
            return true;
    }
    return false;
}

bool DomainTest::loggedError(const QString &text) const
{
    for (const QString &line : m_log->Linie()) {
        // Both parts must be on the same line; an error elsewhere in the log does not count.
        if (line.contains(QLatin1String("| ERROR |")) && line.contains(text))
            return true;
    }
    return false;
}
