// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOpwLst.h"

#include "GridControl.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QToolButton>

// Sets up the dependent list of preceding stages. Both constructors run zbuduj, so the columns and
// hidden commands are the same whichever way the list is made.
TfmOpwLst::TfmOpwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmOpwLst::TfmOpwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmOpwLst::~TfmOpwLst() = default;

void TfmOpwLst::zbuduj()
{
    setObjectName(QStringLiteral("fmOpwLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 60, false, false}, {"KOD_TOP", 150}, {"KOD_OTC", 150}});
    // Edit and clone are hidden twice, as buttons and as menu actions, so neither place offers
    // them.
    for (QToolButton *b : {sbEdytuj, sbKlonuj})
        b->hide();
    for (QAction *a : {miEdytujRekord, miKlonujRekord})
        a->setVisible(false);
}

void TfmOpwLst::AfterCreate()
{
    // A title given by the caller wins; the default is set before the base's AfterCreate runs.
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · ETAPY POPRZEDZAJĄCE · "));
    TxfmListaZalezna::AfterCreate();
}
