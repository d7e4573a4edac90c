// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDewTrsLst.h"

#include "uOrdSloty.h"
#include "GridControl.h"
#include "GridSort.h"
#include "GridTableView.h"
#include "uLog.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QToolButton>

// Lists documents with their transport routes and offers one action, assigning a route to the
// current document. Both constructors share zbuduj, which sets up columns and sorting, hides the
// standard record commands and adds the button. Its click goes through the logic object at
// LogicIndex, and the list is read again only on success.
TfmDewTrsLst::TfmDewTrsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDewTrsLst::TfmDewTrsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmDewTrsLst::~TfmDewTrsLst() = default;

void TfmDewTrsLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDewTrsLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"DEW_DATA_WYSTAWIENIA", 90},
                  {"DEW_KOD", 120},
                  {"DEW_RD_WARTOSC", 90, true, true, "cxerKwota"},
                  {"KONTAHENT", 200},
                  {"MIASTO", 140},
                  {"TRS_KOD", 110}});
    ZastosujEdytory(*this, {});
    StopkaListy(*tvMain, "DEW_KOD");
    // ZnajdzKolumne looks the column up by name, so this must follow DodajKolumny. Ascending order
    // puts the oldest documents first.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DEW_DATA_WYSTAWIENIA")), Qt::AscendingOrder}});
    SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · PRZYDZIELANIE DOKUMENTÓW DO TRAS · "));
    for (QToolButton *b : {sbDodaj, sbEdytuj, sbKlonuj, sbUsun})
        b->hide();
    for (QAction *a : {miDodajRekord, miEdytujRekord, miKlonujRekord, miUsunRekord})
        a->setVisible(false);
    btTrasa = PrzyciskTekstowyNaPoczatku(*this, "btTrasa", "Przydziel trasę", "");
    connect(btTrasa, &QToolButton::clicked, this, &TfmDewTrsLst::btTrasaClick);
}

void TfmDewTrsLst::btTrasaClick()
{
    // The map goes in empty: PrzypiszDokumentDoTrasy works from the record id alone. A result of
    // 0, as when no route is chosen, or a negative one leaves the list as it is.
    TAppMapa parametry;
    // A missing logic object answers -1 with a WARN line: nothing is assigned.
    if (TLog::OperacjaObiektu(LogicIndex, sloty::dewtrs::kPrzypiszDokumentDoTrasy, &parametry, this,
                              rdMain->xIdRekordu(), nullptr)
        > 0)
        Refresh(0);
}
