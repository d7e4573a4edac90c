// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the test process holds, for checks that repeated work keeps it level: its open descriptors
// and the bytes its heap hands out. The heap, not the resident size: an embedded database's page
// cache fills its own mappings as the file grows, which moves the resident size but is no leak.
// Under the address sanitizer freed blocks stay in its quarantine, so the heap grows by design;
// there its leak checker, run at the program's exit, proves that nothing is kept.

#include <QDir>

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

}   // namespace vyn::test
