// SPDX-License-Identifier: GPL-3.0-or-later
#include "StagedFile.h"

#include "Cp1250.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <numeric>

namespace vyn::rtl {

namespace {

// Writes a file under a hidden temporary name beside its target and renames it into place once
// complete, so the target is never seen half written. The calls run open(), writes to device(),
// then commit(); an object destroyed without a successful commit removes its temporary file. As a
// killed process runs no destructor, open() also leaves a note with the process id and the
// temporary path, and removeStalePartialFiles() uses these notes to clear up after processes that
// are gone.
constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString notesFolder()
{
    return basePath(QStringLiteral("czesciowe"));
}

// A note: the writing process's id and the temporary file's path, one a line.
QString writeNote(const QString &staged)
{
    const QString folder = notesFolder();
    if (!makeOwnerOnlyPath(folder))
        return QString();
    const QString note = folder + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QFile f(note);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QString();
    f.setPermissions(kOwnerOnly);
    f.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' + staged.toUtf8() + '\n');
    return note;
}

bool processRunning(qint64 pid)
{
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it
    // does but belongs to another user.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

}   // namespace

struct StagedFile::Private
{
    QString target;
    QFileDevice::Permissions permissions;
    QString note;
    std::unique_ptr<QTemporaryFile> file;
};

StagedFile::StagedFile(const QString &target, QFileDevice::Permissions permissions) : d(std::make_unique<Private>())
{
    d->target = QFileInfo(target).absoluteFilePath();
    d->permissions = permissions;
}

StagedFile::~StagedFile()
{
    // After a successful commit file is null, so only the note is left to remove. Automatic
    // removal is switched off in open(), which makes this the place where an abandoned temporary
    // file goes.
    if (d->file) {
        d->file->close();
        QFile::remove(d->file->fileName());
    }
    if (!d->note.isEmpty())
        QFile::remove(d->note);
}

bool StagedFile::open(QString *error)
{
    const QFileInfo info(d->target);
    // The same folder as the target keeps the rename within one file system, where it can replace
    // the file in one step. The leading dot and ".czesc-" are what removeStalePartialFiles()
    // checks for, so change both places together.
    auto file = std::make_unique<QTemporaryFile>(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                                                 + QStringLiteral(".czesc-XXXXXX"));
    file->setAutoRemove(false);
    if (!file->open()) {
        if (error)
            *error = file->errorString();
        return false;
    }
    file->setPermissions(d->permissions);
    // A note that could not be written does not fail the opening; note then stays empty.
    d->note = writeNote(file->fileName());
    d->file = std::move(file);
    return true;
}

QIODevice *StagedFile::device() const
{
    return d->file.get();
}

QString StagedFile::stagingPath() const
{
    return d->file ? d->file->fileName() : QString();
}

bool StagedFile::commit(QString *error)
{
    if (!d->file) {
        if (error)
            *error = QStringLiteral("plik nie został otwarty");
        return false;
    }
    const QString staged = d->file->fileName();
    // Flushing brings out write errors still hidden in the buffer, before the rename could put a
    // cut-off file in place of a good one.
    const bool flushed = !d->file->isOpen() || (d->file->flush() && d->file->error() == QFileDevice::NoError);
    d->file->close();
    if (!flushed || std::rename(QFile::encodeName(staged).constData(), QFile::encodeName(d->target).constData()) != 0) {
        if (error)
            *error = flushed ? QString::fromLocal8Bit(std::strerror(errno)) : d->file->errorString();
        return false;   // the destructor removes the temporary file
    }
    d->file.reset();
    return true;
}

int removeStalePartialFiles()
{
    const QDir folder(notesFolder());
    int removed = 0;
    for (const QFileInfo &note : folder.entryInfoList(QDir::Files)) {
        QFile f(note.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = f.readAll().split('\n');
        f.close();
        // The note "4321\n/a/.b.czesc-x\n" splits into three parts, the last one empty. With fewer
        // than two there is no path, and only the note itself is deleted. A running process may
        // still be writing, so its note and file stay.
        if (lines.size() >= 2 && processRunning(lines.at(0).toLongLong()))
            continue;
        const QString staged = lines.size() >= 2 ? QString::fromUtf8(lines.at(1)) : QString();
        // Only a temporary file of ours: hidden and with the staging suffix.
        const QFileInfo info(staged);
        if (!staged.isEmpty() && info.fileName().startsWith(u'.') && info.fileName().contains(QLatin1String(".czesc-"))
            && QFile::remove(staged))
            ++removed;
        QFile::remove(note.absoluteFilePath());
    }
    return removed;
}

bool saveCp1250Lines(const QString &target, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    bytes.reserve(std::accumulate(lines.cbegin(), lines.cend(), qsizetype(0),
                                  [](qsizetype n, const QString &line) { return n + line.size() + 2; }));
    for (const QString &line : lines) {
        bytes += toCp1250(line, Cp1250Fallback::BestFit);
        bytes += "\r\n";
    }
    StagedFile file(target,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!file.open(error))
        return false;
    // Returning without commit() leaves an existing target as it was, and the destructor of file
    // removes the partial copy.
    if (file.device()->write(bytes) != bytes.size()) {
        if (error)
            *error = file.device()->errorString();
        return false;
    }
    return file.commit(error);
}

}   // namespace vyn::rtl
