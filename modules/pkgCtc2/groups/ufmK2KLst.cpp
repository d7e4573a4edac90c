// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmK2KLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uxfmKolumny.h"

#include <QToolButton>

// Shows a contractor's groups as a list of code and description. Both constructors end in zbuduj,
// which needs the grid and buttons that the base class has made by then.
TfmK2KLst::TfmK2KLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmK2KLst::TfmK2KLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmK2KLst::~TfmK2KLst() = default;

void TfmK2KLst::zbuduj()
{
    setObjectName(QStringLiteral("fmK2KLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 20, false, false}, {"KGR_KOD", 100}, {"KGR_OPIS", 300}});
    // This call names the KGR_KOD column, so it follows the line that adds it.
    StopkaListy(*tvMain, "KGR_KOD");
    sbEdytuj->hide();
    sbKlonuj->hide();
}
