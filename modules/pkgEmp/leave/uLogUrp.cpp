// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogUrp.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uEmpPrawa.h"
#include "uvynTable.h"

#include <QDate>

using AppLog::vynValue;

namespace {

// Checks a leave before it is saved and gives the texts of the errors. SprawdzPoprawnosc stops at
// the first broken rule: the number of days, then an overlap with another leave of the employee,
// then the limit of days. The last two rest on the employee found by pracownik and on queries to
// the leave table; the limit also reads the employees' table. Numbers and dates from the form pass
// through liczbaUrp and dataUrp first, so malformed text counts as 0 or as no date.
const QString kUrpOd = QStringLiteral("DATA_OD");
const QString kUrpDo = QStringLiteral("DATA_DO");
const QString kUrpPrc = QStringLiteral("FK_PRC");

TvynDbWhereConditions warunekUrp(vynSqlGlobal::vynWhereOperators op, const QString &wartosc,
                                 const QString &druga = QString())
{
    return TvynDbWhereConditions(op, wartosc, druga, false, false);
}

// The value as a whole number; 0 when empty or no number.
int liczbaUrp(const QString &tekst)
{
    // " 12 " gives 12, while "" and "3.5" both give 0.
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The date of a value in the database's text form; "" when it is no date.
QString dataUrp(const QString &tekst)
{
    QDate d;
    return vyn::rtl::TryStrToDate(tekst.trimmed(), d) && d.isValid() ? vyn::rtl::DateToStr(d) : QString();
}

}   // namespace

LogUrp::LogUrp() : TLog(IDX("MI_URP"))
{
    UstawPrawa(emp::kPrawoEdycji, iBRAK_PRAW);
}

QString LogUrp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_URP_ID"));
}

QString LogUrp::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iZERO_DNI: return QStringLiteral("Nie można ustawić urlopu na 0 dni.");
    case iPONAD_LIMIT: return QStringLiteral("Przekroczona została ilość dni dostępnego urlopu.");
    case iNAKLADANIE: return QStringLiteral("W zaznaczonym okreśie jest już zapisany urlop.");
    case iBRAK_PRAW: return TLog::BrakUprawnien;
    default: return {};
    }
}

int LogUrp::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool edycja, bool usuwanie)
{
    if (usuwanie)
        return 1;
    const int dni = liczbaUrp(vynValue(wartosci, QStringLiteral("ILOSC_DNI")));
    if (dni < 1)
        return Blad(iZERO_DNI, QString(), vynKmn::kmnInformacja);
    // Found once and shared by both checks below, because an edit may come without FK_PRC among
    // its values.
    const QString prc = pracownik(pk, wartosci);
    if (nakladaSie(pk, prc, wartosci))
        return Blad(iNAKLADANIE, QString(), vynKmn::kmnInformacja);
    if (ponadLimit(pk, prc, dni, edycja))
        return Blad(iPONAD_LIMIT, QString(), vynKmn::kmnInformacja);
    return 1;
}

QString LogUrp::pracownik(const QString &pk, const TAppMapa *wartosci) const
{
    const int prc = liczbaUrp(vynValue(wartosci, kUrpPrc));
    if (prc > 0)
        return QString::number(prc);
    QString zapisany;
    if (Tabela() && liczbaUrp(pk) > 0)
        Tabela()->SelectFieldPk(zapisany, kUrpPrc, QString::number(liczbaUrp(pk)));
    return liczbaUrp(zapisany) > 0 ? QString::number(liczbaUrp(zapisany)) : QString();
}

bool LogUrp::nakladaSie(const QString &pk, const QString &prc, const TAppMapa *wartosci) const
{
    const QString od = dataUrp(vynValue(wartosci, kUrpOd));
    const QString doDnia = dataUrp(vynValue(wartosci, kUrpDo));
    if (!Tabela() || prc.isEmpty() || od.isEmpty() || doDnia.isEmpty())
        return false;
    using namespace vynSqlGlobal;
    // Another leave shares a day when it starts or ends within the period, or spans all of it.
    const TvynConditions przypadki[] = {
        {{kUrpOd, warunekUrp(woBetween, od, doDnia)}},
        {{kUrpDo, warunekUrp(woBetween, od, doDnia)}},
        {{kUrpOd, warunekUrp(woLessOrEqual, od)}, {kUrpDo, warunekUrp(woGreaterOrEqual, doDnia)}},
    };
    // Each case is copied, so the two conditions added below do not alter the table of cases.
    for (TvynConditions warunki : przypadki) {
        // The leave being edited must not collide with itself. A new one without a numeric key
        // gives 0 here.
        warunki.emplace(QStringLiteral("ID"), warunekUrp(woNotEqual, QString::number(liczbaUrp(pk))));
        warunki.emplace(kUrpPrc, warunekUrp(woEqual, prc));
        // With 10 to 14 July stored, a new leave from 12 to 20 July is caught by the second case,
        // as the 14th lies within it; one from 11 to 12 July is caught by the third.
        if (Tabela()->RecordCount(Tabela()->MakeWhere(&warunki, QString())) > 0)
            return true;
    }
    return false;
}

bool LogUrp::ponadLimit(const QString &pk, const QString &prc, int dni, bool edycja) const
{
    if (!Tabela() || prc.isEmpty())
        return false;
    const TvynConditions pracownika{{kUrpPrc, warunekUrp(vynSqlGlobal::woEqual, prc)}};
    QString wykorzystane;
    Tabela()->SelectFieldWhere(wykorzystane, QStringLiteral("SUM( ILOSC_DNI )"),
                               Tabela()->MakeWhere(&pracownika, QString()));
    // The stored sum already holds the old days of an edited leave, so they are taken off below.
    // With 24 days stored, 5 of them from this leave, a change to 7 gives 24 + 7 - 5 = 26.
    int razem = liczbaUrp(wykorzystane) + dni;
    if (edycja && liczbaUrp(pk) > 0) {
        QString zapisane;
        Tabela()->SelectFieldPk(zapisane, QStringLiteral("ILOSC_DNI"), QString::number(liczbaUrp(pk)));
        razem -= liczbaUrp(zapisane);
    }
    // An entitlement or overdue days left empty count as none, not the whole sum.
    QString dostepne;
    if (TvynTable *pracownicy = AppIF ? AppIF->Tables.Val(IDX("MI_PRC")) : nullptr)
        pracownicy->SelectFieldPk(
            dostepne, QStringLiteral("COALESCE( ILOSC_DNI_URLOPU, 0 ) + COALESCE( ILOSC_DNI_URL_ZALEGLY, 0 )"), prc);
    // Using up the entitlement exactly is allowed: 26 available against 26 passes, against 27 it
    // is over the limit.
    return liczbaUrp(dostepne) < razem;
}
