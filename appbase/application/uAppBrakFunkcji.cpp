// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppBrakFunkcji.h"

#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

// Writes the log line first, then shows the message; each step is skipped while its global is
// null.
void FunkcjaNiedostepna(const QString &co)
{
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[AppIF] Funkcja niedostępna: ") + co);
    if (AppIF)
        AppIF->Kom(kFunkcjaNiedostepna, vynKmn::kmnInformacja);
}
