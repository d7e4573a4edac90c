// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPljLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uxfmKolumny.h"

// Shows the whole points ledger sorted by date. Both constructors build the grid through zbuduj;
// AfterCreate then puts its defaults into the parameters before handing over to the base class.
TfmPljLst::TfmPljLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPljLst::TfmPljLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPljLst::~TfmPljLst() = default;

void TfmPljLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPljLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"DATA", 120},
                  {"NUMER_KARTY", 100},
                  {"TYP_OPERACJI_TXT", 100},
                  {"LICZBA_PUNKTOW", 50, true, true, "cxerIloscCalkowita"},
                  {"DEW_KOD", 100},
                  {"KNT_KOD", 150},
                  {"KNT_NAZWA", 200, false},
                  {"KNT_MAIL", 100, false}});
    // The sort key is looked up among the columns, so this has to follow DodajKolumny.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "DATA");
}

void TfmPljLst::AfterCreate()
{
    if (Params) {
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · PUNKTY LOJALNOŚCIOWE · "));
        // Only a default: a caller that has set the key, to whatever value, keeps its own.
        Params->try_emplace(QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1"));
    }
    TxfmLista::AfterCreate();
}
