// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmWkgLst.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uMfgListy.h"
#include "uvynZakladki.h"

#include <QTabWidget>
#include <QVBoxLayout>

// Lists the defect groups and attaches a second list, their defects, to the current row. Both
// constructors end in zbuduj, which sets the columns and puts an empty page in front of the detail
// tabs. RamkiZalezne then registers the defects frame on that page, so it needs tsWkn to be built
// already.
TfmWkgLst::TfmWkgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmWkgLst::TfmWkgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmWkgLst::~TfmWkgLst() = default;

void TfmWkgLst::zbuduj()
{
    mfg::UstawListe(*this, {"fmWkgLst"}, {{"ID", 60, false, false}, {"KOD", 150}, {"OPIS", 300}});
    tsWkn = new QWidget(pcDetails);
    tsWkn->setObjectName(QStringLiteral("tsWkn"));
    (new QVBoxLayout(tsWkn))->setContentsMargins(0, 0, 0, 0);
    pcDetails->insertTab(0, tsWkn, QStringLiteral("Wady"));
    pcDetails->setCurrentIndex(0);
}

void TfmWkgLst::RamkiZalezne()
{
    // Created on the first call and kept, so a later call registers with the same object.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    constexpr int wkn = IDX("MI_WKN");
    if (!AppIF || !AppIF->ListFrames.Exs(wkn))
        return;   // the defects list is not registered
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_WKG")},
                             {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
    // The tab index is looked up from the page, so it stays right even if another tab is put
    // before it.
    Zakladki->RejestrujRamke(dsMain.get(), wkn, wkn, wkn, parametry, tsWkn, LogCommon::GetTabIndex(pcDetails, tsWkn),
                             QStringLiteral("ID"));
}

#include "moc_ufmWkgLst.cpp"
