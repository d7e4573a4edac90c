// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKrwLpeLstZal.h"

#include "GridTableView.h"
#include "uTrpOkna.h"

#include <QAction>
#include <QToolButton>

// Lists a waybill's drivers as a dependent list sorted by PRC_KOD, with editing and cloning taken
// away; both constructors share zbuduj.
TfmKrwLpeLstZal::TfmKrwLpeLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKrwLpeLstZal::TfmKrwLpeLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKrwLpeLstZal::~TfmKrwLpeLstZal() = default;

void TfmKrwLpeLstZal::zbuduj()
{
    trp::UstawListe(*this, "fmKrwLpeLstZal",
                    {{"ID", 60, false, false}, {"PRC_KOD", 100}, {"PRC_IMIE", 100}, {"PRC_NAZWISKO", 100}}, "PRC_KOD");
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("PRC_KOD")), Qt::AscendingOrder}});
    // Each command has a toolbar button and a menu action, so both are hidden; leaving one visible
    // would still offer the command.
    sbEdytuj->hide();
    miEdytujRekord->setVisible(false);
    sbKlonuj->hide();
    miKlonujRekord->setVisible(false);
}
