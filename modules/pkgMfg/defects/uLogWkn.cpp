// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogWkn.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uMfgPrawa.h"

// Ties defects to their table, right and key generator, and refuses one without a group:
// SprawdzPoprawnosc reports iBRAK_GRUPY and ListaBledow words it.
LogWkn::LogWkn() : TLog(IDX("MI_WKN"))
{
    UstawPrawa(mfg::kPrawoKontroliJakosci);
}

QString LogWkn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_WKN_ID"));
}

QString LogWkn::ListaBledow(int kod, const QString &)
{
    return kod == iBRAK_GRUPY ? QStringLiteral("Nie wskazano grupy kontroli jakości.") : QString();
}

int LogWkn::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    // The default 0 makes an absent FK_WKG fail just as a stored 0 does.
    if (AppLog::vynIntValue(wartosci, QStringLiteral("FK_WKG"), 0) < 1)
        return Blad(iBRAK_GRUPY, QString(), vynKmn::kmnInformacja);
    return 1;
}
