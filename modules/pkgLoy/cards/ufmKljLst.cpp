// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKljLst.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"

#include <QTabWidget>
#include <QVBoxLayout>

// Shows the loyalty cards and, in a tab below them, the point operations of the current card. Both
// constructors build the same grid, footer and tab page through zbuduj; AfterCreate supplies a
// title, and RamkiZalezne later hangs the list of operations on the page, which must exist by
// then.
TfmKljLst::TfmKljLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKljLst::TfmKljLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKljLst::~TfmKljLst() = default;

void TfmKljLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKljLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"NUMER", 100},
                  {"RD_LICZBA_PUNKTOW", 94, true, true, "cxerIloscCalkowita"},
                  {"KONTRAHENT_KOD", 156},
                  {"KONTRAHENT_NAZWA", 100},
                  {"STATUS", 31, true, true, "imKljStatus"},
                  {"KONTRAHENT_EMAIL", 100}});
    // An active card shows image 34, an inactive one image 52.
    ZastosujEdytory(*this, {EdytorStanow("imKljStatus", {{0, QString(), 34}, {1, QString(), 52}})});
    StopkaLicznika(*tvMain, {"NUMER", "# kart"}, {{"RD_LICZBA_PUNKTOW", "#"}});
    tsOperacje = new QWidget(pcDetails);
    tsOperacje->setObjectName(QStringLiteral("tsOperacje"));
    new QVBoxLayout(tsOperacje);
    tsOperacje->layout()->setContentsMargins(0, 0, 0, 0);
    // Inserting a page in front leaves the page that was current selected, so the new first tab
    // has to be made current explicitly.
    pcDetails->insertTab(0, tsOperacje, QStringLiteral("Lista operacji"));
    pcDetails->setCurrentIndex(0);
}

void TfmKljLst::AfterCreate()
{
    // try_emplace keeps a title the caller has already set.
    if (Params)
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · KARTY LOJALNOŚCIOWE · "));
    TxfmLista::AfterCreate();
}

void TfmKljLst::RamkiZalezne()
{
    // Created on the first call and kept, so a repeated call goes on with the same tabs.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int operacje = IDX("MI_PLJTOKLJ");
    const int punkty = IDX("MI_PLJ");
    // Without a registered frame for the operations the page stays empty and the card list works
    // on alone.
    if (!AppIF || !AppIF->ListFrames.Val(operacje))
        return;
    // FK_KLJ of the operations is matched with the ID of the current card.
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KLJ")},
                             {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")}};
    Zakladki->RejestrujRamke(dsMain.get(), operacje, punkty, punkty, parametry, tsOperacje,
                             LogCommon::GetTabIndex(pcDetails, tsOperacje), QStringLiteral("ID"));
}
