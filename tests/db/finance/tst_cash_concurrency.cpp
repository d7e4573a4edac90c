// SPDX-License-Identifier: GPL-3.0-or-later
// Cash desks working at once, each on a connection of its own whose transaction stays open as a form
// holds it. The steps interleave on one thread in a fixed order; every writing transaction waits
// for no lock (a wait would show as a refusal), so nothing depends on timing.

#include "FbAttachment.h"
#include "FbError.h"
#include "FbTransaction.h"
#include "FinanceDesk.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using vyn::fb::FbAttachment;
using vyn::fb::FbTransaction;
using vyn::fb::FbTransactionMode;

namespace {

// One workstation (FinanceDesk) and the database exception its last refused statement raised ("" for
// any other failure).
struct Desk : FinanceDesk
{
    QString exception() const
    {
        const vyn::fb::FbError &e = db.lastError();
        if (e.kind != vyn::fb::FbErrorKind::DatabaseException)
            return QString();
        for (const char *name : {"E_RKB_OKRES", "E_RKB_OTWARTE", "E_FNN_NUMERACJA"})
            if (e.text.contains(QLatin1String(name)))
                return QLatin1String(name);
        return e.text;
    }
};

// A cash register with its opening balance and one open report over July, committed; removed again
// (reports cascading to their operations) when the fixture ends.
struct CommittedRegister
{
    Desk setup;
    QString rbn;
    QString rkb;

    explicit CommittedRegister(const char *code, const char *opening = "100")
    {
        rbn = setup.value(QStringLiteral("SELECT GEN_ID(G_RBN_ID, 1) FROM RDB$DATABASE"));
        EXPECT_TRUE(setup.run(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ, FK_KNT, FK_WLT, SALDO_BO) "
                                             "VALUES (%1, '%2', 0, 2, 1, %3)")
                                  .arg(rbn, QLatin1String(code), QLatin1String(opening))));
        rkb = report(setup, "2025-07-01", "2025-07-31");
        setup.commit();
    }
    ~CommittedRegister()
    {
        setup.rollback();
        EXPECT_TRUE(setup.run(QStringLiteral("DELETE FROM RAPORTY_KB WHERE FK_RBN = ") + rbn));
        EXPECT_TRUE(setup.run(QStringLiteral("DELETE FROM RACHUNKI_BANKOWE WHERE ID = ") + rbn));
        setup.commit();
    }
    // Inserts a report of the register through that desk; its key, "" when refused.
    QString report(Desk &d, const char *from, const char *to) const
    {
        const QString id = d.value(QStringLiteral("SELECT GEN_ID(G_RKB_ID, 1) FROM RDB$DATABASE"));
        const bool ok = d.run(QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, "
                                             "DATA_ZAMKNIECIA) VALUES (%1, %2, 'RK/C/%1', '%3', '%4')")
                                  .arg(id, rbn, QLatin1String(from), QLatin1String(to)));
        return ok ? id : QString();
    }
};

}   // namespace

// Eight cashiers book 25 operations each into one open report, committing at different moments,
// while a ninth connection polls: every poll sees the opening plus exactly the committed operations,
// each cashier that plus its own uncommitted ones; no booking waits for another's.
TEST(CashConcurrency, EightCashiersBookWhileANinthPolls)
{
    CommittedRegister k("KOSM");
    std::vector<std::unique_ptr<Desk>> desks;
    for (int i = 0; i < 8; ++i)
        desks.push_back(std::make_unique<Desk>());
    Desk poller;
    FbTransaction reading(poller.db, FbTransactionMode::ReadOnly);

    long long committed = 10000;   // in grosze: the opening of 100.00
    std::vector<long long> pending(desks.size(), 0);
    // Balances in grosze.
    const auto balance = [](FbAttachment &db, FbTransaction &tr, const QString &sql) {
        return db.selectValue(tr, sql).toLongLong();
    };
    const QString reportBalance =
        QStringLiteral("SELECT CAST(SALDO_BZ * 100 AS BIGINT) FROM RAPORTY_KB WHERE ID = ") + k.rkb;
    const QString registerBalance =
        QStringLiteral("SELECT CAST(SALDO_BZ * 100 AS BIGINT) FROM RACHUNKI_BANKOWE WHERE ID = ") + k.rbn;

    for (int round = 0; round < 25; ++round) {
        for (size_t i = 0; i < desks.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("round %1, cashier %2").arg(round).arg(i).toStdString());
            Desk &d = *desks[i];
            const int direction = (round + int(i)) % 3 == 2 ? -1 : 1;
            const int amount = 100 + 37 * int(i) + round;   // grosze
            ASSERT_TRUE(d.run(QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, KOD, KWOTA) VALUES "
                                             "(GEN_ID(G_FNN_ID, 1), %1, %2, 'KO/C/%3/%4', %5)")
                                  .arg(k.rkb)
                                  .arg(direction)
                                  .arg(round)
                                  .arg(i)
                                  .arg(amount / 100.0, 0, 'f', 2)))
                << d.db.lastError().toString().toStdString();
            pending[i] += direction * amount;
            // Each cashier commits on a rhythm of its own: every round, every second, ... at the end.
            if ((round + 1) % int(i + 1) == 0 || round == 24) {
                d.commit();
                committed += pending[i];
                pending[i] = 0;
            }
            EXPECT_EQ(balance(poller.db, reading, reportBalance), committed);
            EXPECT_EQ(balance(poller.db, reading, registerBalance), committed);
            EXPECT_EQ(balance(d.db, d.tr, reportBalance), committed + pending[i]);
        }
    }
    reading.commit();
    EXPECT_EQ(poller.value(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE FK_RKB = ") + k.rkb),
              QStringLiteral("200"));
    EXPECT_EQ(balance(poller.db, poller.tr,
                      QStringLiteral("SELECT CAST(SUM(KIERUNEK * KWOTA) * 100 AS BIGINT) + 10000 FROM FINANSE WHERE "
                                     "FK_RKB = ")
                          + k.rkb),
              committed);
}

// Eight cashiers each prepare 25 receipts (provisional rows, which block no one) and confirm them in
// turns: the numbers are 1…200, each once. A confirmation while another's holds the kind's lock is
// refused at once and leaves the row provisional; a provisional row rolled back leaves no gap.
TEST(CashConcurrency, EightCashiersConfirmTwoHundredReceiptsNumberedOnce)
{
    CommittedRegister k("KNUM8");
    // A numbering year no other receipt uses.
    const QString rkb = k.report(k.setup, "2031-07-01", "2031-07-31");
    ASSERT_FALSE(rkb.isEmpty());
    k.setup.commit();

    std::vector<std::unique_ptr<Desk>> desks;
    for (int i = 0; i < 8; ++i)
        desks.push_back(std::make_unique<Desk>());
    const auto provisional = [&](Desk &d) {
        const QString id = d.value(QStringLiteral("SELECT GEN_ID(G_FNN_ID, 1) FROM RDB$DATABASE"));
        EXPECT_TRUE(d.run(QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, NUMER, DATA_WYSTAWIENIA, KWOTA) "
                                         "VALUES (%1, %2, 1, -1, '2031-07-02', 1)")
                              .arg(id, rkb)))
            << d.db.lastError().toString().toStdString();
        return id;
    };
    std::vector<std::vector<QString>> rows(desks.size());
    for (int round = 0; round < 25; ++round)
        for (size_t i = 0; i < desks.size(); ++i)
            rows[i].push_back(provisional(*desks[i]));
    for (auto &d : desks)
        d->commit();
    Desk dropped;
    provisional(dropped);
    dropped.rollback();

    const auto confirm = [](Desk &d, const QString &id) {
        return d.run(QStringLiteral("UPDATE FINANSE SET NUMER = -1 WHERE ID = ") + id);
    };
    for (int round = 0; round < 25; ++round)
        for (size_t i = 0; i < desks.size(); ++i) {
            SCOPED_TRACE(QStringLiteral("round %1, cashier %2").arg(round).arg(i).toStdString());
            ASSERT_TRUE(confirm(*desks[i], rows[i][round])) << desks[i]->db.lastError().toString().toStdString();
            // The cashier before, confirming its next receipt meanwhile, is refused and tries later.
            const size_t other = (i + 7) % 8;
            const int its = round + 1;
            if (its < 25) {
                EXPECT_FALSE(confirm(*desks[other], rows[other][its]));
                EXPECT_EQ(desks[other]->exception(), QStringLiteral("E_FNN_NUMERACJA"));
                desks[other]->rollback();
            }
            desks[i]->commit();
        }

    Desk reader;
    EXPECT_EQ(reader.value(QStringLiteral("SELECT COUNT(*) || '|' || COUNT(DISTINCT NUMER) || '|' || MIN(NUMER) || "
                                          "'|' || MAX(NUMER) || '|' || COUNT(DISTINCT KOD) || '|' || "
                                          "SUM(IIF(KOD STARTING WITH '~', 1, 0)) FROM FINANSE WHERE FK_RKB = ")
                           + rkb),
              QStringLiteral("200|200|1|200|200|0"));
}

// Two workstations each add a report to a register with one open report: together they would make
// three open ones, or their periods overlap. The second is refused at once while the first holds
// the register's row; tried again after the first commits, the database's sequence rule refuses it.
TEST(CashConcurrency, TwoWorkstationsRacingForTheRegistersReportsSaveOne)
{
    const struct
    {
        const char *name;
        const char *firstFrom, *firstTo, *secondFrom, *secondTo;
        const char *refusal;
    } cases[] = {
        {"third open report", "2025-08-01", "2025-08-31", "2025-09-01", "2025-09-30", "E_RKB_OTWARTE"},
        {"overlapping reports", "2025-08-01", "2025-08-20", "2025-08-10", "2025-08-31", "E_RKB_OKRES"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CommittedRegister k("KWYS");
        Desk a;
        Desk b;
        ASSERT_FALSE(k.report(a, c.firstFrom, c.firstTo).isEmpty()) << a.db.lastError().toString().toStdString();
        EXPECT_TRUE(k.report(b, c.secondFrom, c.secondTo).isEmpty());
        EXPECT_TRUE(b.lockRefused()) << b.db.lastError().toString().toStdString();
        b.rollback();
        a.commit();
        EXPECT_TRUE(k.report(b, c.secondFrom, c.secondTo).isEmpty());
        EXPECT_EQ(b.exception(), QLatin1String(c.refusal)) << b.db.lastError().toString().toStdString();
        b.rollback();
        EXPECT_EQ(b.value(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KB WHERE FK_RBN = %1 AND DATA_WYSTAWIENIA >= "
                                         "'2025-08-01'")
                              .arg(k.rbn)),
                  QStringLiteral("1"));
    }
}
