// SPDX-License-Identifier: GPL-3.0-or-later
// A filled benchmark database is kept and copied while its scripts and fill stay the same, filled
// again when one of them changes, and a run's writes never reach the kept copy.
#include "BenchDatabase.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace {

void write(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

TEST(BenchCache, KeptUntilScriptsOrFillChange)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString fill = root.filePath(QStringLiteral("fill.sql"));
    // A tree of its own: no earlier run of this test left it in the cache.
    const QString mainScript = root.filePath(QStringLiteral("main/010_t.sql"));
    const QString tag = QStringLiteral("/* ") + QUuid::createUuid().toString() + QStringLiteral(" */\n");
    write(mainScript, tag + QStringLiteral("CREATE TABLE T (N INTEGER);\nCOMMIT;\n"));
    write(root.filePath(QStringLiteral("bin/010_b.sql")), QStringLiteral("CREATE TABLE B (N INTEGER);\nCOMMIT;\n"));
    write(fill, QStringLiteral("INSERT INTO T (N) VALUES (1);\nCOMMIT;\n"));

    const struct
    {
        const char *name;
        std::function<void()> change;
        bool filled;
        const char *rows;
    } steps[] = {
        {"the first run fills", [] {}, true, "1,2"},
        {"the next one copies", [] {}, false, "1,2"},
        {"a changed fill file fills again",
         [&] { write(fill, QStringLiteral("INSERT INTO T (N) VALUES (3);\nCOMMIT;\n")); }, true, "2,3"},
        {"a changed script fills again",
         [&] { write(mainScript, tag + QStringLiteral("CREATE TABLE T (N INTEGER, M INTEGER);\nCOMMIT;\n")); }, true,
         "2,3"},
        {"a note beside the scripts changes nothing",
         [&] { write(root.filePath(QStringLiteral("README.md")), QStringLiteral("notes")); }, false, "2,3"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        bool filled = false;
        BenchDatabase db;
        ASSERT_TRUE(db.createProgram(root.path(), fill, [&filled](BenchDatabase &d) {
            filled = true;
            return d.run(QStringLiteral("INSERT INTO T (N) VALUES (2);\nCOMMIT;\n"));
        }));
        EXPECT_EQ(filled, step.filled);
        vyn::fb::FbTransaction tr(db.attachment);
        EXPECT_EQ(db.attachment.selectValue(tr, QStringLiteral("SELECT LIST(N) FROM (SELECT N FROM T ORDER BY N)"))
                      .toString(),
                  QLatin1String(step.rows));
        // A run's own writes stay in its copy.
        EXPECT_TRUE(db.attachment.execute(tr, QStringLiteral("INSERT INTO T (N) VALUES (99)")) && tr.commit());
        // The companion is kept and copied with it.
        EXPECT_TRUE(QFile::exists(vyn::fb::companionDatabasePath(db.params.database)));
        // Only the copy of the current scripts and fill is kept.
        const QString cached = BenchDatabase::cacheFolder(root.path(), fill);
        ASSERT_FALSE(cached.isEmpty());
        EXPECT_TRUE(QDir(cached).exists());
        EXPECT_EQ(QDir(QFileInfo(cached).path())
                      .entryList({QCoreApplication::applicationName() + QStringLiteral("-*")},
                                 QDir::Dirs | QDir::NoDotAndDotDot)
                      .size(),
                  1);
        db.attachment.dropDatabase();
    }
}

// TARVO_BENCH_CACHE moves the kept copy out of the build folder: the run fills there, the next run
// copies from there, and the build's own cache is not touched.
TEST(BenchCache, KeptInTheFolderTheEnvironmentNames)
{
    QTemporaryDir root;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(root.isValid() && elsewhere.isValid());
    const QString fill = root.filePath(QStringLiteral("fill.sql"));
    write(root.filePath(QStringLiteral("main/010_t.sql")),
          QStringLiteral("/* ") + QUuid::createUuid().toString()
              + QStringLiteral(" */\nCREATE TABLE T (N INTEGER);\nCOMMIT;\n"));
    write(root.filePath(QStringLiteral("bin/010_b.sql")), QStringLiteral("CREATE TABLE B (N INTEGER);\nCOMMIT;\n"));
    write(fill, QStringLiteral("INSERT INTO T (N) VALUES (1);\nCOMMIT;\n"));
    const QString inBuild = BenchDatabase::cacheFolder(root.path(), fill);
    ASSERT_TRUE(qputenv("TARVO_BENCH_CACHE", elsewhere.path().toLocal8Bit()));
    const QString moved = BenchDatabase::cacheFolder(root.path(), fill);
    EXPECT_EQ(QFileInfo(moved).path(), elsewhere.filePath(QStringLiteral("bench-cache")));
    EXPECT_EQ(QFileInfo(moved).fileName(), QFileInfo(inBuild).fileName());
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the first run fills" : "the next one copies");
        bool filled = false;
        BenchDatabase db;
        ASSERT_TRUE(db.createProgram(root.path(), fill, [&filled](BenchDatabase &) {
            filled = true;
            return true;
        }));
        EXPECT_EQ(filled, first);
        EXPECT_TRUE(QDir(moved).exists());
        db.attachment.dropDatabase();
    }
    qunsetenv("TARVO_BENCH_CACHE");
    EXPECT_FALSE(QDir(inBuild).exists());
}

}   // namespace
