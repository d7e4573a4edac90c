// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPbn.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uEmpPrawa.h"

// Stops at the first empty field of an absence reason and reports it through Blad with a negative
// code. ListaBledow holds the text for each code, so a new rule needs an entry in both methods.
LogPbn::LogPbn() : TLog(IDX("MI_PBN"))
{
    UstawPrawa(emp::kPrawoEdycji);
}

QString LogPbn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PBN_ID"));
}

QString LogPbn::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iBRAK_KODU: return QStringLiteral("Proszę uzupełnić pole kod.");
    case iBRAK_OPISU: return QStringLiteral("Proszę uzupełnić pole opis.");
    default: return {};
    }
}

int LogPbn::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    // Comes before the field checks, so a delete passes whatever the values hold.
    if (usuwanie)
        return 1;
    if (AppLog::vynValue(wartosci, QStringLiteral("KOD")).isEmpty())
        return Blad(iBRAK_KODU, QString(), vynKmn::kmnInformacja);
    if (AppLog::vynValue(wartosci, QStringLiteral("OPIS")).isEmpty())
        return Blad(iBRAK_OPISU, QString(), vynKmn::kmnInformacja);
    return 1;
}
