// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKcnLst.h"

#include "GridTableView.h"
#include "uIstWspolne.h"

#include <QToolButton>

// Sets up the CN code list on the inherited grid: both constructors call zbuduj for the columns
// and footer, and AfterCreate supplies the title before the base class continues.
TfmKcnLst::TfmKcnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKcnLst::TfmKcnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKcnLst::~TfmKcnLst() = default;

void TfmKcnLst::zbuduj()
{
    // The name "erKcnMasa" ties the MASA column to the text item defined in the last argument, so
    // both must change together.
    ist::UstawKolumny(*this, "fmKcnLst",
                      {{"ID", 20, false, false},
                       {"KOD", 100},
                       {"OPIS", 300},
                       {"JEDNOSTKA", 100},
                       {"MASA", 60, true, true, "erKcnMasa"}},
                      {"erKcnMasa", {{0, "Nie"}, {1, "Tak"}}});
    ist::Stopka(*this, {{"KOD", false, "#0"}});
    sbKlonuj->hide();
}

void TfmKcnLst::AfterCreate()
{
    // emplace keeps a title the caller has already given.
    if (Params)
        Params->emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · KODY CN · "));
    TxfmLista::AfterCreate();
}
