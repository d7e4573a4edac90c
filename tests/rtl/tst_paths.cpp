// SPDX-License-Identifier: GPL-3.0-or-later
// Folders the program creates are its owner's only; folders that exist keep their mode.
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vyn::rtl;

namespace {

int modeOf(const QString &path)
{
    struct stat st
    {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

TEST(Paths, CreatedFoldersAreOwnerOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(makeOwnerOnlyPath(folder));
    for (const char *created : {"a", "a/b", "a/b/c"})
        EXPECT_EQ(modeOf(dir.filePath(QLatin1String(created))), 0700) << created;
    EXPECT_EQ(modeOf(dir.path()), 0755);
    EXPECT_TRUE(makeOwnerOnlyPath(folder));   // exists: nothing to do
    EXPECT_FALSE(makeOwnerOnlyPath(QString()));

    QFile file(dir.filePath(QStringLiteral("plik")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(makeOwnerOnlyPath(dir.filePath(QStringLiteral("plik/d"))));
}

TEST(Paths, BaseFolderMadeForTheProgramIsOwnerOnly)
{
    QTemporaryDir dir;
    const QByteArray before = qgetenv("TARVO_HOME");
    const QString home = dir.filePath(QStringLiteral("dom/tarvo"));
    qputenv("TARVO_HOME", QFile::encodeName(home));
    EXPECT_EQ(baseFolder(), home);
    qputenv("TARVO_HOME", before);
    EXPECT_EQ(modeOf(home), 0700);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("dom"))), 0700);
}

// Puts an environment variable back as it was (unset when it was).
void restoreVariable(const char *name, const QByteArray &before)
{
    if (before.isNull())
        qunsetenv(name);
    else
        qputenv(name, before);
}

// The documents folder is the platform's and one that exists: a missing ~/Documents is made (files
// never land in the bare home folder), so that a file dialog started there never takes "Documents"
// into the file name.
TEST(Paths, DocumentsFolderIsMadeWhenMissing)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray homeBefore = qgetenv("HOME");
    const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    const QString without = documentsFilePath(QStringLiteral(" · Lista magazynów · "), QStringLiteral("xlsx"), {});
    const bool made = QFileInfo(home.filePath(QStringLiteral("Documents"))).isDir();
    const QString with = documentsFolder();
    restoreVariable("HOME", homeBefore);
    restoreVariable("XDG_CONFIG_HOME", configBefore);
    EXPECT_EQ(without, home.filePath(QStringLiteral("Documents/Lista magazynów.xlsx")));
    EXPECT_TRUE(made);
    EXPECT_EQ(with, home.filePath(QStringLiteral("Documents")));
}

// Without $TARVO_HOME the user's files live in the user's data folder, never beside the program
// (a rebuild deletes the program folder).
TEST(Paths, BaseFolderWithoutTarvoHomeIsTheUsersDataFolder)
{
    QTemporaryDir dir;
    const QByteArray home = qgetenv("TARVO_HOME");
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    qunsetenv("TARVO_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    const QString folder = baseFolder();
    const QString dane = userDataFolder();
    qputenv("TARVO_HOME", home);
    restoreVariable("XDG_DATA_HOME", xdg);
    EXPECT_EQ(folder, dir.path() + QStringLiteral("/tarvo"));
    EXPECT_EQ(dane, folder);
    EXPECT_NE(folder, programFolder());
    EXPECT_EQ(modeOf(folder), 0700);
}

}   // namespace
