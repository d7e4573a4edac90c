// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the test process holds, for checks that repeated work keeps it level: its open descriptors
// and its resident size. Under the address sanitizer freed blocks stay in its quarantine, so the
// resident size grows by design; there its leak checker, run at the program's exit, proves that
// nothing is kept.

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace vyn::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

inline int openDescriptors()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// VmRSS of /proc/self/status in kB, -1 when it cannot be read.
inline long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

}   // namespace vyn::test
