// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmUrpLst.h"

#include "DataSet.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "FbQuery.h"
#include "uxfmKolumny.h"

#include <QToolButton>

// Shows leave periods in a dependent list without a clone button, and passes each opening of its
// data set on through OnRecordChanged.
TfmUrpLst::TfmUrpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmUrpLst::TfmUrpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmUrpLst::~TfmUrpLst() = default;

void TfmUrpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmUrpLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 20, false, false}, {"DATA_OD", 100}, {"DATA_DO", 100}, {"ILOSC_DNI", 80}});
    StopkaListy(*tvMain, "DATA_OD");
    sbKlonuj->hide();
    // Connected last, when the columns and the footer are already in place.
    connect(iqMain.get(), &vyn::rtl::DataSet::opened, this, &TfmUrpLst::iqMainAfterOpen);
}

void TfmUrpLst::iqMainAfterOpen()
{
    // The callback is optional, and it gets null rather than a record or sender.
    if (OnRecordChanged)
        OnRecordChanged(nullptr);
}
