// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynEtykietyPartii.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppPainter.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"

namespace vyn::views {

// Prints the labels of the batches selected in a list and fills a menu with a group's active
// templates. The print path builds one parameter map: MultiId writes the selection into it, a
// single batch adds the two values from the dialog, and the registered print receives the result.
// Both functions go through the global AppIF; without it the first returns at once and the second
// passes a null view on.
void DrukujEtykietyPartii(TxfmListaBazowa &lista)
{
    const QString kopie = QStringLiteral("LICZBA_KOPII");
    const QString wOpakowaniu = QStringLiteral("ILOSC_W_OPAKOWANIU");
    const int id = lista.BiezaceId();
    TAppMapa druk;
    if (id <= 0 || !AppIF)
        return;
    const int zaznaczone = lista.MultiId(&druk);
    if (zaznaczone < 1)
        return;
    if (zaznaczone == 1) {
        TAppMapa wartosci{{kopie, QStringLiteral("1")}, {wOpakowaniu, QString()}};
        TAppMapa parametry{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYDRUK ETYKIETY · ")}};
        if (AppIF->Dialog(IDX("DI_PRT_DS_PRN"), &wartosci, &parametry, &lista) < 1)
            return;
        // A copy count that does not read as a whole number, such as an emptied field, becomes 1;
        // the quantity per package goes on as the text returned.
        druk[kopie] = QString::number(vyn::rtl::StrToIntDef(AppLog::vynValue(&wartosci, kopie), 1));
        druk[wOpakowaniu] = AppLog::vynValue(&wartosci, wOpakowaniu);
    }
    constexpr int wydruk = IDX("PI_PRTNSRDS");
    if (!AppIF->Prints.Exs(wydruk)) {
        FunkcjaNiedostepna(QStringLiteral("PI_PRTNSRDS"));
        return;
    }
    AppIF->Prints.Val(wydruk)(id, IDX("MI_PDK"), QStringLiteral("Numer partii"), &lista, &druk, nullptr);
}

int MenuSzablonow(QMenu *menu, int grupa, const char *kolejnosc)
{
    using vynSqlGlobal::woEqual;
    const TvynConditions warunki{
        {QStringLiteral("GRUPA"), TvynDbWhereConditions(woEqual, QString::number(grupa), QString(), false, false)},
        {QStringLiteral("NIEAKTYWNY"), TvynDbWhereConditions(woEqual, QStringLiteral("0"), QString(), false, false)}};
    TvynView *szablony = AppIF ? AppIF->Tables.Val(IDX("MI_WSC")) : nullptr;
    return TAppPainter::FillPopupMenu(menu, szablony, QStringLiteral("KOD"), QLatin1String(kolejnosc), &warunki, false);
}

}   // namespace vyn::views
