// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the complaint tests share: the key of a built-in status label.

#include "SalTestSupport.h"

namespace sal_test {

// The label of the register (13 the reports', 14 the receipts') with the text.
inline int etykieta(int rejestr, const char *tekst)
{
    return liczba(QStringLiteral("SELECT ID FROM ETYKIETY WHERE FK_ETK_EWD = %1 AND VYN_ETYKIETA = '%2'")
                      .arg(rejestr)
                      .arg(QString::fromUtf8(tekst)));
}

}   // namespace sal_test
