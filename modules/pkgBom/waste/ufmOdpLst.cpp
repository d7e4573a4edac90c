// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOdpLst.h"

#include "uBomListy.h"
#include "uLog.h"

#include <QToolButton>

// Shows the waste rows of the master recipe and adds new ones to it. Both constructors end in
// zbuduj, which sets up the columns and hides the clone button; DodajRekord ties a new row to the
// recipe and passes it to the logic object.
TfmOdpLst::TfmOdpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmOdpLst::TfmOdpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmOdpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmOdpLst"));
    bom::UstawListe(*this, {" · LISTA ODPADÓW · ", "KOD"},
                    {{"KOD", 100}, {"ILOSC", 70, true, true, "cxerIlosc"}, {"JM_SYMBOL", 40}, {"OPIS", 200}});
    sbKlonuj->hide();
}

int TfmOdpLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    if (!LogicObject)
        return brakLogiki();
    TAppMapa wlasne;
    // The local map stands in for null values, so the recipe key below can be set in either case.
    TAppMapa *w = values ? values : &wlasne;
    (*w)[QStringLiteral("FK_ODP_RCP")] = QString::number(MasterValue().toInt());
    return LogicObject->Dodaj(params, w, this);
}
