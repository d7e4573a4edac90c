// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Repeated attempts with a pause after each failed one (connecting to a database that may be
// busy or not yet reachable).

#include "vynrtl_export.h"

#include <functional>

namespace vyn::rtl {

using PauseFunction = std::function<void(int ms)>;

// Calls `attempt` up to `count` times until it returns true, pausing `pauseMs` after every failed
// call (the last one too) through `pause`, or sleeping when `pause` is empty. Whether an attempt
// succeeded; false when `count` is not positive.
VYNRTL_EXPORT bool repeatAttempts(int count, int pauseMs, const std::function<bool()> &attempt,
                                  const PauseFunction &pause = {});

}   // namespace vyn::rtl
