// SPDX-License-Identifier: GPL-3.0-or-later
// Saves of production rows through TLog::Zapisz and the history they leave (each changed column by
// its caption, the user left out), and the key generators as the logic classes ask for them.
#include "MessageRecorder.h"
#include "LogBezPraw.h"
#include "ProdDictSupport.h"
#include "uAppLog.h"
#include "uLog.h"

#include <gtest/gtest.h>

namespace {

// The waste logic's keys: P_ODP_ID.
class WasteLogic : public TLog
{
public:
    WasteLogic() : TLog(IDX("MI_ODP")) { UstawPrawa(BezPrawa); }   // the history is tested, not the rights
    QString NewPKValue() override { return AppLog::GenId(QStringLiteral("P_ODP_ID")); }
};

// Every test gets a new recorder with its fixture, and the check after the test body fails on any
// message it holds, so a save must also pass without one.
class HistoryKeys : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
    void TearDown() override
    {
        EXPECT_EQ(messages.count(), 0) << messages.texts().join(QStringLiteral(" | ")).toStdString();
    }

    // Reads through the application's own connection, the one committedKey writes on, and not
    // through a DictionarySession.
    static QString value(const QString &sql)
    {
        QString out;
        AppDM->DbT->SelField(sql, out, false);
        return out;
    }
    // Takes the key first, puts it in place of "%1" in the insert and commits. Nothing here
    // removes the row afterwards, so it stays in the test database for later tests.
    static QString committedKey(const char *generator, const QString &insert)
    {
        // RDB$DATABASE holds exactly one row, so the select advances the sequence once and yields
        // one key.
        const QString id =
            value(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
        EXPECT_GT(AppDM->DbT->ModSql(insert.arg(id)), 0) << insert.toStdString();
        AppDM->DbT->CommitTrans();
        return id;
    }
    // The changes of the newest history row of the record.
    static QString changes(int mi, const QString &id)
    {
        // In SQL a NULL operand makes the whole concatenation NULL, so COALESCE keeps the login
        // readable even when no changes were recorded. A status change by login 7 reads "STATUS=2;
        // |7".
        return value(QStringLiteral("SELECT FIRST 1 COALESCE(ZMIANY, '') || '|' || FK_LGW FROM HISTORIA "
                                    "WHERE MI = %1 AND ID_REKORDU = %2 ORDER BY ID DESC")
                         .arg(mi)
                         .arg(id));
    }

    MessageRecorder messages{MessageRecorder::Expecting};
};

TEST_F(HistoryKeys, AnItemsChangedStatusIsWrittenByItsName)
{
    const QString order = committedKey(
        "G_ZPR_ID",
        QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (%1, 1, ")
            + proddict::OrderKind + QStringLiteral(", 1, 'ZP-HIST')"));
    const QString item =
        committedKey("G_ZPRPZ_ID",
                     QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII) VALUES (%1, ")
                         + order + QStringLiteral(", 'P/H')"));
    vyn::test::LogBezPraw items(IDX("MI_ZPRPZ"));
    // The batch number equals the stored one, so it must not show up in the history; only the
    // status differs.
    TAppMapa values{{QStringLiteral("STATUS"), QStringLiteral("2")},
                    {QStringLiteral("NUMER_PARTII"), QStringLiteral("P/H")}};
    QString column;
    ASSERT_EQ(items.Zapisz(true, item, column, &values, true, true), item.toInt());
    EXPECT_EQ(changes(IDX("MI_ZPRPZ"), item), QStringLiteral("STATUS=2; |") + proddict::LoginId);
    // The values passed in name no user, yet the row must carry user 5 after the save: "2:5".
    EXPECT_EQ(
        value(QStringLiteral("SELECT STATUS || ':' || UZT_ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ") + item),
        QStringLiteral("2:") + proddict::UserId);
}

TEST_F(HistoryKeys, AWasteRowIsWrittenByItsCaptionsWithoutTheUser)
{
    WasteLogic waste;
    TAppMapa values{{QStringLiteral("FK_ODP_RCP"), QStringLiteral("1")},
                    {QStringLiteral("FK_ODP_PRD"), QStringLiteral("1")},
                    {QStringLiteral("ILOSC"), QStringLiteral("2.5")},
                    {QStringLiteral("OPIS"), QStringLiteral("ścinki")}};
    QString column;
    const int id = waste.Zapisz(false, QStringLiteral("0"), column, &values, true, true);
    ASSERT_GT(id, 0);
    const QString key = QString::number(id);
    // The expected entries follow the column names, not the order of the values above, so
    // FK_ODP_PRD precedes FK_ODP_RCP. ILOSC and OPIS appear under their captions, the keys under
    // their column names.
    EXPECT_EQ(changes(IDX("MI_ODP"), key),
              QStringLiteral("FK_ODP_PRD=1; FK_ODP_RCP=1; ID=%1; Ilość=2.5; Uwagi=ścinki; |").arg(id)
                  + proddict::LoginId);
    EXPECT_EQ(value(QStringLiteral("SELECT UZT_ID FROM ODPADY WHERE ID = ") + key), proddict::UserId);

    // The product is passed again unchanged and must be missing from the new history row.
    TAppMapa edit{{QStringLiteral("ILOSC"), QStringLiteral("3")},
                  {QStringLiteral("OPIS"), QStringLiteral("odpad")},
                  {QStringLiteral("FK_ODP_PRD"), QStringLiteral("1")}};
    ASSERT_EQ(waste.Zapisz(true, key, column, &edit, true, true), id);
    EXPECT_EQ(changes(IDX("MI_ODP"), key), QStringLiteral("Ilość=3; Uwagi=odpad; |") + proddict::LoginId);
}

TEST_F(HistoryKeys, EveryGeneratorGivesIncreasingKeysUnderItsLogicClassesName)
{
    for (const char *code : {"ZPR", "ZPRPZ", "ZSR", "DPR", "EPR", "ECZ", "EIL", "PPR", "ODP"}) {
        const QString name = QStringLiteral("P_%1_ID").arg(QLatin1String(code));
        SCOPED_TRACE(name.toStdString());
        // Text that is not a number converts to 0, so the check for a positive key also catches an
        // empty answer.
        const int first = AppLog::GenId(name).toInt();
        EXPECT_GT(first, 0);
        // Compared with the key just drawn, as the starting value depends on what earlier tests
        // used. The exact step of 1 holds only while nothing else draws from the same generator
        // between the two calls.
        EXPECT_EQ(AppLog::GenId(name).toInt(), first + 1);
    }
}

}   // namespace
