// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogRzl.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uvynTable.h"

#include <QDate>

using AppLog::vynValue;
using namespace vynSqlGlobal;

namespace {

// These are both the columns of the table and the keys of the values being saved.
const QString kOd = QStringLiteral("DATA_OD");
const QString kDo = QStringLiteral("DATA_DO");

// With no second operand the text is empty, which suits the one-operand comparisons; woBetween
// needs both.
TvynDbWhereConditions warunek(vynWhereOperators op, const QString &wartosc, const QString &druga = QString())
{
    return TvynDbWhereConditions(op, wartosc, druga, false, false);
}

}   // namespace

LogRzl::LogRzl() : TLog(IDX("MI_RZL"))
{
    // TfmRzlLst sets the same three names for inserting, updating and deleting, so a renamed right
    // has to change in both places.
    UstawPrawa(TPrawa{QStringLiteral("UPR_PRC_RZL_DDJ"), QStringLiteral("UPR_PRC_RZL_EDC"),
                      QStringLiteral("UPR_PRC_RZL_USN")});
}

QString LogRzl::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_RZL_ID"));
}

// Supplies the message for each refusal code used by SprawdzPoprawnosc; a code not listed here
// yields an empty text.
QString LogRzl::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iDATA_DO_PRZED_OD: return QStringLiteral("Data do nie może być mniejsza niż data od.");
    case iOKRES_ZAJETY: return QStringLiteral("W wybranym okresie istnieją już rozliczenia!");
    case iZLA_DATA: return QStringLiteral("Nieprawidłowa data okresu rozliczenia.");
    default: return {};
    }
}

// Checks run from cheap to costly: readable dates, their order, then the queries for overlaps. The
// answer 1 accepts; a refusal returns what Blad gives for its code.
int LogRzl::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    // This comes before the dates are read, so a deletion doesn't depend on the values holding
    // any.
    if (usuwanie)
        return 1;
    QDate od, doDnia;
    if (!vyn::rtl::TryStrToDate(vynValue(wartosci, kOd), od) || !vyn::rtl::TryStrToDate(vynValue(wartosci, kDo), doDnia)
        || !od.isValid() || !doDnia.isValid())
        return Blad(iZLA_DATA, QString(), vynKmn::kmnInformacja);
    // Equal dates pass, so a period may be a single day.
    if (doDnia < od)
        return Blad(iDATA_DO_PRZED_OD, QString(), vynKmn::kmnInformacja);
    TvynTable *tabela = Tabela();
    if (!tabela)
        return 1;
    // The dates are written out again from the parsed values, so the conditions don't depend on
    // how the text was typed.
    const QString tekstOd = vyn::rtl::DateToStr(od);
    const QString tekstDo = vyn::rtl::DateToStr(doDnia);
    // A new period has no key yet; "0" keeps the ID condition below a comparison with a number.
    const QString id = pk.isEmpty() ? QStringLiteral("0") : pk;
    // Another period starting in the new one, ending in it, or enclosing it.
    const TvynConditions przypadki[] = {
        {{kOd, warunek(woBetween, tekstOd, tekstDo)}},
        {{kDo, warunek(woBetween, tekstOd, tekstDo)}},
        {{kOd, warunek(woLessOrEqual, tekstOd)}, {kDo, warunek(woGreaterOrEqual, tekstDo)}},
    };
    // For a new period of 10 to 20, a stored 15 to 25 meets the first case, 5 to 12 the second and
    // 1 to 30 the third, while 21 to 30 meets none. Both bounds count, so a stored period starting
    // on the 20th is refused too. Each case is copied because the ID condition is added to it.
    for (TvynConditions w : przypadki) {
        w.emplace(QStringLiteral("ID"), warunek(woNotEqual, id));
        if (tabela->RecordCount(tabela->MakeWhere(&w, QString())) > 0)
            return Blad(iOKRES_ZAJETY, QString(), vynKmn::kmnInformacja);
    }
    return 1;
}

int LogRzl::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The settlement needs the new key, so it waits for the base to save; zero or less is handed
    // back and nothing is settled.
    const int nowy = TLog::Dodaj(params, wartosci, owner);
    if (nowy <= 0)
        return nowy;
    TvynRecord wiersz;
    // The dates are read back from the stored row, so the procedure settles the period as it was
    // saved.
    if (TvynTable *tabela = Tabela())
        tabela->SelectRecordPk(&wiersz, QString::number(nowy), true);
    TAppMapa we{
        {QStringLiteral("PI_FK_RZL"), QString::number(nowy)},
        {QStringLiteral("PI_DATA_OD"), vynValue(&wiersz, kOd)},
        {QStringLiteral("PI_DATA_DO"), vynValue(&wiersz, kDo)},
        {QStringLiteral("PI_SESJA"), AppData ? vynValue(&AppData->Wartosci(), QStringLiteral("ID")) : QString()}};
    TAppMapa wy;
    // The period stays saved when its settlement is refused; the refusal is told.
    AppLog::SPExecute(IDX("SPI_P_ERZ_ROZLICZ_OD_DO"), &we, &wy);
    return nowy;
}
