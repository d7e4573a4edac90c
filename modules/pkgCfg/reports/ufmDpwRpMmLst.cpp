// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpwRpMmLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uxfmKolumny.h"

// Shows the report of discrepancies between MM documents, with the DEW and DEW2 columns of a pair
// side by side in one row. The constructors build the grid and clear LogicIndex through zbuduj, so
// both are done before AfterCreate sets the title, turns editing off and passes control to
// TxfmLista.
TfmDpwRpMmLst::TfmDpwRpMmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDpwRpMmLst::TfmDpwRpMmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDpwRpMmLst::~TfmDpwRpMmLst() = default;

void TfmDpwRpMmLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDpwRpMmLst"));
    // A report: no logic object is registered for it, so none is looked for.
    LogicIndex = -1;
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 40, false, false},
                  {"DEW_KOD", 100},
                  {"DEW_DATA_WYSTAWIENIA", 80},
                  {"DEW_DATA_EWIDENCJI", 80},
                  {"MGZ_KOD", 100},
                  {"DEW2_KOD", 100},
                  {"DEW2_DATA_WYSTAWIENIA", 80},
                  {"DEW2_DATA_EWIDENCJI", 80},
                  {"MGZ2_KOD", 100}});
    StopkaListy(*tvMain, "DEW_KOD", {}, {false});
    // The code sorted by is also the column the footer is placed under.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DEW_KOD")), Qt::AscendingOrder}});
}

void TfmDpwRpMmLst::AfterCreate()
{
    if (Params) {
        // The title is only a default that a caller may replace, whereas the editing flag is
        // assigned: a caller's own value is overwritten, and the report stays closed to editing.
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · RAPORT NIEZGODNOŚCI DOKUMENTÓW MM · "));
        (*Params)[QStringLiteral("_@DISABLE_EDITING")] = QStringLiteral("1");
    }
    TxfmLista::AfterCreate();
}
