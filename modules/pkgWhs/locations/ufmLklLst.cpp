// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLklLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uxfmKolumny.h"

#include <QStyle>
#include <QToolButton>

namespace {

// Shows a warehouse's storage locations and lets the user reorder them. Both constructors run
// zbuduj, which sets up the columns, the sort and the two arrow buttons; each button ends in
// ZmienKolejnosc, which leaves the renumbering to a stored procedure and then reloads the list.
const QString kTytul = QStringLiteral("_@TITLE");

}   // namespace

TfmLklLst::TfmLklLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmLklLst::TfmLklLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmLklLst::~TfmLklLst() = default;

void TfmLklLst::zbuduj()
{
    setObjectName(QStringLiteral("fmLklLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 60, false, false}, {"KOLEJNOSC", 80}, {"KOD", 250}});
    // Ascending order puts the lowest KOLEJNOSC on top, which is why -1 means up and 1 means down
    // in ZmienKolejnosc.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOLEJNOSC")), Qt::AscendingOrder}});
    sbGora = DodajPrzyciskPanelu("sbGora", "Przesuń wyżej", QStyle::SP_ArrowUp, 0);
    sbDol = DodajPrzyciskPanelu("sbDol", "Przesuń niżej", QStyle::SP_ArrowDown, 1);
    connect(sbGora, &QToolButton::clicked, this, [this] { sbGoraClick(); });
    connect(sbDol, &QToolButton::clicked, this, [this] { sbDolClick(); });
}

void TfmLklLst::AfterCreate()
{
    // A title given by the opener wins; this one fills an empty parameter before the base's
    // AfterCreate runs.
    if (parametr(kTytul).isEmpty())
        SetParam(kTytul, QStringLiteral(" · LOKALIZACJE · "));
    TxfmListaZalezna::AfterCreate();
}

void TfmLklLst::sbGoraClick()
{
    ZmienKolejnosc(-1);
}

void TfmLklLst::sbDolClick()
{
    ZmienKolejnosc(1);
}

void TfmLklLst::ZmienKolejnosc(int zmiana)
{
    const int id = BiezaceId();
    // With no current row there is nothing to move, and the procedure is not called.
    if (id <= 0)
        return;
    TAppMapa wejscie{{QStringLiteral("PI_LKL_ID"), QString::number(id)},
                     {QStringLiteral("PI_ZMIANA"), QString::number(zmiana)}};
    TAppMapa wyjscie;
    if (AppLog::SPExecute(IDX("SPI_P_LKL_KOLEJNOSC"), &wejscie, &wyjscie) > 0)
        Refresh(id);
}
