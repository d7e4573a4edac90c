// SPDX-License-Identifier: GPL-3.0-or-later
#include "uStnListy.h"

#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uxfmListaBazowa.h"
#include "uxfmPolecenia.h"

namespace whs {

// Cleans warehouse keys and swaps the fixed warehouse condition of a stock list: " 007 " becomes
// "7", while "12a" is logged and becomes empty, which leaves the existing condition alone.
QString klucz(const QString &tekst, const char *skad)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return QString();
    bool liczba = false;
    const qlonglong k = t.toLongLong(&liczba);
    if (liczba)
        return QString::number(k);
    if (IF)
        IF->Log->Warning(QLatin1String(skad) + QStringLiteral(": klucz '") + t
                         + QStringLiteral("' nie jest liczbą - pominięty"));
    return QString();
}

void zamienWarunek(TxfmListaBazowa &lista, const QString &pole, vynSqlGlobal::vynWhereOperators op,
                   const QString &wartosc)
{
    if (wartosc.isEmpty())
        return;
    // Erased first, because insert alone would leave the old condition in place.
    lista.rdMain->Conditions.erase(pole);
    lista.rdMain->Conditions.insert({pole, TvynDbWhereConditions(op, wartosc, QString(), false, false)});
}

int aktualizujWarunki(TxfmListaBazowa &lista, const QString &polecenie, const TMapa *wartosci, const QString &pole,
                      vynSqlGlobal::vynWhereOperators op)
{
    // The key is validated only for the known command, so another one causes no warning about its
    // FK_MGZ; the command itself is still passed on to be answered.
    const TMapa magazyn{{kFkMgz,
                         polecenie == kAktualizujWarunki
                             ? klucz(AppLog::vynValue(wartosci, kFkMgz), "aktualizuj_warunki")
                             : QString()}};
    return AktualizujWarunki(lista, polecenie, &magazyn, {{pole, op, kFkMgz, {}, WarunekPolecenia::Zostawia}});
}

}   // namespace whs
