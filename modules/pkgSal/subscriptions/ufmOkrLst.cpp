// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOkrLst.h"

#include "GridControl.h"
#include "uxfmKolumny.h"

// Lists billing periods: both constructors run zbuduj, which names the frame, shows the grid and
// declares its columns, while the rest of the behaviour is left to TxfmLista.
TfmOkrLst::TfmOkrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmOkrLst::TfmOkrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmOkrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmOkrLst"));
    cxgrMain->show();
    DodajKolumny(
        *this,
        {{"ID", 20, false, false}, {"NAZWA", 200}, {"LICZBA", 80}, {"OJD_NAZWA", 120}, {"UZT_ID", 20, false, false}});
}
