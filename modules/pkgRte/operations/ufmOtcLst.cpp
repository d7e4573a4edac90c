// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOtcLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uRtePomoc.h"
#include "uxfmKolumny.h"

// Shows the operations sorted by code. Both constructors build the columns through zbuduj;
// AfterCreate fills in a default title, and BeforeShow can narrow the grid to a single column.
TfmOtcLst::TfmOtcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmOtcLst::TfmOtcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmOtcLst::~TfmOtcLst() = default;

void TfmOtcLst::zbuduj()
{
    setObjectName(QStringLiteral("fmOtcLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"KOD", 150},
                  {"NAZWA", 200},
                  {"TYP", 80, true, true, "erTopTyp"},
                  {"OPIS", 200, false},
                  {"TGN_KOD", 150},
                  {"GPC_KOD", 150}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    // The sort key is looked up by field name, so the columns have to be added first.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "KOD");
}

void TfmOtcLst::AfterCreate()
{
    // The default title is used only when the caller gave none.
    if (parametr(rte::kParametrTytulu).isEmpty())
        SetParam(rte::kParametrTytulu, QStringLiteral(" · LISTA OPERACJI TECHNOLOGICZNYCH · "));
    TxfmLista::AfterCreate();
}

void TfmOtcLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    const QString jedna = parametr(QStringLiteral("POKAZ_JEDNA_KOLUMNE"));
    if (jedna.isEmpty())
        return;
    // Column names are the view's name followed by the field: "KOD" gives "tvMainKOD", and each
    // column with another name is hidden. The match is exact, so a field without a column would
    // hide them all. The matching column is not switched on here; it keeps the visibility it had.
    const QString nazwa = QStringLiteral("tvMain") + jedna;
    for (int i = 0; i < tvMain->columnCount(); ++i)
        if (tvMain->column(i).name != nazwa)
            tvMain->setColumnVisible(i, false);
}
