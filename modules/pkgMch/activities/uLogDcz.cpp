// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDcz.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"

// Opens a chooser of several products for the activity named in the values and links the picked
// ones to it with one MultiInsert. Dodaj runs in a fixed order: the right, the activity's key, the
// chooser, the insert. Each step ends the call when it yields nothing, so an abandoned choice
// writes no row.
LogDcz::LogDcz() : TLog(IDX("MI_DCZ"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_CZN_DDJ"), QStringLiteral("UPR_MSZ_CZN_EDC"), QStringLiteral("UPR_MSZ_CZN_USN")});
}

QString LogDcz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DCZ_ID"));
}

int LogDcz::Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    const QString kolumna = QStringLiteral("FK_DCZ_DZL");
    const int dzialanie = AppLog::vynIntValue(wartosci, kolumna, 0);
    if (dzialanie <= 0 || !AppIF)
        return 0;
    TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ CZĘŚĆ · ")},
                   {QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                   {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
    const int produkty = IDX("MI_PRD");
    if (AppIF->fmLista(IDX("MI_PRDCZESCI"), true, produkty, produkty, &wybor, owner) <= 0)
        return 0;
    // The picks come back in wybor under _@PK_LIST. With activity 12 and two new products the call
    // returns 12, not 2.
    const int dodane =
        AppLog::MultiInsert(QStringLiteral("MI_DCZ"), kolumna, AppLog::vynValue(wartosci, kolumna),
                            QStringLiteral("FK_DCZ_PRD"), AppLog::vynValue(&wybor, QStringLiteral("_@PK_LIST")));
    return dodane > 0 ? dzialanie : 0;
}
