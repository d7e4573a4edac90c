// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSps.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

#include <QDateTime>

namespace {
// Checks the downtimes of service orders and fills in the start of an order's first actual one.
// Adding looks at the order and the kind in the value map, follows the order to its failure report
// and puts the report's date into the map before the base class takes over. Validation demands
// both ends of the period.
constexpr int kZlyOkresSps = -301;
const QString kZlecenie = QStringLiteral("FK_SPS_SRW");
const QString kRzeczywisty = QStringLiteral("RZECZYWISTY");
}   // namespace

LogSps::LogSps() : TLog(IDX("MI_SPS"))
{
    UstawPrawa(QStringLiteral("UPR_MSZ_ZLC_EDC"));
}

QString LogSps::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_SPS_ID"));
}

QString LogSps::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod, {{kZlyOkresSps, "Niepoprawny okres przestoju!"}});
}

int LogSps::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    if (pomin)
        return 1;
    QDateTime od, doCzasu;
    // Equal ends are refused: 10:00 to 10:00 fails, 10:00 to 10:01 passes. DATA_DO is the column
    // reported even when the start is the unreadable one.
    if (!vyn::rtl::TryStrToDateTime(AppLog::vynValue(wartosci, QStringLiteral("DATA_OD")), od)
        || !vyn::rtl::TryStrToDateTime(AppLog::vynValue(wartosci, QStringLiteral("DATA_DO")), doCzasu) || od >= doCzasu)
        return mch::Odmowa(*this, QStringLiteral("DATA_DO"), kZlyOkresSps, pole);
    return 1;
}

int LogSps::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    TAppMapa wlasne;
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    const int zlecenie = AppLog::vynIntValue(w, kZlecenie, 0);
    if (zlecenie > 0 && AppLog::vynIntValue(w, kRzeczywisty, 0) == 1) {
        const QString poczatek = poczatekPierwszego(zlecenie);
        // Replaces a DATA_OD the caller may have given; an empty result leaves it alone.
        if (!poczatek.isEmpty())
            (*w)[QStringLiteral("DATA_OD")] = poczatek;
    }
    return TLog::Dodaj(params, w, owner);
}

QString LogSps::poczatekPierwszego(int zlecenie) const
{
    const TAppMapa pierwszy{{kZlecenie, QString::number(zlecenie)}, {kRzeczywisty, QStringLiteral("1")}};
    TvynTable *zlecenia = AppIF->Tables.Val(IDX("MI_SRW"));
    TvynTable *zgloszenia = AppIF->Tables.Val(IDX("MI_SZG"));
    // The tables are checked first because the search for an earlier actual downtime needs one. A
    // single such row is enough to end the default.
    if (!Tabela() || !zlecenia || !zgloszenia || Tabela()->RecExists(Tabela()->MakeWhere(&pierwszy, QString())))
        return QString();
    QString zgloszenie, data;
    zlecenia->SelectFieldPk(zgloszenie, QStringLiteral("FK_SRW_SZG"), QString::number(zlecenie));
    // An order without a report yields 0 here, and the date stays empty.
    if (vyn::rtl::StrToIntDef(zgloszenie, 0) > 0)
        zgloszenia->SelectFieldPk(data, QStringLiteral("DATA"), zgloszenie);
    return data;
}
