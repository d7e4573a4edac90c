// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOspLst.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uCatListy.h"

#include <QToolButton>

// Lists the items of a scheme and lets the user reorder them. Both constructors call zbuduj, which
// sets the columns and adds two buttons. A click passes the list, the MI_OSP logic object and a
// step of -1 or 1 to cat::PrzesunWiersz.
TfmOspLst::TfmOspLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmOspLst::TfmOspLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmOspLst::zbuduj()
{
    setObjectName(QStringLiteral("fmOspLst"));
    cat::UstawListe(*this, {"", "LP", "PRD_KOD"},
                    {{"ID", 20, false, false},
                     {"LP", 50},
                     {"PRD_KOD", 100},
                     {"PRD_NAZWA", 150},
                     {"OSP_ILOSC", 80, true, true, "cxerIlosc"},
                     {"OSP_KAUCJA", 50, true, true, "cxerBool"},
                     {"OSP_ZWROT", 50, true, true, "cxerBool"}});
    sbUp = cat::PrzyciskZa(sbUsun, "sbUp", "Zmień LP", 27);
    // Placed relative to sbUp, so sbUp has to be created first.
    sbDown = cat::PrzyciskZa(sbUp, "sbDown", "Zmień LP", 28);
    connect(sbUp, &QToolButton::clicked, this, [this] { sbUpClick(); });
    connect(sbDown, &QToolButton::clicked, this, [this] { sbDownClick(); });
}

// Always the items' own logic object, whatever logic the list was opened with.
void TfmOspLst::sbUpClick()
{
    cat::PrzesunWiersz(*this, AppIF ? AppIF->Logs.Val(IDX("MI_OSP")) : nullptr, -1);
}

void TfmOspLst::sbDownClick()
{
    // A step of 1 moves towards higher LP. Without the application interface a null logic object
    // is passed.
    cat::PrzesunWiersz(*this, AppIF ? AppIF->Logs.Val(IDX("MI_OSP")) : nullptr, 1);
}
