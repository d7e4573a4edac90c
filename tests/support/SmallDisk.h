// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tmpfs of the given size in megabytes in a temporary folder, optionally mounted read-only,
// unmounted when it goes. Mounting needs root (CI runs as root): a test that cannot mount fails
// on mounted(), never skips.
//
//     SmallDisk disk(4);
//     ASSERT_TRUE(disk.mounted()) << "the test needs the right to mount";

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

class SmallDisk
{
public:
    enum Access { Writable, ReadOnly };

    explicit SmallDisk(int megabytes, Access access = Writable)
    {
        const QString path = m_dir.filePath(QStringLiteral("dysk"));
        if (!m_dir.isValid() || !QDir().mkdir(path))
            return;
        const QByteArray options = "size=" + QByteArray::number(megabytes) + "m,mode=0700";
        const unsigned long flags = access == ReadOnly ? MS_RDONLY : 0;
        if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", flags, options.constData()) == 0)
            m_path = path;
    }
    ~SmallDisk()
    {
        if (!m_path.isEmpty())
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + u'/' + name; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
