// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmCgrLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uLogCommon.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"

#include <QTabWidget>
#include <QVBoxLayout>

// Shows the feature groups as a list and hangs the values of the focused group under it. Both
// constructors build the same columns and the empty tab through zbuduj; RamkiZalezne later
// registers the dependent list that fills the tab.
TfmCgrLst::TfmCgrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmCgrLst::TfmCgrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmCgrLst::~TfmCgrLst() = default;

void TfmCgrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmCgrLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 60, false, false}, {"NAZWA", 521}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    StopkaListy(*tvMain, "NAZWA");
    tsCechy = new QWidget(pcDetails);
    tsCechy->setObjectName(QStringLiteral("tsCechy"));
    (new QVBoxLayout(tsCechy))->setContentsMargins(0, 0, 0, 0);
    pcDetails->addTab(tsCechy, QStringLiteral("Cechy"));
}

void TfmCgrLst::AfterCreate()
{
    // A title given by the caller wins. The default is set before the base AfterCreate runs, so
    // that the base already finds it among the parameters.
    if (Params && Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · GRUPY CECH ASORTYMENTU · "));
    TxfmLista::AfterCreate();
}

void TfmCgrLst::RamkiZalezne()
{
    // The tab manager is made on the first call and reused by later ones.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int n = IDX("MI_CWR");
    // Without a registered list for MI_CWR nothing is attached and the tab stays empty.
    if (!AppIF || !AppIF->ListFrames.Val(n))
        return;
    // The field on the values' side, matched with ID of the groups: focusing group 7 shows the
    // values with FK_CGR = 7.
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_CGR")}};
    Zakladki->RejestrujRamke(dsMain.get(), n, n, n, parametry, tsCechy, LogCommon::GetTabIndex(pcDetails, tsCechy),
                             QStringLiteral("ID"));
}
