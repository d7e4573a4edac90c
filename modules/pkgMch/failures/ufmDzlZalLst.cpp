// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDzlZalLst.h"

#include "GridTableView.h"
#include "uvynRefreshData.h"

#include <QToolButton>

namespace {

// Shows an object's failures with their report counts, limited by two conditions that AfterCreate
// sets before the base takes over. Adding passes on the same kind that the list filters by, so
// what is offered matches what can be shown. Both constructors share zbuduj for the look.
constexpr TKolumnaListy kKolumnyDzlZalLst[] = {{"DZL_KOD", 100}, {"DZL_OPIS", 300}, {"ILOSC", 100}};

}   // namespace

const TOpisListy kOpisDzlZalLst = {"fmDzlZalLst", kKolumnyDzlZalLst, pbEdytuj | pbKlonuj};

TfmDzlZalLst::TfmDzlZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMchListaOpisana(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDzlZalLst::TfmDzlZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMchListaOpisana(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// No print, export or column buttons; a failure's description wraps over several lines.
void TfmDzlZalLst::zbuduj()
{
    // The loop tests each widget for null before hiding it.
    for (QWidget *w : std::initializer_list<QWidget *>{bvl1, sbDrukuj, sbKolumny, sbEksportujGrid, sbDrukujGrid})
        if (w)
            w->hide();
    tvMain->setCellAutoHeight(true);
}

void TfmDzlZalLst::AfterCreate()
{
    using namespace vynSqlGlobal;
    // Both conditions go in before the base's AfterCreate runs, so they are in place for whatever
    // it loads.
    rdMain->Conditions.insert(
        {QStringLiteral("DZL_RODZAJ"), TvynDbWhereConditions(woEqual, QStringLiteral("4"), QString(), false, false)});
    rdMain->Conditions.insert({QStringLiteral("DZL_NIEAKTYWNE"),
                               TvynDbWhereConditions(woEqual, QStringLiteral("0"), QString(), false, false)});
    TfmMchListaOpisana::AfterCreate();
}

int TfmDzlZalLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    // The kind overrides the caller's RODZAJ; a local map carries it when no parameters were
    // passed.
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    (*p)[QStringLiteral("RODZAJ")] = QStringLiteral("4");
    return TfmMchListaOpisana::DodajRekord(values, p);
}

#include "moc_ufmDzlZalLst.cpp"
