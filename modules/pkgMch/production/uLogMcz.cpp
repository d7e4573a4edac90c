// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMcz.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>

namespace {

const QString kOdMcz = QStringLiteral("CZAS_OD");
const QString kDoMcz = QStringLiteral("CZAS_DO");

// The slot's planned minutes, rounded to the nearest whole minute; 0 when CZAS is no number.
qint64 minuty(const TvynRecord &slot)
{
    const QString czas = AppLog::vynValue(&slot, QStringLiteral("CZAS")).trimmed();
    double wartosc = 0;
    if (!vyn::rtl::TryStrToFloat(czas, wartosc))
        wartosc = czas.toDouble();
    // A negative duration becomes 0, so the running time in UlozNaMaszynie can never step
    // backwards.
    return std::max<qint64>(0, std::llround(wartosc));
}

}   // namespace

LogMcz::LogMcz() : TLog(IDX("MI_MCZ"))
{
    UstawPrawa(QStringLiteral("UPR_PRD_ZPR_PLN"));
}

QString LogMcz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MCZ_ID"));
}

QString LogMcz::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod, {{-301, "Niepoprawny okres czasu!"}});
}

int LogMcz::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    QDateTime od, doCzasu;
    // Both texts must parse before they are compared, so a slot without a start or an end passes,
    // as does one whose start equals its end.
    if (vyn::rtl::TryStrToDateTime(AppLog::vynValue(wartosci, kOdMcz), od)
        && vyn::rtl::TryStrToDateTime(AppLog::vynValue(wartosci, kDoMcz), doCzasu) && od > doCzasu)
        return Blad(-301, QString(), vynKmn::kmnInformacja);
    return 1;
}

// Nothing is written and 0 comes back when there are no keys, no positive machine key or no table.
int LogMcz::UlozNaMaszynie(const QList<int> &sloty, int maszyna, const QDateTime &od)
{
    if (sloty.isEmpty() || maszyna <= 0 || !Tabela())
        return 0;
    QStringList klucze;
    for (const int k : sloty)
        klucze << QString::number(k);
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("ID"),
                    TvynDbWhereConditions(vynSqlGlobal::woIn, klucze.join(u'\n'), QString(), false, false));
    TvynRecordSet wiersze;
    // ID settles the order of slots that share an LP, so the same set is laid out the same way
    // each time.
    Tabela()->SelectRecordSet(&wiersze, Tabela()->MakeWhere(&warunki, QString()), QStringLiteral("LP, ID"), true);
    // Whole minutes: a start dropped between minutes begins at the minute.
    QDateTime t(od.date(), QTime(od.time().hour(), od.time().minute()));
    int zapisane = 0;
    for (const TvynRecord &slot : wiersze) {
        const QDateTime poczatek = t;
        // The time moves on before the save, so a slot that fails to save leaves its gap and the
        // later ones keep their places. From 8:00:40 with slots of 30 and 45 minutes: 8:00 to
        // 8:30, then 8:30 to 9:15.
        t = t.addSecs(60 * minuty(slot));
        TAppMapa wartosci{{kOdMcz, vyn::rtl::DateTimeToStr(poczatek)},
                          {kDoMcz, vyn::rtl::DateTimeToStr(t)},
                          {QStringLiteral("FK_MCZ_MSZ"), QString::number(maszyna)}};
        QString pole;
        if (Zapisz(true, AppLog::vynValue(&slot, QStringLiteral("ID")), pole, &wartosci, false, false) > 0)
            ++zapisane;
    }
    return zapisane;
}
