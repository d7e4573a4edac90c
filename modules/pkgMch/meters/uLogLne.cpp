// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogLne.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uMchPomoc.h"

namespace {
const QString kKod = QStringLiteral("KOD");
}

LogLne::LogLne() : TLog(IDX("MI_LNE"))
{
    UstawPrawa(QStringLiteral("UPR_MSZ_URZ_EDC"));
}

QString LogLne::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_LMS_ID"));
}

QString LogLne::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod, {{-301, "Pole kod jest wymagane."}, {-302, "Pole kod musi być unikalne."}});
}

int LogLne::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    if (pomin)
        return 1;
    if (AppLog::vynValue(wartosci, kKod).isEmpty())
        return mch::Odmowa(*this, kKod, -301, pole);
    return mch::SprawdzUnikalnosc(*this, kKod, wartosci, pk, -302, pole);
}
