// SPDX-License-Identifier: GPL-3.0-or-later
// A staged file replaces its target in one step or leaves it as it was; the temporary file of a
// run killed meanwhile is removed at the next start, one of a running process is left alone.
#include "Paths.h"
#include "StagedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace vyn::rtl;

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
}

QStringList hidden(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".czesc-"));
}

// A note as a run leaves it: the process id and the temporary file.
void note(qint64 pid, const QString &staged)
{
    const QString folder = basePath(QStringLiteral("czesciowe"));
    ASSERT_TRUE(makeOwnerOnlyPath(folder));
    QFile f(folder + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(pid) + '\n' + staged.toUtf8() + '\n');
}

TEST(StagedFile, CommitReplacesTheTargetAtOnceWithoutCommitNothingChanges)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("eksport.xlsx"));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    {
        StagedFile f(target);
        ASSERT_TRUE(f.open());
        f.device()->write("niedokończony");
        EXPECT_EQ(hidden(dir.path()).size(), 1);
        EXPECT_EQ(contents(target), QByteArray("stary"));   // a reader still sees the former file
    }
    EXPECT_EQ(contents(target), QByteArray("stary"));
    EXPECT_TRUE(hidden(dir.path()).isEmpty());

    StagedFile f(target);
    ASSERT_TRUE(f.open());
    f.device()->write("nowy");
    QString error;
    ASSERT_TRUE(f.commit(&error)) << error.toStdString();
    EXPECT_EQ(contents(target), QByteArray("nowy"));
    EXPECT_TRUE(hidden(dir.path()).isEmpty());
    EXPECT_EQ(QFile::permissions(target) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());

    StagedFile brak(dir.filePath(QStringLiteral("nie_ma/plik.pdf")));
    EXPECT_FALSE(brak.open(&error));
    EXPECT_FALSE(brak.commit(&error));
}

TEST(StagedFile, PartialFilesOfAKilledRunAreRemovedAtTheNextStart)
{
    QTemporaryDir dir;
    removeStalePartialFiles();
    const QString martwy = dir.filePath(QStringLiteral(".raport.pdf.czesc-AbC123"));
    const QString zywy = dir.filePath(QStringLiteral(".raport.rtf.czesc-XyZ789"));
    const QString obcy = dir.filePath(QStringLiteral("dokument.odt"));
    for (const QString &p : {martwy, zywy, obcy}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    note(2147483000, martwy);   // no such process
    note(QCoreApplication::applicationPid(), zywy);
    note(2147483000, obcy);   // not a temporary file of ours: never removed
    EXPECT_EQ(removeStalePartialFiles(), 1);
    EXPECT_FALSE(QFile::exists(martwy));
    EXPECT_TRUE(QFile::exists(zywy));
    EXPECT_TRUE(QFile::exists(obcy));
    // Only the live run's note is left of this test's (other programs running meanwhile keep theirs).
    QStringList nazwane;
    const QDir notatki(basePath(QStringLiteral("czesciowe")));
    for (const QString &n : notatki.entryList(QDir::Files)) {
        QFile f(notatki.filePath(n));
        if (f.open(QIODevice::ReadOnly)) {
            const QString plik = QString::fromUtf8(f.readAll()).section(u'\n', 1, 1);
            if (plik.startsWith(dir.path()))
                nazwane << plik;
        }
    }
    EXPECT_EQ(nazwane, QStringList{zywy});
}

}   // namespace
