// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long an attach to a server waits for it to answer, when its parameters give no time of their
// own (FbConnectParams::connectTimeout 0): 15 seconds unless the program sets its setting. A server
// that accepts the connection and stays silent then fails the attach after that time, as a network
// error, instead of after the client's three minutes. The same time bounds a server's silence during
// a call on an attachment (FbCallWatch.cpp): the attachment is then aborted as a lost connection.

#include "vynfb_export.h"

namespace vyn::fb {

inline constexpr int kDefaultConnectTimeout = 15;

VYNFB_EXPORT void setDefaultConnectTimeout(int seconds);   // 0 or less: kDefaultConnectTimeout
VYNFB_EXPORT int defaultConnectTimeout();

}   // namespace vyn::fb
