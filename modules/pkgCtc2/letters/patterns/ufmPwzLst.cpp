// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPwzLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uxfmKolumny.h"

#include <QToolButton>

namespace {

// Sets up two lists: patterns filtered by the group chosen in the tree, and the positions of one
// pattern. Each class has two constructors that end in the same zbuduj, so columns and buttons are
// the same whichever way the list is created.
const TOpisListyObokDrzewa kOpisPwz{" · WZORY DOKUMENTÓW · ", IDX("MI_PGR_TREE"), "FK_PWZ_PGR"};

}   // namespace

TfmPwzLst::TfmPwzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmListaObokDrzewa(logIndex, sqlIndex, params, owner, kOpisPwz)
{
    zbuduj();
}

TfmPwzLst::TfmPwzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmListaObokDrzewa(std::move(params), std::move(objects), owner, kOpisPwz)
{
    zbuduj();
}

void TfmPwzLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPwzLst"));
    DodajKolumny(*this, {{"ID", 60, false, false}, {"NAZWA", 300}, {"OPIS", 400}});
    sbKlonuj->hide();
}

TfmPwpLst::TfmPwpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPwpLst::TfmPwpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmPwpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPwpLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 60, false, false}, {"LP", 50}, {"NAZWA", 300}});
    // Sorted by LP so that the order on screen is the one the move buttons change.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("LP")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "NAZWA", {}, {true, false});
    sbKlonuj->hide();
    // Each button is placed after the one named first, so sbWGore has to exist before sbWDol is
    // made.
    sbWGore = PrzyciskZa(sbUsun, "sbWGore", "Przesuń w górę", 27);
    sbWDol = PrzyciskZa(sbWGore, "sbWDol", "Przesuń w dół", 28);
    connect(sbWGore, &QToolButton::clicked, this, [this] { sbWGoreClick(); });
    connect(sbWDol, &QToolButton::clicked, this, [this] { sbWDolClick(); });
}

void TfmPwpLst::sbWGoreClick()
{
    // A step of -1 lowers the position's place in the order, 1 raises it; the logic object does
    // the move.
    PrzesunWiersz(*this, LogicObject, -1);
}

void TfmPwpLst::sbWDolClick()
{
    PrzesunWiersz(*this, LogicObject, 1);
}
