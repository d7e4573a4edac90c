// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a file so that a reader sees the former file or the whole new one, never a part of it.
// The bytes go to a temporary file in the target's folder (".<name>.czesc-XXXXXX", readable by its
// owner only), which commit() renames over the target: rename(2) replaces it in one step. Without a
// commit the temporary file is removed with the object.
//
// While a temporary file exists, a note in the base folder's "czesciowe" folder names it and the
// process writing it, so that the files of a killed run are removed at the next start
// (removeStalePartialFiles, run once by the program at start; a note of a process still running
// is left alone).
//
//     vyn::rtl::StagedFile f(path);
//     if (!f.open(&error) || f.device()->write(bytes) != bytes.size() || !f.commit(&error)) ...

#include "vynrtl_export.h"

#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <memory>

class QIODevice;

namespace vyn::rtl {

class VYNRTL_EXPORT StagedFile
{
public:
    // The target gets `permissions` (its owner's only unless told otherwise).
    explicit StagedFile(const QString &target,
                        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Creates the temporary file; false with the reason.
    bool open(QString *error = nullptr);
    // The open temporary file (null before open()).
    QIODevice *device() const;
    QString stagingPath() const;
    // Flushes and renames the temporary file over the target; false with the reason (the target is
    // then as it was). The device may have been closed, and the temporary file written by its path.
    bool commit(QString *error = nullptr);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// A text file for another program to read (readable by everyone, as files the user saves are):
// the lines in Windows-1250 (letters outside it without their accents), no byte-order mark, CR LF
// after every line, the last included; written through a StagedFile, so a failure keeps the
// former file. False with the reason.
VYNRTL_EXPORT bool saveCp1250Lines(const QString &target, const QStringList &lines, QString *error = nullptr);

// Removes the temporary files of runs that ended without commit; the number removed.
VYNRTL_EXPORT int removeStalePartialFiles();

}   // namespace vyn::rtl
