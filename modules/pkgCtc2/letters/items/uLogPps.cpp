// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPps.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"

namespace {

// Supplies the key, the error text and the title check for template items. A failed check names
// the column through pole and returns what Blad gives for the code, whose text ListaBledow holds.
constexpr int iBRAK_TYTULU = -301;

}   // namespace

// No right of its own, as the letter dictionaries.
LogPps::LogPps() : TLog(IDX("MI_PPS"))
{
    UstawPrawa(TLog::BezPrawa);
}

QString LogPps::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PPS_ID"));
}

QString LogPps::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, {{iBRAK_TYTULU, "Pole nazwa jest wymagane."}});
}

int LogPps::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    // Deletion needs no title, so it passes before the values are read.
    if (usuwanie)
        return 1;
    if (!AppLog::vynValue(wartosci, QStringLiteral("TYTUL")).trimmed().isEmpty())
        return 1;
    pole = QStringLiteral("TYTUL");
    return Blad(iBRAK_TYTULU, QString(), vynKmn::kmnInformacja);
}
