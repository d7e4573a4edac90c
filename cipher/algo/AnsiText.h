// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 8-bit form of texts that the ciphers and digests work on: the Windows-1250 code page.

#include <QByteArray>
#include <QString>

namespace vyn::cipher {

// Text to Windows-1250 bytes; a character the code page lacks becomes a near letter or "?".
QByteArray toAnsi(const QString &text);

// Windows-1250 bytes back to text, one character per byte.
QString fromAnsi(const QByteArray &bytes);

}   // namespace vyn::cipher
