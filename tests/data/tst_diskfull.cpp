// SPDX-License-Identifier: GPL-3.0-or-later
// A write that fails because the database's disk is full: the person sees the cause in a short
// message; the statement with its values goes to the owner of the connection (for the log) only.
// The full disk is a small tmpfs the test mounts; without the right to mount, that test fails.
#include "uvynDbEngine.h"
#include "uvynDbTechIBC.h"

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "MessageRecorder.h"
#include "SmallDisk.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <gtest/gtest.h>

namespace {

TEST(DiskFull, TheErrorNamesTheCauseAndTheStatementGoesToTheOwner)
{
    SmallDisk disk(4);
    ASSERT_TRUE(disk.mounted()) << "cannot mount a small file system here: the test needs the right to mount";
    vyn::fb::FbConnectParams params = TestDatabase::instance().params();
    params.database = disk.filePath(QStringLiteral("PELNA.FDB"));
    vyn::fb::FbAttachment db;
    vyn::fb::FbCreateOptions small;
    small.pageSize = 4096;
    ASSERT_TRUE(db.create(params, small)) << db.lastError().toString().toStdString();
    {
        vyn::fb::FbTransaction tr(db);
        ASSERT_TRUE(db.execute(tr, QStringLiteral("CREATE TABLE T_PELNA (ID INTEGER, DANE VARCHAR(4000))")));
        ASSERT_TRUE(tr.commit());
    }

    TvynDbEngine engine;
    engine.SetDbEngine(TvynDbEngine::IBX6_0);
    TvynDbTechIBC tech;
    tech.SetMainConnection(&db);
    tech.DbEngine = &engine;
    QList<vyn::fb::FbError> told;
    tech.OnError = [&](const vyn::fb::FbError &error) { told << error; };
    MessageRecorder messages{MessageRecorder::Expecting};

    // Random text does not compress: the disk fills after about 1,000 rows.
    QString sql;
    int result = 1;
    QByteArray random(4000, Qt::Uninitialized);
    for (int i = 0; i < 20000 && result == 1; ++i) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
        QString text(random.size(), Qt::Uninitialized);
        for (qsizetype k = 0; k < random.size(); ++k)
            text[k] = QChar(u'a' + quint8(random.at(k)) % 26);
        sql = QStringLiteral("INSERT INTO T_PELNA (ID, DANE) VALUES (%1, '%2')").arg(i).arg(text);
        result = tech.ModSql(sql);
        if (result == 1 && i % 100 == 0)
            result = tech.CommitTrans();
    }
    ASSERT_EQ(result, -1) << "the disk did not fill";
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.constLast().isDiskFull()) << told.constLast().toString().toStdString();
    EXPECT_FALSE(messages.texts().isEmpty());
    for (const QString &text : messages.texts())
        EXPECT_EQ(text, TvynDbTechIBC::DiskFullMessage);
    // Whatever failed (the insert or the commit that writes its pages), its statement is the owner's.
    EXPECT_TRUE(told.constLast().statement == sql || told.constLast().statement == u"COMMIT")
        << told.constLast().statement.left(80).toStdString();
    tech.RollbackTrans();
    tech.SetMainConnection(nullptr);
    db.dropDatabase();
}

TEST(DiskFull, OperatingSystemCodesOfAFullDisk)
{
    const struct
    {
        int code;
        bool windows;
        bool full;
    } cases[] = {
        {ENOSPC, false, true}, {EDQUOT, false, true}, {EIO, false, false},   {0, false, false},
        {112, true, true},     {39, true, true},      {ENOSPC, true, false},
    };
    for (const auto &c : cases) {
        vyn::fb::FbError error;
        error.gdsCode = vyn::fb::gds::IoError;
        error.gdsCodes = {error.gdsCode};
        error.osError = c.code;
        error.osErrorOnWindows = c.windows;
        EXPECT_EQ(error.isDiskFull(), c.full) << c.code << " " << c.windows;
    }
}

}   // namespace
