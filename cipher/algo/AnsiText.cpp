// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnsiText.h"

#include "Cp1250.h"

namespace vyn::cipher {

// Converts between QString and Windows-1250 bytes through vyn::rtl; only the encoding direction
// needs a fallback, BestFit.
QByteArray toAnsi(const QString &text)
{
    return vyn::rtl::toCp1250(text, vyn::rtl::Cp1250Fallback::BestFit);
}

QString fromAnsi(const QByteArray &bytes)
{
    return vyn::rtl::fromCp1250(bytes);
}

}   // namespace vyn::cipher
