// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the test process holds, for checks that repeated work keeps it level: its open descriptors
// and the bytes its heap hands out. The heap, not the resident size: an embedded database's page
// cache fills its own mappings as the file grows, which moves the resident size but is no leak.
// Under the address sanitizer freed blocks stay in its quarantine, so the heap grows by design;
// there its leak checker, run at the program's exit, proves that nothing is kept.

#include <QDir>
#include <QFile>

#include <malloc.h>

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

// The heap's blocks in use (small and mapped ones) in kB.
inline long heapInUseKb()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

// The process's peak resident memory in kB since the last reset (the kernel's high-water mark).
inline long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Starts the peak over from the memory resident now; false when the kernel refuses.
inline bool resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

}   // namespace vyn::test
