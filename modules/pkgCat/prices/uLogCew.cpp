// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCew.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbTech.h"
#include "uvynTable.h"

#include <QDate>
#include <QDateTime>

namespace {

const QString kOd = QStringLiteral("DATA_OBOWIAZYWANIA_OD");
const QString kProdukt = QStringLiteral("FK_CEW_PRD");

// True when day `od` is not after `granica` (an empty start is never later).
bool niePozniej(const QDate &od, const QDate &granica)
{
    return !od.isValid() || od <= granica;
}

}   // namespace

LogCew::LogCew() : TLog(IDX("MI_CEW"))
{
    UstawPrawa(QStringLiteral("UPR_MGZ_WCN"));
}

QString LogCew::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_CEW_ID"));
}

// Gives the message for each code of the Bledy enumeration; any other code yields an empty string.
// A new code needs its case here to have a text.
QString LogCew::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iOKRES_WYCENY:
        return QStringLiteral("Data obowiązywania ceny ewidencyjnej nie może przypadać na okres wyceny rozchodu.");
    case iNIE_POZNIEJSZA:
        return QStringLiteral("Data obowiązywania ceny ewidencyjnej musi być większa od poprzednio wprowadzonej.");
    case iBRAK_EDYCJI:
        return QStringLiteral(
            "Data obowiązywania ceny ewidencyjnej przypada na okres wyceny rozchodu. Brak możliwości edycji.");
    case iBRAK_USUWANIA:
        return QStringLiteral(
            "Data obowiązywania ceny ewidencyjnej przypada na okres wyceny rozchodu. Brak możliwości usuwania.");
    case iOSTATNI_REKORD: return QStringLiteral("Musi istnieć przynajmniej jeden rekord.");
    default: return QString();
    }
}

// Tries the RTL date parser first and then ISO. Only the first ten characters go to the ISO
// attempt, so "2024-03-05 10:15:00" is read as 2024-03-05. The time of day is dropped in both
// ways, which lets callers compare whole days.
QDate LogCew::Dzien(const QString &tekst)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return {};
    QDateTime czas;
    if (vyn::rtl::TryStrToDateTime(t, czas))
        return czas.date();
    const QDate iso = QDate::fromString(t.left(10), Qt::ISODate);
    return iso;
}

// Asks the database function through RDB$DATABASE, Firebird's one-row table, so the query returns
// a single value. Without a table or connection the text stays empty, and callers treat that as no
// valuation limit.
QString LogCew::MaxDataWyceny() const
{
    QString dzien;
    if (Tabela() && Tabela()->getDbT())
        Tabela()->getDbT()->SelField(QStringLiteral("SELECT F_WRZ_OSTATNI_DZIEN() FROM RDB$DATABASE"), dzien, false);
    return dzien.trimmed();
}

// With 2024-03-31 as the last valued day, a price starting on 2024-03-31 is locked and one
// starting on 2024-04-01 is free. A price with an empty start counts as locked once there is a
// limit.
bool LogCew::SprawdzMozliwoscModyfikacji(const QString &pk) const
{
    TAppMapa wiersz;
    if (!Tabela() || Tabela()->SelectRecordPk(&wiersz, pk, true) <= 0 || wiersz.empty())
        return true;
    const QDate granica = Dzien(MaxDataWyceny());
    if (!granica.isValid())
        return true;
    const QDate od = Dzien(AppLog::vynValue(&wiersz, kOd));
    return !niePozniej(od, granica);
}

// Counts the rows with the same product but a different ID, so one match is enough. When the price
// or its product cannot be read the answer is false, and Usun then refuses with iOSTATNI_REKORD.
bool LogCew::CzyWiecejNizJedenRekord(const QString &pk) const
{
    QString produkt;
    if (!Tabela() || Tabela()->SelectFieldPk(produkt, kProdukt, pk) <= 0)
        return false;
    TvynConditions warunki;
    warunki.emplace(kProdukt, TvynDbWhereConditions(vynSqlGlobal::woEqual, produkt.trimmed(), QString(), false, false));
    warunki.emplace(QStringLiteral("ID"), TvynDbWhereConditions(vynSqlGlobal::woNotEqual, pk, QString(), false, false));
    return Tabela()->RecordCount(Tabela()->MakeWhere(&warunki, QString())) > 0;
}

int LogCew::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool edycja, bool usuwanie)
{
    if (edycja || usuwanie)
        return 1;
    const QDate od = Dzien(AppLog::vynValue(wartosci, kOd));
    const QDate granica = Dzien(MaxDataWyceny());
    // The limit is tested for validity first: with nothing valued yet, an invalid granica must not
    // block new prices.
    if (granica.isValid() && niePozniej(od, granica))
        return Blad(iOKRES_WYCENY, QString(), vynKmn::kmnInformacja);
    TAppMapa najnowsza;
    if (Tabela()) {
        // For a product without prices MAX gives null, so poprzednia is invalid and the first
        // price passes. If the latest start is 2024-05-01, a new price from the same day is
        // refused and one from 2024-05-02 is accepted.
        const TAppMapa warunek{{kProdukt, AppLog::vynValue(wartosci, kProdukt)}};
        Tabela()->SelectRecordWhereFields(&najnowsza, QStringLiteral("MAX( DATA_OBOWIAZYWANIA_OD ) AS WZR_MAX_DATA"),
                                          Tabela()->MakeWhere(&warunek, QString()), true);
    }
    const QDate poprzednia = Dzien(AppLog::vynValue(&najnowsza, QStringLiteral("WZR_MAX_DATA")));
    // An empty start also lands here when nothing is valued yet; the choice of code then reports
    // it as iOKRES_WYCENY instead of iNIE_POZNIEJSZA.
    if (poprzednia.isValid() && niePozniej(od, poprzednia))
        return Blad(od.isValid() ? iNIE_POZNIEJSZA : iOKRES_WYCENY, QString(), vynKmn::kmnInformacja);
    return 1;
}

// Checks the permission first, then the valuation lock, and only then opens the form, so a refused
// user gets the permission result whatever the state of the price.
int LogCew::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Edytuj, QString::number(id)); uprawnienie <= 0)
        return uprawnienie;
    if (!SprawdzMozliwoscModyfikacji(QString::number(id)))
        return Blad(iBRAK_EDYCJI, QString(), vynKmn::kmnInformacja);
    const int cew = IDX("MI_CEW");
    const TEditFormOpener formularz = AppIF ? AppIF->Edits.Val(cew) : TEditFormOpener();
    // The form is found by the MI_CEW index among the registered openers; -1 is returned when none
    // is registered or there is no application interface.
    return formularz ? formularz(cew, true, QString::number(id), params, wartosci, owner) : -1;
}

// The order of the checks decides the message: a price that is both the product's only one and
// locked gives iOSTATNI_REKORD, not iBRAK_USUWANIA.
int LogCew::Usun(const QString &pk, TAppMapa *)
{
    if (const int uprawnienie = Prawo(Polecenie::Usun, pk); uprawnienie <= 0)
        return uprawnienie;
    if (!CzyWiecejNizJedenRekord(pk))
        return Blad(iOSTATNI_REKORD, QString(), vynKmn::kmnInformacja);
    if (!SprawdzMozliwoscModyfikacji(pk))
        return Blad(iBRAK_USUWANIA, QString(), vynKmn::kmnInformacja);
    return AppLog::Usun(Tabela(), pk);
}
