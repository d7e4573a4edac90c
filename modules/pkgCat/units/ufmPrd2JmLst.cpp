// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrd2JmLst.h"

#include "uCatListy.h"
#include "uvynRefreshData.h"

// Both constructors end in zbuduj, which sets the name, title and columns of the list, while
// AfterCreate narrows its data to rows that are not base units.
TfmPrd2JmLst::TfmPrd2JmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrd2JmLst::TfmPrd2JmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmPrd2JmLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPrd2JmLst"));
    cat::UstawListe(*this, {" · POMOCNICZE JEDNOSTKI MIARY · ", "SYMBOL", "SYMBOL"},
                    {{"SYMBOL", 100},
                     {"PRZYCHODOWA", 80, true, true, "cxerBool"},
                     {"DOMYSLNA", 80, true, true, "erNieTak"},
                     {"ROZCHODOWA", 80, true, true, "cxerBool"},
                     {"DOMYSLNA_ROZCHOD", 80, true, true, "erNieTak"},
                     {"OPIS", 250},
                     {"PRZELICZNIK_ULAMEK", 150}});
}

void TfmPrd2JmLst::AfterCreate()
{
    // Added before the base AfterCreate so that the condition is already in place when that step
    // runs. The edit form writes BAZOWA as "0", which is what keeps its rows visible here.
    rdMain->Conditions.insert(
        {QStringLiteral("BAZOWA"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
    TxfmListaZalezna::AfterCreate();
}
