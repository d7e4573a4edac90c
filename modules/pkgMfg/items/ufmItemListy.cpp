// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmItemListy.h"

#include "uMfgListy.h"

#include <QLabel>

TfmPprZalLst::TfmPprZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPprZalLst::TfmPprZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPprZalLst::~TfmPprZalLst() = default;

// Runs at the end of both constructors, when the base list already exists; laFilter and the grid
// come from there and are only configured here.
void TfmPprZalLst::zbuduj()
{
    mfg::UstawListe(*this, {"fmPprZalLst", mfg::pbDodaj | mfg::pbEdytuj | mfg::pbKlonuj | mfg::pbUsun},
                    {{"ID", 60, false, false},
                     {"PRC_KOD", 100},
                     {"PRC_NAZWISKO", 150},
                     {"PRC_IMIE", 120},
                     {"AGR_KOD", 100},
                     {"EPR_KOD", 100},
                     {"GPRC_KOD", 100}});
    // Changes the label's text alone; no filter condition is added here.
    laFilter->setText(QStringLiteral("Technologia produkcji"));
}

TfmLppLpeLst::TfmLppLpeLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmLppLpeLst::TfmLppLpeLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmLppLpeLst::~TfmLppLpeLst() = default;

// Also shared by both constructors of its class, so a column added here appears however the list
// is opened.
void TfmLppLpeLst::zbuduj()
{
    // DATA_WYSTAWIENIA gives the order of the rows and is also one of the columns below, so
    // renaming the field means changing both places. No button flags are passed, unlike in the
    // list of workers above.
    mfg::UstawListe(*this, {"fmLppLpeLst", 0, "DATA_WYSTAWIENIA"},
                    {{"ID", 60, false, false},
                     {"KOD", 130},
                     {"DATA_WYSTAWIENIA", 90},
                     {"STATUS", 80},
                     {"DATA_WYJAZDU", 90},
                     {"DATA_POWROTU", 90},
                     {"NUMER_WEWNETRZNY", 120, false},
                     {"UWAGI_WYJAZD", 200, false},
                     {"UWAGI_POWROT", 200, false}});
}

#include "moc_ufmItemListy.cpp"
