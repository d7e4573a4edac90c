// SPDX-License-Identifier: GPL-3.0-or-later
// A waybill's planning: whole documents and document items loaded onto a new waybill as units.
#include "uLogLpe.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uTrpOkna.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <QStringList>

namespace {

constexpr int kStatusListu = -201;
constexpr int kStatusDodawania = -208;

// The keys of a list of lines; a line that is no positive whole number is skipped with a log line.
QStringList klucze(const QString &linie)
{
    QStringList k;
    for (const QString &linia : linie.split(u'\n', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = linia.trimmed().toInt(&ok);
        if (ok && id > 0)
            k << QString::number(id);
        else if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("[LogLpe] pominięto klucz: ") + linia);
    }
    return k;
}

}   // namespace

int LogLpe::DewToLpp(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    return naListe(params, "DEWID", IDX("SPI_P_DEW_TO_LPP"), "PI_ID_DEW", false);
}

int LogLpe::DpzToLpp(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    return naListe(params, "DPZID", IDX("SPI_P_DPZ_TO_LPP"), "PI_ID_DPZ", true);
}

int LogLpe::naListe(TAppMapa *params, const char *lista, int procedura, const char *klucz, bool pozycje)
{
    const QString linie = params ? AppLog::vynValue(params, QLatin1String(lista)) : QString();
    if (linie.trimmed().isEmpty() || !Tabela())
        return 0;
    const QString lpe = AppLog::vynValue(params, QStringLiteral("PI_LPE_ID"));
    if (pozycje) {
        QString status;
        Tabela()->SelectFieldPk(status, QStringLiteral("STATUS"), lpe);
        if (trp::Liczba(status) >= 1)
            return Blad(kStatusDodawania, QString(), vynKmn::kmnInformacja);
    }
    TAppMapa list;
    if (lpe.trimmed().isEmpty() || Tabela()->SelectRecordPk(&list, lpe, true) != 1)
        return -1;
    if (AppLog::vynValue(&list, QStringLiteral("STATUS")).trimmed() != trp::kZero)
        return Blad(kStatusListu, QString(), vynKmn::kmnInformacja);
    for (const QString &id : klucze(linie)) {
        TAppMapa we{{QStringLiteral("PI_ID_LPE"), AppLog::vynValue(&list, QStringLiteral("ID"))},
                    {QLatin1String(klucz), id}};
        if (pozycje)
            we[QStringLiteral("PI_ILOSC")] = trp::kZero;
        TAppMapa wy;
        if (const int wynik = AppLog::SPExecute(procedura, &we, &wy); wynik < 1)
            return wynik;
    }
    return 0;
}
