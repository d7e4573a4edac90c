// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDgrLst.h"

#include "GridControl.h"
#include "uDocListy.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

#include <QToolButton>

// Shows the document groups in a grid whose look is fixed in two steps. Both constructors end in
// zbuduj, which sets the columns and hides the actions, and AfterCreate then adds the title, the
// key condition and the edit restriction before handing over to the base.
TfmDgrLst::TfmDgrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDgrLst::TfmDgrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmDgrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDgrLst"));
    cxgrMain->show();
    DodajKolumny(
        *this,
        {{"ID", 60, false, false}, {"NAZWA", 250}, {"PODMIOT_NAZWA1", 150}, {"PODMIOT_NAZWA2", 150}, {"UWAGI", 300}});
    doc::UkryjPrzyciski({sbDodaj, sbKlonuj, sbUsun}, {miDodajRekord, miKlonujRekord, miUsunRekord});
}

void TfmDgrLst::AfterCreate()
{
    SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · GRUPY DOKUMENTÓW · "));
    // Strictly greater: key 1 is left out, key 2 is the first one listed.
    doc::Warunek(*this, QStringLiteral("ID"), vynSqlGlobal::woGreater, QStringLiteral("1"));
    doc::EdycjaTylkoAdministratora(*this);
    TxfmLista::AfterCreate();
}
