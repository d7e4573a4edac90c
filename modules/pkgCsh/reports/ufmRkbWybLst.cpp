// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRkbWybLst.h"

#include "uAppLog.h"
#include "uCshListy.h"
#include "uvynRefreshData.h"

// Offers open reports to choose from, as a list of registers, report numbers, opening dates and
// currencies. The constructors define the columns through zbuduj; AfterCreate then narrows rdMain
// to status 0 and, if the caller gave one, to a currency, before the base step runs.
TfmRkbWybLst::TfmRkbWybLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRkbWybLst::TfmRkbWybLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmRkbWybLst::~TfmRkbWybLst() = default;

void TfmRkbWybLst::zbuduj()
{
    csh::UstawListe(*this, "fmRkbWybLst",
                    {{"ID", 20, false, false},
                     {"RBN_NAZWA", 150},
                     {"KOD", 150},
                     {"DATA_WYSTAWIENIA", 80},
                     {"WLT_KOD", 40},
                     {"RBN_RODZAJ", 35, true, true, "imCshRodzajRejestru"}},
                    "KOD", "KOD", {csh::RodzajRejestru("imCshRodzajRejestru")});
}

void TfmRkbWybLst::AfterCreate()
{
    const auto warunek = [this](const char *pole, const QString &wartosc) {
        rdMain->Conditions.insert(
            {QLatin1String(pole), TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false)});
    };
    warunek("STATUS", QStringLiteral("0"));
    // A blank or missing FK_WLT adds no condition, so open reports of registers in other
    // currencies stay listed too; " 3 " is trimmed and gives RBN_FK_WLT = 3.
    const QString waluta = AppLog::vynValue(Params, QStringLiteral("FK_WLT")).trimmed();
    if (!waluta.isEmpty())
        warunek("RBN_FK_WLT", waluta);
    TxfmLista::AfterCreate();
}
