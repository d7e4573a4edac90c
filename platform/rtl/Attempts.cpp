// SPDX-License-Identifier: GPL-3.0-or-later
#include "Attempts.h"

#include <QThread>

namespace vyn::rtl {

// Retries on the calling thread, which stays blocked until an attempt succeeds or the count runs
// out; a pauseMs of zero or less skips the sleep.
bool repeatAttempts(int count, int pauseMs, const std::function<bool()> &attempt, const PauseFunction &pause)
{
    for (int i = 0; i < count; ++i) {
        if (attempt())
            return true;
        if (pause)
            pause(pauseMs);
        else if (pauseMs > 0)
            QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    return false;
}

}   // namespace vyn::rtl
