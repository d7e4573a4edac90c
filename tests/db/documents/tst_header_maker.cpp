// SPDX-License-Identifier: GPL-3.0-or-later
// The numbering under contention: a transaction that numbers a document of a kind whose row another
// transaction holds waits for it up to its lock timeout, then numbers after the holder; one the holder
// keeps past that time is answered -110 and writes nothing. The holder commits from the test, the
// waiter runs on a thread of its own; nothing is timed. A deleted document's code is never given again.

#include "TestDatabase.h"

#include "FbAttachment.h"
#include "FbTransaction.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A numbered draft of kind %1: "PO_WYNIK:PO_DEW_ID".
const QString kUtworz = QStringLiteral(
    "EXECUTE BLOCK RETURNS (R VARCHAR(40)) AS DECLARE W INTEGER; DECLARE D INTEGER; BEGIN EXECUTE PROCEDURE "
    "P_DEW_UTWORZ(%1, 1, 0, DATE '2031-01-10', 0, NULL) RETURNING_VALUES :W, :D; R = W || ':' || D; SUSPEND; END");

QString rodzaj(vyn::fb::FbAttachment &db)
{
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    return db.selectValue(tr, QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'PW'")).toString();
}

QString jedna(vyn::fb::FbAttachment &db, const QString &sql)
{
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    return db.selectValue(tr, sql).toString();
}

// Whether attachment `id` runs a statement now, as the monitoring tables of a fresh snapshot show.
bool wykonuje(vyn::fb::FbAttachment &monitor, const QString &id)
{
    return jedna(monitor,
                 QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = %1 "
                                "AND MON$STATE = 1 AND MON$SQL_TEXT CONTAINING 'P_DEW_UTWORZ'")
                     .arg(id))
        == QLatin1String("1");
}

QString numer(vyn::fb::FbAttachment &db, const QString &dew)
{
    return jedna(db, QStringLiteral("SELECT NUMER FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew));
}

TEST(HeaderMaker, AWaiterNumbersOnceTheHolderOfTheKindCommits)
{
    vyn::fb::FbAttachment pierwsze = TestDatabase::instance().openAttachment();
    vyn::fb::FbAttachment drugie = TestDatabase::instance().openAttachment();
    vyn::fb::FbAttachment monitor = TestDatabase::instance().openAttachment();
    const QString pw = rodzaj(pierwsze);
    ASSERT_FALSE(pw.isEmpty());
    const QString idDrugiego = jedna(drugie, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));

    vyn::fb::FbTransaction trzyma(pierwsze);
    const QString wynikPierwszego = pierwsze.selectValue(trzyma, kUtworz.arg(pw)).toString();
    ASSERT_TRUE(wynikPierwszego.startsWith(QLatin1String("1:"))) << pierwsze.lastError().text.toStdString();

    QString wynikDrugiego;
    QString bladDrugiego;
    std::atomic<bool> skonczyl{false};
    std::thread czeka([&] {
        vyn::fb::FbTransaction tr(drugie);
        tr.setLockTimeout(120);   // far longer than the test needs: the holder ends the wait
        wynikDrugiego = drugie.selectValue(tr, kUtworz.arg(pw)).toString();
        bladDrugiego = drugie.lastError().text;
        tr.commit();
        skonczyl = true;
    });
    // Until the waiter's statement is seen running (it cannot end while the kind's row is held), or
    // it ended without waiting.
    QDeadlineTimer granica(60000);
    while (!skonczyl && !wykonuje(monitor, idDrugiego) && !granica.hasExpired())
        QThread::msleep(20);
    const bool widziany = !skonczyl && wykonuje(monitor, idDrugiego);
    EXPECT_TRUE(trzyma.commit());
    czeka.join();
    EXPECT_TRUE(widziany) << "the waiter did not wait for the holder: " << wynikDrugiego.toStdString();

    ASSERT_TRUE(wynikDrugiego.startsWith(QLatin1String("1:"))) << bladDrugiego.toStdString();
    const QString pierwszy = wynikPierwszego.section(u':', 1);
    const QString drugi = wynikDrugiego.section(u':', 1);
    EXPECT_EQ(numer(monitor, drugi).toInt(), numer(monitor, pierwszy).toInt() + 1);
}

TEST(HeaderMaker, AKindHeldPastTheLockTimeoutIsAnsweredMinus110AndNothingIsWritten)
{
    vyn::fb::FbAttachment pierwsze = TestDatabase::instance().openAttachment();
    vyn::fb::FbAttachment drugie = TestDatabase::instance().openAttachment();
    const QString pw = rodzaj(pierwsze);
    ASSERT_FALSE(pw.isEmpty());
    // A draft of the kind for the renumbering, committed before the kind is held.
    QString szkic;
    {
        vyn::fb::FbTransaction tr(pierwsze);
        szkic = pierwsze.selectValue(tr, kUtworz.arg(pw)).toString().section(u':', 1);
        ASSERT_TRUE(tr.commit());
    }
    const QString naglowki = QStringLiteral("SELECT COUNT(*) || ':' || MAX(NUMER) FROM DOKUMENTY_EWIDENCJA WHERE "
                                            "FK_DKM = %1")
                                 .arg(pw);
    const QString przed = jedna(drugie, naglowki);

    vyn::fb::FbTransaction trzyma(pierwsze);
    ASSERT_EQ(pierwsze.selectValue(trzyma, QStringLiteral("EXECUTE PROCEDURE P_DKM_ZABLOKUJ(%1)").arg(pw)).toInt(), 1);
    const struct
    {
        QString sql;
        QString odpowiedz;
    } przypadki[] = {
        {kUtworz.arg(pw), QStringLiteral("-110:0")},
        {QStringLiteral("EXECUTE PROCEDURE P_DEW_NUMERUJ(%1)").arg(szkic), QStringLiteral("-110")},
        {QStringLiteral("EXECUTE PROCEDURE P_DKM_ZABLOKUJ(%1)").arg(pw), QStringLiteral("-110")},
    };
    for (const auto &p : przypadki) {
        vyn::fb::FbTransaction tr(drugie);
        tr.setLockTimeout(1);
        EXPECT_EQ(drugie.selectValue(tr, p.sql).toString(), p.odpowiedz) << p.sql.toStdString() << "\n"
                                                                         << drugie.lastError().text.toStdString();
        EXPECT_TRUE(tr.commit());
        EXPECT_EQ(jedna(drugie, naglowki), przed) << p.sql.toStdString();
    }
    EXPECT_TRUE(trzyma.commit());
}

// The latest of a kind deleted, and then every one of it: the next keeps counting above the deleted.
TEST(HeaderMaker, ADeletedDocumentsNumberIsNeverGivenAgain)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().openAttachment();
    const QString pw = rodzaj(db);
    ASSERT_FALSE(pw.isEmpty());
    const auto utworz = [&] {
        vyn::fb::FbTransaction tr(db);
        const QString wynik = db.selectValue(tr, kUtworz.arg(pw)).toString();
        EXPECT_TRUE(wynik.startsWith(QLatin1String("1:"))) << db.lastError().text.toStdString();
        EXPECT_TRUE(tr.commit());
        return wynik.section(u':', 1);
    };
    const auto usun = [&](const QString &dew) {
        vyn::fb::FbTransaction tr(db);
        EXPECT_EQ(db.selectValue(tr, QStringLiteral("EXECUTE PROCEDURE P_DEW_USUN(%1)").arg(dew)).toString(),
                  QStringLiteral("1"))
            << db.lastError().text.toStdString();
        EXPECT_TRUE(tr.commit());
    };
    const auto kod = [&](const QString &dew) {
        return jedna(db, QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew));
    };
    const QString pierwszy = utworz();
    const QString ostatni = utworz();
    const int numerOstatniego = numer(db, ostatni).toInt();
    const QString kodOstatniego = kod(ostatni);
    usun(ostatni);
    const QString nastepny = utworz();
    EXPECT_EQ(numer(db, nastepny).toInt(), numerOstatniego + 1);
    EXPECT_NE(kod(nastepny), kodOstatniego);

    // Every document of the kind's period gone: still no number given twice.
    const int najwyzszy = numer(db, nastepny).toInt();
    for (const QString &dew : {pierwszy, nastepny})
        usun(dew);
    const QString kolejny = utworz();
    EXPECT_GT(numer(db, kolejny).toInt(), najwyzszy);
    usun(kolejny);
}

}   // namespace
